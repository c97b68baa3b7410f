#include "platform/desktop/EchterDesktop.h"

#include "platform/launch/Desktopeintrag.h"
#include "platform/launch/ProgrammStart.h"
#include "platform/launch/Startbeobachtung.h"
#include "platform/launch/Startmeldung.h"
#include "platform/launch/Startziel.h"
#include "platform/messages/PlatformError.h"
#include "platform/screen/Fenstersuche.h"
#include "platform/screen/Schirmwechsel.h"
#include "platform/screen/Twips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {
const QString kTitel = QStringLiteral("KT-Flinko V1.0");
const QString kExplorer = QStringLiteral("Explorer");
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

namespace {

// A startup id that starts no sequence and only carries the click's time,
// as desktops hand one to programs that do not say when they are ready. ""
// without a time: "_TIME0" would keep the window from the focus.
QByteArray ZeitId(quint32 zeit)
{
    return zeit == 0 ? QByteArray() : Startmeldung::NeueId({}, zeit);
}

}

void EchterDesktop::Starten(const QString &ziel, const QString &programm, const QStringList &argumente, const QString &verzeichnis,
                            const Startanlass &anlass, std::unique_ptr<Startmeldung> meldung)
{
    if (!beobachtung_)
        beobachtung_ = std::make_unique<Startbeobachtung>();
    beobachtung_->Vorbereiten();
    pid_t pid = 0;
    const QByteArray startId = meldung ? meldung->Id() : ZeitId(anlass.zeit);
    try {
        pid = ProgrammStart::StarteDatei(programm, argumente, verzeichnis, startId);
    } catch (const PlatformError &) {
        if (meldung)
            meldung->Beenden();
        beobachtung_->Abbrechen();
        throw;
    }
    beobachtung_->Verfolgen(pid, std::move(meldung), anlass.fertig);
    // Kept while the process runs: a program the user keeps open for days
    // is one entry, and the ended ones go at the next look.
    Aufraeumen();
    gestartet_.push_back({ziel, pid, ProgrammStart::Prozessbeginn(pid), startId});
}

void EchterDesktop::EintragStarten(const QString &eintragPfad, const QString &aktion, const Startanlass &anlass)
{
    const Desktopeintrag::Aufruf aufruf = Desktopeintrag::Auswerten(Desktopeintrag::Lesen(QFile::encodeName(eintragPfad)),
                                                                    eintragPfad, qEnvironmentVariable("PATH"), aktion);
    // Only a program that says when it is ready, or whose window can be
    // told by its class, gets a sequence: any other would leave the
    // desktop's busy pointer waiting for a sign that never comes.
    std::unique_ptr<Startmeldung> meldung;
    if (aufruf.startmeldung)
        meldung = Startmeldung::Beginnen({aufruf.name, aufruf.programm, aufruf.symbol, aufruf.fensterklasse, anlass.zeit});
    Starten(eintragPfad, aufruf.programm, aufruf.argumente, aufruf.arbeitsverzeichnis, anlass, std::move(meldung));
}

bool EchterDesktop::DateimanagerStarten(const QString &nativOrdner, const Startanlass &anlass)
{
    const QString xdgOpen = ProgrammStart::SucheImPfad(QStringLiteral("xdg-open"), qEnvironmentVariable("PATH"));
    if (xdgOpen.isEmpty())
        return false;
    Starten({}, xdgOpen, {nativOrdner}, {}, anlass);
    return true;
}

void EchterDesktop::StartProgram(const QString &befehl, const Startanlass &anlass)
{
    const QString suchPfad = qEnvironmentVariable("PATH");
    // A slot's launch has entered the slot's directory: read from there, the
    // command names what the slot button's tooltip named.
    const Startziel ziel = StartzielAufloesen(befehl, laufwerke_->AktuellesVerzeichnis(), *laufwerke_, suchPfad);
    if (ziel.eintrag) {
        EintragStarten(ziel.pfad, {}, anlass);
        return;
    }
    if (!ziel.pfad.isEmpty()) {
        Starten(ziel.pfad, ziel.pfad, {}, {}, anlass);
        return;
    }
    // No program of that name here: the desktop's file manager stands in,
    // opened on the current directory.
    if (befehl == kExplorer && DateimanagerStarten(QDir::currentPath(), anlass))
        return;
    throw PlatformError(ENOENT, befehl);
}

void EchterDesktop::StartAction(const QString &befehl, const QString &aktion, const Startanlass &anlass)
{
    const Startziel ziel =
        StartzielAufloesen(befehl, laufwerke_->AktuellesVerzeichnis(), *laufwerke_, qEnvironmentVariable("PATH"));
    if (!ziel.eintrag)
        throw PlatformError(Fehlercode::KeinAnwendungseintrag, befehl);
    EintragStarten(ziel.pfad, aktion, anlass);
}

void EchterDesktop::OpenFolder(const QString &verzeichnis, const Startanlass &anlass)
{
    // Read, not entered: the current drive and directory are the ones the
    // tools and the next launch count on. No folder is no folder, not the
    // current one.
    if (verzeichnis.isEmpty())
        throw PlatformError(ENOENT, verzeichnis);
    const QString nativ = laufwerke_->ZuNativ(laufwerke_->Verzeichnis(verzeichnis));
    // What the Explorer tool would start: a program of that name, here
    // started in the folder as the tool starts it in the current one, or
    // the desktop's file manager on the folder.
    const Startziel explorer = StartzielAufloesen(kExplorer, verzeichnis, *laufwerke_, qEnvironmentVariable("PATH"));
    if (!explorer.pfad.isEmpty())
        Starten({}, explorer.pfad, {}, nativ, anlass);
    else if (!DateimanagerStarten(nativ, anlass))
        throw PlatformError(ENOENT, kExplorer);
}

quint32 EchterDesktop::FindWindow(const QString &befehl, const QString &verzeichnis)
{
    const QString suchPfad = qEnvironmentVariable("PATH");
    Fenstermerkmale merkmale;
    QString ziel;
    try {
        const Startziel gefunden = StartzielAufloesen(befehl, verzeichnis, *laufwerke_, suchPfad);
        ziel = gefunden.pfad;
        merkmale.dateiname = ziel;
        if (gefunden.eintrag) {
            const Desktopeintrag::Aufruf aufruf =
                Desktopeintrag::Auswerten(Desktopeintrag::Lesen(QFile::encodeName(ziel)), ziel, suchPfad);
            merkmale.fensterklasse = aufruf.fensterklasse;
            // An entry that names its windows' class is taken at its word:
            // the program behind it may show the windows of other entries
            // too (an office suite, a browser's web apps).
            merkmale.dateiname = aufruf.fensterklasse.isEmpty() ? aufruf.programm : QString();
        }
    } catch (const PlatformError &) {
        // Nothing that would start: nothing of it runs either, as far as
        // anyone can tell for sure.
        return 0;
    }
    if (ziel.isEmpty())
        return 0;
    merkmale.dateiname = QFileInfo(merkmale.dateiname).fileName();
    Aufraeumen();
    for (const Gestartet &g : gestartet_) {
        if (g.ziel != ziel)
            continue;
        if (!g.startId.isEmpty())
            merkmale.startIds << g.startId;
        merkmale.prozesse << qint64(g.pid);
    }
    return FensterSuchen(merkmale);
}

void EchterDesktop::Aufraeumen()
{
    std::erase_if(gestartet_, [](const Gestartet &g) { return !g.beginn || ProgrammStart::Prozessbeginn(g.pid) != g.beginn; });
}

void EchterDesktop::ActivateWindow(quint32 fenster, quint32 zeit)
{
    FensterHolen(fenster, zeit);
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

namespace {

// A box titled and drawn as every message of the system is.
void Einrichten(QMessageBox &box, const QString &text, Symbol symbol)
{
    box.setWindowTitle(kTitel);
    // Plain text: program paths hold '<' and '>' and must show as typed.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (symbol) {
    case Symbol::Keins: box.setIcon(QMessageBox::NoIcon); break;
    case Symbol::Warnung: box.setIcon(QMessageBox::Warning); break;
    case Symbol::Information: box.setIcon(QMessageBox::Information); break;
    }
}

}

void EchterDesktop::ShowMessage(const QString &text, Symbol symbol)
{
    QMessageBox box;
    Einrichten(box, text, symbol);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool EchterDesktop::ShowQuestion(const QString &text, Symbol symbol, const QString &erste, const QString &zweite)
{
    QMessageBox box;
    Einrichten(box, text, symbol);
    QPushButton *ersterKnopf = box.addButton(erste, QMessageBox::AcceptRole);
    QPushButton *zweiterKnopf = box.addButton(zweite, QMessageBox::RejectRole);
    box.setDefaultButton(ersterKnopf);
    // Escape or the frame's close keep the user where they are.
    box.setEscapeButton(ersterKnopf);
    box.exec();
    return box.clickedButton() != zweiterKnopf;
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
