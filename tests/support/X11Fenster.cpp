#include "X11Fenster.h"

#include "Rohdatei.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace X11 {

QString xdotool(const QStringList &argumente, int timeoutMs)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), argumente);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QStringList fensterMitTitel(const QString &titel)
{
    const QString muster = QLatin1Char('^') + QRegularExpression::escape(titel) + QLatin1Char('$');
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), muster})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool fenstermanagerDa()
{
    static const bool da = [] {
        QProcess p;
        p.start(QStringLiteral("wmctrl"), {QStringLiteral("-m")});
        return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }();
    return da;
}

void warteBisVerwaltet(const QString &fenster)
{
    // A window manager takes a new window over (frame, WM_STATE) a moment
    // after it is mapped; a click before that may go astray.
    if (!fenstermanagerDa())
        return;
    QDeadlineTimer frist(3000);
    while (!frist.hasExpired()) {
        QProcess p;
        p.start(QStringLiteral("xprop"), {QStringLiteral("-id"), fenster, QStringLiteral("WM_STATE")});
        p.waitForFinished(5000);
        if (p.readAllStandardOutput().contains("Normal"))
            return;
        QThread::msleep(50);
    }
}

QString warteAufFenster(const QString &titel, int timeoutMs)
{
    QDeadlineTimer frist(timeoutMs);
    while (!frist.hasExpired()) {
        const QStringList f = fensterMitTitel(titel);
        if (!f.isEmpty()) {
            warteBisVerwaltet(f.first());
            return f.first();
        }
        QThread::msleep(50);
    }
    return {};
}

QString ausgabe(const QString &programm, const QStringList &argumente)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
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

bool fokussiere(const QString &fenster)
{
    // Through the window manager where there is one: focus set behind its
    // back may be taken away again by an activation it has still to do.
    const bool wm = fenstermanagerDa();
    xdotool({wm ? QStringLiteral("windowactivate") : QStringLiteral("windowfocus"), QStringLiteral("--sync"), fenster}, 3000);
    QDeadlineTimer frist(3000);
    while (!frist.hasExpired()) {
        if (xdotool({QStringLiteral("getwindowfocus")}) == fenster
            && (!wm || xdotool({QStringLiteral("getactivewindow")}) == fenster))
            return true;
        QThread::msleep(50);
    }
    return false;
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
        QDeadlineTimer frist(10000);
        while (!frist.hasExpired()) {
            const QStringList fenster = X11::fensterMitTitel(titel);
            if (!fenster.isEmpty()) {
                X11::warteBisVerwaltet(fenster.first());
                return fenster.first();
            }
            if (warteAufEnde(0))
                break;
            QThread::msleep(50);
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
    return proc_.waitForFinished(timeoutMs);
}
