#include "platform/Sitzung.h"

namespace Sitzung {

namespace {

bool PlattformGewaehlt(const QProcessEnvironment &umgebung, const QStringList &argumente)
{
    if (!umgebung.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return true;
    for (const QString &wort : argumente)
        if (wort == QLatin1String("-platform") || wort == QLatin1String("--platform")
            || wort.startsWith(QLatin1String("-platform=")) || wort.startsWith(QLatin1String("--platform=")))
            return true;
    return false;
}

bool WaylandSitzung(const QProcessEnvironment &umgebung)
{
    return umgebung.value(QStringLiteral("XDG_SESSION_TYPE")).compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0
        || !umgebung.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
}

}

QString Plattform(const QProcessEnvironment &umgebung, const QStringList &argumente)
{
    // Without an X server to talk to (no XWayland), forcing X11 would only
    // keep the program from starting at all.
    if (PlattformGewaehlt(umgebung, argumente) || !WaylandSitzung(umgebung)
        || umgebung.value(QStringLiteral("DISPLAY")).isEmpty())
        return {};
    return QStringLiteral("xcb");
}

}
