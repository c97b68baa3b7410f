#include "bar/ProgrammAblage.h"

#include "bar/TastenBeschriften.h"
#include "platform/Dateimuster.h"
#include "platform/Desktop.h"
#include "platform/Desktopeintrag.h"
#include "platform/Grossschrift.h"
#include "platform/Laufwerksmodell.h"
#include "platform/Ordnerinhalt.h"
#include "platform/PlatformError.h"
#include "settings/EinstellDaten.h"
#include "settings/Einstellungsdatei.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <sys/stat.h>

namespace {

bool Gleich(const QString &a, const QString &b)
{
    struct stat x, y;
    return ::stat(QFile::encodeName(a).constData(), &x) == 0 && ::stat(QFile::encodeName(b).constData(), &y) == 0
        && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

}

std::optional<Ablage> AblageAus(const QMimeData &daten, const Laufwerksmodell &laufwerke)
{
    const QList<QUrl> urls = daten.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    const QString nativ = urls.front().toLocalFile();
    // The system's calls see a path only up to a zero byte: past its checks
    // such a name would be another file.
    if (nativ.isEmpty() || nativ.contains(QChar(0)) || !PasstInEineZeile(nativ))
        return {};
    if (!Ordnerinhalt::Angeboten(QFile::encodeName(nativ), Dateimuster(Dateimaske(true, true, true))))
        return {};

    Ablage ablage;
    try {
        ablage.datei = Grossbuchstaben(laufwerke.ZuDos(nativ));
        ablage.verzeichnis = laufwerke.Verzeichnis(laufwerke.ZuDos(QFileInfo(nativ).absolutePath()));
        if (!KommtUnveraendertZurueck(ablage.datei) || !KommtUnveraendertZurueck(ablage.verzeichnis))
            return {};
        // A name the DOS path cannot tell apart from another in the same
        // folder (a "\" in it, or two names equal but for case) would start
        // another file than the one dropped.
        if (!Gleich(laufwerke.ZuNativ(ablage.datei), nativ))
            return {};
        // The dialog shows the slot's folder in its lists: one it cannot list
        // would put them, and the slot, back at C:\.
        laufwerke.LesbaresVerzeichnis(ablage.verzeichnis);
    } catch (const PlatformError &) {
        return {};
    }
    if (Desktopeintrag::IstEintrag(nativ))
        ablage.name = Desktopeintrag::Name(QFile::encodeName(nativ));
    if (ablage.name.isEmpty())
        ablage.name = QFileInfo(nativ).fileName();
    if (!PasstInEineZeile(ablage.name))
        return {};
    return ablage;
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
