/*
 * Decides from environment variables and command-line words whether to ask Qt for its X11 platform
 * and whether keys grabbed on X reach the bar from anywhere. The variables are read through the
 * Umgebung callback, and both answers rest on the same Wayland test.
 */
#include "platform/screen/Sitzung.h"

namespace Sitzung {

namespace {

bool PlattformGewaehlt(const Umgebung &umgebung, const QStringList &argumente)
{
    if (!umgebung("QT_QPA_PLATFORM").isEmpty())
        return true;
    // Both dash spellings count, whether the value follows as the next word or after '='.
    for (const QString &wort : argumente)
        if (wort == QLatin1String("-platform") || wort == QLatin1String("--platform")
            || wort.startsWith(QLatin1String("-platform=")) || wort.startsWith(QLatin1String("--platform=")))
            return true;
    return false;
}

bool WaylandSitzung(const Umgebung &umgebung)
{
    return umgebung("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0
        || !umgebung("WAYLAND_DISPLAY").isEmpty();
}

}

QString Plattform(const Umgebung &umgebung, const QStringList &argumente)
{
    // Without an X server to talk to (no XWayland), forcing X11 would only
    // keep the program from starting at all.
    if (PlattformGewaehlt(umgebung, argumente) || !WaylandSitzung(umgebung)
        || umgebung("DISPLAY").isEmpty())
        return {};
    return QStringLiteral("xcb");
}

bool TastenGlobal(const Umgebung &umgebung)
{
    return !WaylandSitzung(umgebung);
}

}
