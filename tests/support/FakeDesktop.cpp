#include "FakeDesktop.h"

#include "platform/messages/PlatformError.h"

#include <QFile>

FakeDesktop::FakeDesktop(const QList<Laufwerk> &laufwerke, const QString &nativeCwd)
    : laufwerkListe(laufwerke)
{
    laufwerke_ = std::make_unique<Laufwerke>([this] { return laufwerkListe; }, nativeCwd);
    nativesVerzeichnis = QFile::encodeName(nativeCwd);
}

void FakeDesktop::Folgen()
{
    nativesVerzeichnis = QFile::encodeName(laufwerke_->ZuNativ(laufwerke_->AktuellesVerzeichnis()));
}

void FakeDesktop::StartProgram(const QString &befehl, const Startanlass &anlass)
{
    protokoll << QStringLiteral("StartProgram ") + befehl;
    anlaesse << anlass;
    startVerzeichnisBeimStart = laufwerke_->AktuellesVerzeichnis();
    if (startFehler != 0)
        throw PlatformError(startFehler, befehl);
    gestartet << befehl;
}

void FakeDesktop::StartAction(const QString &befehl, const QString &aktion, const Startanlass &anlass)
{
    protokoll << QStringLiteral("StartAction ") + befehl + u' ' + aktion;
    anlaesse << anlass;
    startVerzeichnisBeimStart = laufwerke_->AktuellesVerzeichnis();
    if (startFehler != 0)
        throw PlatformError(startFehler, befehl);
    gestartet << befehl + u' ' + aktion;
}

void FakeDesktop::OpenFolder(const QString &verzeichnis, const Startanlass &anlass)
{
    protokoll << QStringLiteral("OpenFolder ") + verzeichnis;
    anlaesse << anlass;
    // A folder that is not there fails as on the real desktop.
    laufwerke_->Verzeichnis(verzeichnis);
    if (startFehler != 0)
        throw PlatformError(startFehler, verzeichnis);
    gestartet << verzeichnis;
}

void FakeDesktop::ChangeDrive(const QString &text)
{
    protokoll << QStringLiteral("ChangeDrive ") + text.left(1);
    laufwerke_->WechsleLaufwerk(text);
    Folgen();
}

void FakeDesktop::ChangeDirectory(const QString &pfad)
{
    protokoll << QStringLiteral("ChangeDirectory ") + pfad;
    laufwerke_->WechsleVerzeichnis(pfad);
    Folgen();
}

QString FakeDesktop::CurrentDirectory()
{
    return laufwerke_->AktuellesVerzeichnis();
}

void FakeDesktop::ShowMessage(const QString &text, Symbol symbol)
{
    protokoll << QStringLiteral("ShowMessage %1 %2").arg(int(symbol)).arg(text);
    meldungen << Meldung{text, symbol};
    if (beiMeldung)
        beiMeldung(meldungen.last());
}

bool FakeDesktop::ShowQuestion(const QString &text, Symbol symbol, const QString &erste, const QString &zweite)
{
    protokoll << QStringLiteral("ShowQuestion %1 %2").arg(int(symbol)).arg(text);
    meldungen << Meldung{text, symbol};
    fragen << erste + u'|' + zweite;
    if (beiMeldung)
        beiMeldung(meldungen.last());
    return antworten.isEmpty() || antworten.takeFirst();
}

void FakeDesktop::EndProgram()
{
    protokoll << QStringLiteral("EndProgram");
    beendet = true;
}

void FakeDesktop::SchirmWechseln(double breite, double hoehe, double left, double top)
{
    bildschirmBreite = breite;
    bildschirmHoehe = hoehe;
    bildschirmLeft = left;
    bildschirmTop = top;
    if (schirmwechsel_)
        schirmwechsel_();
}

quint32 FakeDesktop::FindWindow(const QString &befehl, const QString &)
{
    protokoll << QStringLiteral("FindWindow ") + befehl;
    return fenster.value(befehl);
}

void FakeDesktop::ActivateWindow(quint32 f, quint32 zeit)
{
    protokoll << QStringLiteral("ActivateWindow %1 %2").arg(f).arg(zeit);
}
