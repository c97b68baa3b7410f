#include "X11Fenster.h"

#include "Rohdatei.h"
#include "Warten.h"

#include <QFile>
#include <QRegularExpression>
#include <fcntl.h>
#include <sys/stat.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <unistd.h>

namespace X11 {

Lauf ausfuehren(const QString &programm, const QStringList &argumente, int timeoutMs)
{
    QProcess p;
    p.start(programm, argumente);
    const bool beendet = p.waitForFinished(timeoutMs);
    if (!beendet) {
        p.kill();
        p.waitForFinished();
    }
    return {beendet && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
            QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed(), p.readAllStandardError()};
}

QString ausgabe(const QString &programm, const QStringList &argumente, int timeoutMs)
{
    return ausfuehren(programm, argumente, timeoutMs).ausgabe;
}

QString xdotool(const QStringList &argumente, int timeoutMs)
{
    return ausgabe(QStringLiteral("xdotool"), argumente, timeoutMs);
}

QStringList fensterMitTitel(const QString &titel)
{
    const QString muster = QLatin1Char('^') + QRegularExpression::escape(titel) + QLatin1Char('$');
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), muster})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool fenstermanagerDa()
{
    static const bool da = ausfuehren(QStringLiteral("wmctrl"), {QStringLiteral("-m")}).ok;
    return da;
}

void warteBisVerwaltet(const QString &fenster)
{
    // A window manager takes a new window over (frame, WM_STATE) a moment
    // after it is mapped; a click before that may go astray.
    if (!fenstermanagerDa())
        return;
    warteBis([&] {
        return ausgabe(QStringLiteral("xprop"), {QStringLiteral("-id"), fenster, QStringLiteral("WM_STATE")})
            .contains(QLatin1String("Normal"));
    }, 3000);
}

QString warteAufFenster(const QString &titel, int timeoutMs)
{
    QString fenster;
    if (!warteBis([&] { return !(fenster = fensterMitTitel(titel).value(0)).isEmpty(); }, timeoutMs))
        return {};
    warteBisVerwaltet(fenster);
    return fenster;
}

QRect hauptbildschirm()
{
    // " 0: +*screen 1280/338x1024/270+0+0  screen": "*" marks the primary,
    // each size is pixels/millimetres.
    static const QRegularExpression zeile(QStringLiteral(R"(^\s*\d+:\s+\+?(\*?)\S+\s+(\d+)/\d+x(\d+)/\d+\+(-?\d+)\+(-?\d+))"));
    QRect erster;
    const QString aus = ausgabe(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")});
    for (const QString &z : aus.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = zeile.match(z);
        if (!m.hasMatch())
            continue;
        const QRect r(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (!m.captured(1).isEmpty())
            return r;
        if (erster.isNull())
            erster = r;
    }
    return erster;
}

double logischeDpi()
{
    static const QRegularExpression zeile(QStringLiteral(R"(^Xft\.dpi:\s*([0-9.]+)\s*$)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = zeile.match(ausgabe(QStringLiteral("xrdb"), {QStringLiteral("-query")}));
    const double dpi = m.hasMatch() ? m.captured(1).toDouble() : 0;
    return dpi > 0 ? dpi : 96.0;
}

QRect geometrie(const QString &fenster)
{
    // xwininfo, not xdotool: under a window manager that frames the window,
    // xdotool adds the frame to the position once more.
    const QString aus = ausgabe(QStringLiteral("xwininfo"), {QStringLiteral("-id"), fenster});
    QRect r;
    for (const QString &zeile : aus.split(QLatin1Char('\n'))) {
        const auto teile = zeile.trimmed().split(QLatin1Char(':'));
        if (teile.size() != 2)
            continue;
        const int v = teile[1].trimmed().toInt();
        if (teile[0] == QLatin1String("Absolute upper-left X")) r.moveLeft(v);
        if (teile[0] == QLatin1String("Absolute upper-left Y")) r.moveTop(v);
        if (teile[0] == QLatin1String("Width")) r.setWidth(v);
        if (teile[0] == QLatin1String("Height")) r.setHeight(v);
    }
    return r;
}

QRect rahmen(const QString &fenster)
{
    const QRect innen = geometrie(fenster);
    const QString aus = ausgabe(QStringLiteral("xprop"), {QStringLiteral("-id"), fenster, QStringLiteral("_NET_FRAME_EXTENTS")});
    const qsizetype gleich = aus.indexOf(QLatin1Char('='));
    const QStringList teile = gleich < 0 ? QStringList() : aus.mid(gleich + 1).split(QLatin1Char(','));
    if (teile.size() != 4)
        return innen;  // no window manager: no frame
    return innen.adjusted(-teile[0].trimmed().toInt(), -teile[2].trimmed().toInt(), teile[1].trimmed().toInt(),
                          teile[3].trimmed().toInt());
}

void klick(int x, int y)
{
    xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
}

void zeiger(int x, int y)
{
    xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
}

QStringList fensterDerArt(qint64 pid, const QString &art)
{
    QStringList gefunden;
    const QStringList fenster = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                         QString::number(pid)}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &f : fenster) {
        const QString typ = ausgabe(QStringLiteral("xprop"), {QStringLiteral("-id"), f, QStringLiteral("_NET_WM_WINDOW_TYPE")});
        const QString info = ausgabe(QStringLiteral("xwininfo"), {QStringLiteral("-id"), f});
        if (typ.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_") + art) && info.contains(QLatin1String("Override Redirect State: yes")))
            gefunden << f;
    }
    return gefunden;
}

QStringList tooltips(qint64 pid)
{
    return fensterDerArt(pid, QStringLiteral("TOOLTIP"));
}

bool hatFokus(const QString &fenster)
{
    return xdotool({QStringLiteral("getwindowfocus")}) == fenster
        && (!fenstermanagerDa() || xdotool({QStringLiteral("getactivewindow")}) == fenster);
}

bool fokussiere(const QString &fenster)
{
    // Through the window manager where there is one: focus set behind its
    // back may be taken away again by an activation it has still to do.
    xdotool({fenstermanagerDa() ? QStringLiteral("windowactivate") : QStringLiteral("windowfocus"), QStringLiteral("--sync"),
             fenster}, 3000);
    return warteBis([&] { return hatFokus(fenster); }, 3000);
}

void taste(const QString &fenster, const QString &name)
{
    // Never "key --window": xdotool then decides per event whether to fake
    // it or to send it to the window, and when the press closes the window
    // (Return on a message box) the release goes to a window that is gone,
    // xdotool dies, and the X server keeps the key down for good. Its
    // autorepeat then presses Return in every window that takes the focus
    // later, in this test and the next ones. So: focus first, then press
    // and release as a user does, both through XTEST.
    fokussiere(fenster);
    xdotool({QStringLiteral("key"), name});
}

void tippe(const QString &fenster, const QString &text)
{
    fokussiere(fenster);
    xdotool({QStringLiteral("type"), text});
}

void druecke(const QString &tasten)
{
    xdotool({QStringLiteral("key"), tasten});
}

void setzeSperren(bool caps, bool num)
{
    Display *d = XOpenDisplay(nullptr);
    unsigned zustand = 0;
    XkbGetIndicatorState(d, XkbUseCoreKbd, &zustand);
    XCloseDisplay(d);
    if (bool(zustand & 1) != caps)
        druecke(QStringLiteral("Caps_Lock"));
    if (bool(zustand & 2) != num)
        druecke(QStringLiteral("Num_Lock"));
}

namespace {
bool abgelehnt = false;
int Fehler(Display *, XErrorEvent *e)
{
    abgelehnt = abgelehnt || e->error_code == BadAccess;
    return 0;
}
}

bool warteBisGehalten(const QString &tasten, int timeoutMs)
{
    unsigned mods = 0;
    QStringList teile = tasten.split(u'+');
    const QString name = teile.takeLast();
    for (const QString &t : teile)
        mods |= t == u"super" ? Mod4Mask : t == u"ctrl" ? ControlMask : t == u"alt" ? Mod1Mask : t == u"shift" ? ShiftMask : 0;
    Display *d = XOpenDisplay(nullptr);
    const KeyCode code = XKeysymToKeycode(d, XStringToKeysym(name.toLatin1().constData()));
    const auto alt = XSetErrorHandler(Fehler);
    // Grab and release go out in one write, which the server takes in one
    // go: the probe never holds the key while the program asks for it.
    // Releasing a grab of another's does nothing.
    const bool gehalten = warteBis([&] {
        abgelehnt = false;
        XGrabKey(d, code, mods, DefaultRootWindow(d), True, GrabModeAsync, GrabModeAsync);
        XUngrabKey(d, code, mods, DefaultRootWindow(d));
        XSync(d, False);
        return abgelehnt;
    }, timeoutMs);
    XSetErrorHandler(alt);
    XCloseDisplay(d);
    return gehalten;
}

}

Flinko::Flinko()
{
    proc_.setWorkingDirectory(dir_.path());
    proc_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

Flinko::~Flinko()
{
    if (proc_.state() != QProcess::NotRunning) {
        proc_.kill();
        proc_.waitForFinished();
    }
    // QTemporaryDir cannot remove a name that is not UTF-8.
    if (!unterordner_.isEmpty()) {
        for (const char *name : {"/KtFlinko.ini", "/KtFlinko.ini.bak"})
            ::unlink((ort() + name).constData());
        ::rmdir(ort().constData());
    }
}

QByteArray Flinko::ort() const
{
    const QByteArray basis = QFile::encodeName(dir_.path());
    return unterordner_.isEmpty() ? basis : basis + '/' + unterordner_;
}

void Flinko::inOrdner(const QByteArray &name)
{
    unterordner_ = name;
    ::mkdir(ort().constData(), 0755);
    // QProcess takes the working directory as a QString; the child enters
    // the folder by its bytes instead, after fork and before exec.
    const QByteArray ziel = ort();
    proc_.setChildProcessModifier([ziel] {
        if (::chdir(ziel.constData()) != 0)
            ::_exit(127);
    });
}

void Flinko::imPfad(const QString &pfad)
{
    proc_.setWorkingDirectory(pfad);
}

void Flinko::datei(const QString &name, const QByteArray &inhalt)
{
    const QByteArray pfad = ort() + '/' + QFile::encodeName(name);
    const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    (void)!::write(fd, inhalt.constData(), size_t(inhalt.size()));
    ::close(fd);
}

QByteArray Flinko::lies(const QString &name) const
{
    return dateiLesen(ort() + '/' + QFile::encodeName(name));
}

void Flinko::starte()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    proc_.setProcessEnvironment(env);
    proc_.start(QStringLiteral(KTFLINKO_BIN), {});
    proc_.waitForStarted();
}

QString Flinko::starteBisFenster(const QString &titel)
{
    // Qt aborts when the X server refuses the connection ("could not connect
    // to display"); that happens when other X servers start on this machine
    // at the same moment, and only then is the start tried again. A crash of
    // our own shows again on the next try; a program that ended normally
    // without a window is a fault at once.
    for (int versuch = 1; versuch <= 3; ++versuch) {
        starte();
        QString fenster;
        warteBis([&] { return !(fenster = X11::fensterMitTitel(titel).value(0)).isEmpty() || warteAufEnde(0); }, 10000);
        if (!fenster.isEmpty()) {
            X11::warteBisVerwaltet(fenster);
            return fenster;
        }
        if (proc_.state() != QProcess::NotRunning)
            return {};  // running, but no window
        qWarning("ktflinko ended without a window \"%s\": exit status %d, code %d", qPrintable(titel),
                 int(proc_.exitStatus()), proc_.exitCode());
        if (proc_.exitStatus() == QProcess::NormalExit)
            return {};
    }
    return {};
}

bool Flinko::warteAufEnde(int timeoutMs)
{
    // The waits handle the test's events, and with them QProcess may have
    // seen the end already; waitForFinished then answers false.
    return proc_.state() == QProcess::NotRunning || proc_.waitForFinished(timeoutMs);
}
