#pragma once

#include "platform/desktop/Desktop.h"
#include "platform/drives/Laufwerke.h"

#include <memory>
#include <sys/types.h>
#include <vector>

class Schirmwechsel;
class Startbeobachtung;
class Startmeldung;

// The desktop as it really is: Qt message boxes, POSIX program start and
// working directory, the primary screen.
class EchterDesktop : public Desktop {
public:
    EchterDesktop();
    ~EchterDesktop() override;

    void StartProgram(const QString &befehl, const Startanlass &anlass = {}) override;
    void StartAction(const QString &befehl, const QString &aktion, const Startanlass &anlass = {}) override;
    void OpenFolder(const QString &verzeichnis, const Startanlass &anlass = {}) override;
    void ChangeDrive(const QString &text) override;
    void ChangeDirectory(const QString &pfad) override;
    QString CurrentDirectory() override;
    QByteArray CurrentNativeDirectory() override;
    void ShowMessage(const QString &text, Symbol symbol) override;
    bool ShowQuestion(const QString &text, Symbol symbol, const QString &erste, const QString &zweite) override;
    [[noreturn]] void EndProgram() override;
    double ScreenWidth() override;
    double ScreenHeight() override;
    double ScreenLeft() override;
    double ScreenTop() override;
    void BeiSchirmwechsel(std::function<void()> folge) override;
    const Laufwerksmodell &Drives() override { return *laufwerke_; }
    quint32 FindWindow(const QString &befehl, const QString &verzeichnis) override;
    void ActivateWindow(quint32 fenster, quint32 zeit) override;

private:
    void FolgeAktuellemVerzeichnis();
    void EintragStarten(const QString &eintragPfad, const QString &aktion, const Startanlass &anlass);
    // The desktop's file manager on a folder (xdg-open); false without one.
    bool DateimanagerStarten(const QString &nativOrdner, const Startanlass &anlass);
    // ziel: what the launch was for (the program's or the entry's native
    // path), to find its windows by later.
    void Starten(const QString &ziel, const QString &programm, const QStringList &argumente, const QString &verzeichnis,
                 const Startanlass &anlass, std::unique_ptr<Startmeldung> meldung = nullptr);

    std::unique_ptr<Laufwerke> laufwerke_;
    std::unique_ptr<Schirmwechsel> schirmwechsel_;
    // Made at the first start: a bar that starts nothing watches nothing.
    std::unique_ptr<Startbeobachtung> beobachtung_;
    // The programs started, while they run as they were started.
    struct Gestartet {
        QString ziel;
        pid_t pid;
        quint64 beginn;
        QByteArray startId;
    };
    std::vector<Gestartet> gestartet_;
    // Forgets the programs that have ended.
    void Aufraeumen();
};
