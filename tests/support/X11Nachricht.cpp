#include "X11Nachricht.h"

#include "X11Fenster.h"

#include <QRegularExpression>
#include <tuple>
#include <utility>

// After the Qt headers: Xlib defines names (Bool, None, Status) that clash.
#include <X11/Xlib.h>

namespace X11 {

bool schliessenAnfordern(const QString &fenster)
{
    Display *anzeige = XOpenDisplay(nullptr);
    if (!anzeige)
        return false;
    const Window ziel = fenster.toULong();
    XEvent nachricht{};
    nachricht.xclient.type = ClientMessage;
    nachricht.xclient.window = ziel;
    nachricht.xclient.message_type = XInternAtom(anzeige, "WM_PROTOCOLS", False);
    nachricht.xclient.format = 32;
    nachricht.xclient.data.l[0] = long(XInternAtom(anzeige, "WM_DELETE_WINDOW", False));
    nachricht.xclient.data.l[1] = CurrentTime;
    const bool gesendet = XSendEvent(anzeige, ziel, False, NoEventMask, &nachricht) != 0;
    XSync(anzeige, False);
    XCloseDisplay(anzeige);
    return gesendet;
}

namespace {
bool xrandr(const QStringList &argumente)
{
    const Lauf lauf = ausfuehren(QStringLiteral("xrandr"), argumente, 10000);
    if (!lauf.ok)
        qWarning("xrandr %s: %s", qPrintable(argumente.join(u' ')), lauf.fehler.constData());
    return lauf.ok;
}
}

Monitore::Monitore(const QStringList &monitore)
    : anzeige_(XOpenDisplay(nullptr))
{
    if (!anzeige_)
        qWarning("no connection to the X display for xrandr's monitors");
    ok_ = anzeige_ && setze(monitore);
}

Monitore::~Monitore()
{
    loeschen();
    if (anzeige_)
        XCloseDisplay(static_cast<Display *>(anzeige_));
}

void Monitore::loeschen()
{
    for (const QString &name : std::as_const(namen_))
        xrandr({QStringLiteral("--delmonitor"), name});
    namen_.clear();
}

bool Monitore::setze(const QStringList &monitore)
{
    loeschen();
    for (const QString &eintrag : monitore) {
        const QStringList teile = eintrag.split(QLatin1Char(':'));
        const QStringList r = teile.value(1).split(QLatin1Char(','));
        if (teile.size() != 2 || r.size() != 4)
            return false;
        // xrandr wants the size in millimetres too; any will do.
        const QString geometrie = QStringLiteral("%1/300x%2/300+%3+%4").arg(r[2], r[3], r[0], r[1]);
        if (!xrandr({QStringLiteral("--setmonitor"), teile[0], geometrie, QStringLiteral("none")}))
            return false;
        namen_ << QString(teile[0]).remove(QLatin1Char('*'));
    }
    return true;
}

bool Monitore::entferne(const QString &name)
{
    if (!namen_.removeOne(name))
        return false;
    return xrandr({QStringLiteral("--delmonitor"), name});
}

namespace {

// The first connected output and the mode it uses, as xrandr lists them:
// "screen connected 1280x1024+0+0 ..." and below it the modes, the one in
// use marked "*". Empty where there is none.
std::pair<QString, QString> AusgangUndModus()
{
    static const QRegularExpression ausgang(QStringLiteral(R"(^(\S+) connected)"));
    static const QRegularExpression modus(QStringLiteral(R"(^\s+(\S+)\s+.*\*)"));
    std::pair<QString, QString> gefunden;
    for (const QString &zeile : ausgabe(QStringLiteral("xrandr"), {}).split(QLatin1Char('\n'))) {
        if (const auto m = ausgang.match(zeile); m.hasMatch() && gefunden.first.isEmpty())
            gefunden.first = m.captured(1);
        else if (const auto m = modus.match(zeile); m.hasMatch() && !gefunden.first.isEmpty() && gefunden.second.isEmpty())
            gefunden.second = m.captured(1);
    }
    return gefunden;
}

}

MonitorWeg::MonitorWeg()
    : anzeige_(XOpenDisplay(nullptr))
{
    std::tie(ausgang_, modus_) = AusgangUndModus();
    if (!anzeige_ || ausgang_.isEmpty() || modus_.isEmpty()) {
        qWarning("xrandr names no output with a mode in use");
        return;
    }
    Display *d = static_cast<Display *>(anzeige_);
    groesse_ = QSize(DisplayWidth(d, DefaultScreen(d)), DisplayHeight(d, DefaultScreen(d)));
    const QSize kleiner = groesse_ * 3 / 4;
    // Xvfb answers the output's switching off with an error about the
    // screen's size, yet switches it off; what counts is that no mode is in
    // use afterwards, on the smaller screen.
    ausfuehren(QStringLiteral("xrandr"), {QStringLiteral("--output"), ausgang_, QStringLiteral("--off")}, 10000);
    weg_ = true;
    ok_ = xrandr({QStringLiteral("--fb"), QStringLiteral("%1x%2").arg(kleiner.width()).arg(kleiner.height())})
        && AusgangUndModus().second.isEmpty();
}

bool MonitorWeg::zurueck()
{
    if (!weg_)
        return true;
    // Tried again at the object's end where it fails now: the tests after
    // this one share the X server.
    weg_ = !xrandr({QStringLiteral("--fb"), QStringLiteral("%1x%2").arg(groesse_.width()).arg(groesse_.height()),
                    QStringLiteral("--output"), ausgang_, QStringLiteral("--mode"), modus_});
    return !weg_;
}

MonitorWeg::~MonitorWeg()
{
    zurueck();
    if (anzeige_)
        XCloseDisplay(static_cast<Display *>(anzeige_));
}

Modus::Modus(const QSize &groesse)
    : anzeige_(XOpenDisplay(nullptr))
{
    std::tie(ausgang_, vorher_) = AusgangUndModus();
    if (!anzeige_ || ausgang_.isEmpty() || vorher_.isEmpty()) {
        qWarning("xrandr names no output with a mode in use");
        return;
    }
    const QString w = QString::number(groesse.width()), h = QString::number(groesse.height());
    name_ = QStringLiteral("ktf_%1x%2").arg(w, h);
    // The timings do not matter to Xvfb; the size does.
    ok_ = xrandr({QStringLiteral("--newmode"), name_, QStringLiteral("10"), w, w, w, w, h, h, h, h})
        && xrandr({QStringLiteral("--addmode"), ausgang_, name_})
        && xrandr({QStringLiteral("--output"), ausgang_, QStringLiteral("--mode"), name_});
}

Modus::~Modus()
{
    if (!name_.isEmpty()) {
        xrandr({QStringLiteral("--output"), ausgang_, QStringLiteral("--mode"), vorher_});
        xrandr({QStringLiteral("--delmode"), ausgang_, name_});
        xrandr({QStringLiteral("--rmmode"), name_});
    }
    if (anzeige_)
        XCloseDisplay(static_cast<Display *>(anzeige_));
}

}
