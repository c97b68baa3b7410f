#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// A Wayland client cannot place its own windows, and the bar's whole point is
// to stand where the user put it. In a Wayland session that offers X11
// (XWayland) the program therefore runs on X11, unless the user chose a Qt
// platform himself (QT_QPA_PLATFORM or -platform).
namespace Sitzung {

// The value of an environment variable, empty when it is unset.
using Umgebung = std::function<QString(const char *name)>;

// The Qt platform to ask for, "xcb"; empty to leave Qt its own choice.
// argumente are the command line's words after the program name. The four
// variables it needs are read one by one: a copy of the whole environment
// (QProcessEnvironment) would pull pages of Qt into memory for nothing.
QString Plattform(const Umgebung &umgebung, const QStringList &argumente);

// Whether keys grabbed on the X server reach the bar whatever program is
// active. Not in a Wayland session: its X server sees the keyboard only while
// one of its own windows is active, and a key shown that works now and then
// would be worse than none.
bool TastenGlobal(const Umgebung &umgebung);

}
