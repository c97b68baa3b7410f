#include "platform/EchterDesktop.h"

#include "platform/Desktopeintrag.h"
#include "platform/PlatformError.h"
#include "platform/ProgrammStart.h"
#include "platform/Schirmwechsel.h"
#include "platform/Twips.h"

#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {
const QString kTitel = QStringLiteral("KT-Flinko V1.0");
}

EchterDesktop::EchterDesktop()
{
    laufwerke_ = std::make_unique<Laufwerke>(Laufwerke::SystemQuelle(), QDir::currentPath());
    // Started programs are never waited for; let the kernel reap them rather
    // than leave zombies behind for the bar's whole life.
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sa.sa_flags = SA_NOCLDWAIT;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGCHLD, &sa, nullptr);
}

EchterDesktop::~EchterDesktop() = default;

void EchterDesktop::StartProgram(const QString &befehl)
{
    if (IstPfad(befehl)) {
        // A full path names one file; nothing is searched for it. An
        // application entry is started as a menu starts it.
        const QString nativ = laufwerke_->ZuNativ(befehl);
        // The part before a zero byte would be another file.
        if (nativ.contains(QChar(0)))
            throw PlatformError(ENOENT, befehl);
        if (Desktopeintrag::IstEintrag(nativ)) {
            const Desktopeintrag::Aufruf aufruf = Desktopeintrag::Auswerten(
                Desktopeintrag::Lesen(QFile::encodeName(nativ)), nativ, qEnvironmentVariable("PATH"));
            ProgrammStart::StarteDatei(aufruf.programm, aufruf.argumente, aufruf.arbeitsverzeichnis);
            return;
        }
        ProgrammStart::StarteDatei(nativ);
        return;
    }
    const QString gefunden = ProgrammStart::SucheImPfad(befehl, qEnvironmentVariable("PATH"));
    if (!gefunden.isEmpty()) {
        ProgrammStart::StarteDatei(gefunden);
        return;
    }
    if (befehl == QLatin1String("Explorer")) {
        // No program of that name here: the desktop's file manager stands in,
        // opened on the current directory.
        const QString xdgOpen = ProgrammStart::SucheImPfad(QStringLiteral("xdg-open"), qEnvironmentVariable("PATH"));
        if (!xdgOpen.isEmpty()) {
            ProgrammStart::StarteDatei(xdgOpen, {QDir::currentPath()});
            return;
        }
    }
    throw PlatformError(ENOENT, befehl);
}

void EchterDesktop::FolgeAktuellemVerzeichnis()
{
    const QByteArray nativ = QFile::encodeName(laufwerke_->ZuNativ(laufwerke_->AktuellesVerzeichnis()));
    if (::chdir(nativ.constData()) != 0)
        ThrowErrno(laufwerke_->AktuellesVerzeichnis());
}

void EchterDesktop::ChangeDrive(const QString &text)
{
    laufwerke_->WechsleLaufwerk(text);
    FolgeAktuellemVerzeichnis();
}

void EchterDesktop::ChangeDirectory(const QString &pfad)
{
    laufwerke_->WechsleVerzeichnis(pfad);
    FolgeAktuellemVerzeichnis();
}

QString EchterDesktop::CurrentDirectory()
{
    return laufwerke_->AktuellesVerzeichnis();
}

QByteArray EchterDesktop::CurrentNativeDirectory()
{
    // The process's working directory always follows the current drive's
    // current directory, so it is the one the DOS form names.
    QByteArray pfad(PATH_MAX, Qt::Uninitialized);
    for (;;) {
        if (::getcwd(pfad.data(), size_t(pfad.size())))
            return QByteArray(pfad.constData());
        if (errno != ERANGE)
            return {};
        pfad.resize(pfad.size() * 2);
    }
}

void EchterDesktop::ShowMessage(const QString &text, Symbol symbol)
{
    QMessageBox box;
    box.setWindowTitle(kTitel);
    // Plain text: program paths hold '<' and '>' and must show as typed.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (symbol) {
    case Symbol::Keins: box.setIcon(QMessageBox::NoIcon); break;
    case Symbol::Warnung: box.setIcon(QMessageBox::Warning); break;
    case Symbol::Information: box.setIcon(QMessageBox::Information); break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void EchterDesktop::EndProgram()
{
    std::fflush(nullptr);
    ::_exit(0);
}

namespace {
// The primary screen's rectangle on the desktop, in pixels; empty without one.
QRect Bildschirm()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}
}

double EchterDesktop::ScreenWidth()
{
    return Twips::AusPixel(Bildschirm().width(), Twips::BildschirmDpi());
}

double EchterDesktop::ScreenHeight()
{
    return Twips::AusPixel(Bildschirm().height(), Twips::BildschirmDpi());
}

double EchterDesktop::ScreenLeft()
{
    return Twips::AusPixel(Bildschirm().x(), Twips::BildschirmDpi());
}

double EchterDesktop::ScreenTop()
{
    return Twips::AusPixel(Bildschirm().y(), Twips::BildschirmDpi());
}

void EchterDesktop::BeiSchirmwechsel(std::function<void()> folge)
{
    schirmwechsel_.reset();
    if (folge)
        schirmwechsel_ = std::make_unique<Schirmwechsel>(std::move(folge));
}
