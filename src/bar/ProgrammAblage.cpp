#include "bar/ProgrammAblage.h"

#include "bar/SlotProgramm.h"
#include "bar/TastenBeschriften.h"
#include "platform/desktop/Desktop.h"
#include "platform/files/Dateimuster.h"
#include "platform/files/Ordnerinhalt.h"
#include "platform/messages/PlatformError.h"
#include "settings/EinstellDaten.h"
#include "settings/Einstellungsdatei.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

std::optional<Ablageinhalt> AblageAus(const QMimeData &daten, const Laufwerksmodell &laufwerke)
{
    const QList<QUrl> urls = daten.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    // Whatever a click in the dialog's lists could take with all three type
    // boxes on.
    const QByteArray nativ = QFile::encodeName(urls.front().toLocalFile());
    const Dateimuster muster(Dateimaske(true, true, true));
    if (std::optional<Ablage> ablage = SlotProgramm(nativ, laufwerke, muster))
        return *ablage;
    // Past a zero byte the system's calls see another name: nothing to tell
    // the user of.
    if (nativ.contains('\0') || !Ordnerinhalt::Angeboten(nativ, muster))
        return {};
    // Only what the dialog's lists could show gets the message their click
    // gives: a file on a drive, in a folder they can list.
    const QFileInfo info(QFile::decodeName(nativ));
    try {
        laufwerke.LesbaresVerzeichnis(laufwerke.Verzeichnis(laufwerke.ZuDos(info.absolutePath())));
    } catch (const PlatformError &) {
        return {};
    }
    return SlotAbgelehnt(info.fileName(), info.absolutePath());
}

void ProgrammAblegen(EinstellDaten &daten, Desktop &desktop, Leisten &leisten, int n, const Ablage &ablage)
{
    QString &datei = daten.ProgrammDatei.at(n - 1);
    QString &verzeichnis = daten.ProgrammVerzeichnis.at(n - 1);
    QString &name = daten.TastenName.at(n - 1);
    const Ablage vorher{datei, verzeichnis, name};
    datei = ablage.datei;
    verzeichnis = ablage.verzeichnis;
    name = ablage.name;
    try {
        EinstellungenSpeichern(daten, desktop);
    } catch (const SpeicherFehler &fehler) {
        // The record holds what the file holds: the old slot where the new
        // text did not reach the file, the new one where it did.
        if (fehler.verbleib() != Dateiverbleib::NichtSicher) {
            datei = vorher.datei;
            verzeichnis = vorher.verzeichnis;
            name = vorher.name;
        }
        desktop.Melden(Meldungen::NichtGespeichert(fehler.code(), fehler.verbleib()));
    } catch (const PlatformError &fehler) {
        // Saved, but not read back: someone changed the file since.
        desktop.Melden(Meldungen::NichtGelesen(fehler.code()));
    }
    TastenBeschriften(daten, leisten);
}
