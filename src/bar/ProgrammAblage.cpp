#include "bar/ProgrammAblage.h"

#include "bar/SlotProgramm.h"
#include "bar/TastenBeschriften.h"
#include "platform/desktop/Desktop.h"
#include "platform/files/Dateimuster.h"
#include "platform/messages/PlatformError.h"
#include "settings/EinstellDaten.h"
#include "settings/Einstellungsdatei.h"

#include <QFile>
#include <QMimeData>
#include <QUrl>

std::optional<Ablage> AblageAus(const QMimeData &daten, const Laufwerksmodell &laufwerke)
{
    const QList<QUrl> urls = daten.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    // Whatever a click in the dialog's lists could take with all three type
    // boxes on.
    return SlotProgramm(QFile::encodeName(urls.front().toLocalFile()), laufwerke, Dateimuster(Dateimaske(true, true, true)));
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
    } catch (const PlatformError &fehler) {
        datei = vorher.datei;
        verzeichnis = vorher.verzeichnis;
        name = vorher.name;
        desktop.Melden(Meldungen::NichtGespeichert(fehler.code()));
    }
    TastenBeschriften(daten, leisten);
}
