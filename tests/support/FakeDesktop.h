#pragma once

#include "platform/desktop/Desktop.h"
#include "platform/drives/Laufwerke.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// A Desktop that records what the system asks of it. Drives are real
// directories (temp folders), so drive and directory changes behave as on the
// real desktop, but the process's working directory is never touched. Message
// boxes return at once; a program start only records the command unless a
// failure code is set for it.
class FakeDesktop : public Desktop {
public:
    struct Meldung {
        QString text;
        Symbol symbol;
    };

    // laufwerke: letter -> native root; C: is required by most tests.
    explicit FakeDesktop(const QList<Laufwerk> &laufwerke, const QString &nativeCwd);

    void StartProgram(const QString &befehl, const Startanlass &anlass = {}) override;
    // Recorded as "StartAction <befehl> <aktion>" and "OpenFolder <verzeichnis>",
    // failing as StartProgram does; a folder that is not there fails too.
    void StartAction(const QString &befehl, const QString &aktion, const Startanlass &anlass = {}) override;
    void OpenFolder(const QString &verzeichnis, const Startanlass &anlass = {}) override;
    void ChangeDrive(const QString &text) override;
    void ChangeDirectory(const QString &pfad) override;
    QString CurrentDirectory() override;
    QByteArray CurrentNativeDirectory() override { return nativesVerzeichnis; }
    void ShowMessage(const QString &text, Symbol symbol) override;
    // Logged as ShowQuestion and recorded as a message; answered from antworten.
    bool ShowQuestion(const QString &text, Symbol symbol, const QString &erste, const QString &zweite) override;
    void EndProgram() override;
    double ScreenWidth() override
    {
        ++bildschirmGelesen;
        return bildschirmBreite;
    }
    double ScreenHeight() override
    {
        ++bildschirmGelesen;
        return bildschirmHoehe;
    }
    double ScreenLeft() override
    {
        ++bildschirmGelesen;
        return bildschirmLeft;
    }
    double ScreenTop() override
    {
        ++bildschirmGelesen;
        return bildschirmTop;
    }
    void BeiSchirmwechsel(std::function<void()> folge) override { schirmwechsel_ = std::move(folge); }
    // The primary screen becomes this one (twips), and the program hears of
    // it as the real desktop tells it.
    void SchirmWechseln(double breite, double hoehe, double left = 0, double top = 0);
    Laufwerke &Drives() override { return *laufwerke_; }
    // From fenster: the window of a command's program, 0 for none.
    quint32 FindWindow(const QString &befehl, const QString &verzeichnis) override;
    void ActivateWindow(quint32 fenster, quint32 zeit) override;

    // Every operation in call order, e.g. "ChangeDrive K", "StartProgram X",
    // "ShowMessage 64 text", "EndProgram".
    QStringList protokoll;
    // The windows FindWindow finds, by command; asked as "FindWindow X".
    QHash<QString, quint32> fenster;
    QList<Meldung> meldungen;
    QStringList gestartet;
    bool beendet = false;
    QString startVerzeichnisBeimStart;  // DOS cwd at the last StartProgram
    // What each StartProgram was handed, failed ones too: the click's time,
    // and what tells the bar that the program's window is there (a test
    // calls it as the desktop would).
    QList<Startanlass> anlaesse;

    // The buttons of each question asked, "erste|zweite".
    QStringList fragen;
    // The answers to the next questions, in turn: true for the first button.
    // With none left, the first button is chosen.
    QList<bool> antworten;

    int startFehler = 0;  // non-zero: StartProgram throws this code
    double bildschirmBreite = 9600;
    double bildschirmHoehe = 7200;
    // The primary screen's top left corner on the desktop.
    double bildschirmLeft = 0;
    double bildschirmTop = 0;
    // How often the screen's size or place was asked for.
    int bildschirmGelesen = 0;
    // Called while a message box is "open", e.g. to check what the user sees then.
    std::function<void(const Meldung &)> beiMeldung;

    // The drive list the fake was made with can be changed (a drive going away).
    QList<Laufwerk> laufwerkListe;

    // The native working directory, as the real desktop's process would have
    // it: nativeCwd at first, then wherever a drive or directory change that
    // succeeded led. A test may set it to a name no QString can spell.
    QByteArray nativesVerzeichnis;

private:
    void Folgen();

    std::unique_ptr<Laufwerke> laufwerke_;
    std::function<void()> schirmwechsel_;
};
