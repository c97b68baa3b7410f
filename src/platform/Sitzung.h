#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A Wayland client cannot place its own windows, and the bar's whole point is
// to stand where the user put it. In a Wayland session that offers X11
// (XWayland) the program therefore runs on X11, unless the user chose a Qt
// platform himself (QT_QPA_PLATFORM or -platform).
namespace Sitzung {

// The Qt platform to ask for, "xcb"; empty to leave Qt its own choice.
// argumente are the command line's words after the program name.
QString Plattform(const QProcessEnvironment &umgebung, const QStringList &argumente);

}
