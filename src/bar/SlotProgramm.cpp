#include "bar/SlotProgramm.h"

#include "platform/drives/Laufwerksmodell.h"
#include "platform/files/Dateimuster.h"
#include "platform/files/Grossschrift.h"
#include "platform/files/Ordnerinhalt.h"
#include "platform/launch/Desktopeintrag.h"
#include "platform/messages/PlatformError.h"
#include "settings/Einstellungsdatei.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

bool Gleich(const QString &a, const QByteArray &b)
{
    struct stat x, y;
    return ::stat(QFile::encodeName(a).constData(), &x) == 0 && ::stat(b.constData(), &y) == 0 && x.st_dev == y.st_dev
        && x.st_ino == y.st_ino;
}

}

std::optional<Ablage> SlotProgramm(const QByteArray &nativPfad, const Laufwerksmodell &laufwerke, const Dateimuster &muster,
                                   QString ordner)
{
    const QString nativ = QFile::decodeName(nativPfad);
    // The system's calls see a path only up to a zero byte: past the checks
    // below such a name would be another file.
    if (nativ.isEmpty() || nativPfad.contains('\0') || QFile::encodeName(nativ) != nativPfad || !PasstInEineZeile(nativ))
        return {};
    if (!Ordnerinhalt::Angeboten(nativPfad, muster))
        return {};

    const QFileInfo info(nativ);
    Ablage ablage;
    try {
        if (ordner.isEmpty())
            ordner = laufwerke.Verzeichnis(laufwerke.ZuDos(info.absolutePath()));
        // A root such as "C:\" ends in a backslash already.
        ablage.datei = Grossbuchstaben(ordner + (ordner.endsWith(u'\\') ? QString() : QStringLiteral("\\")) + info.fileName());
        ablage.verzeichnis = ordner;
        if (!KommtUnveraendertZurueck(ablage.datei) || !KommtUnveraendertZurueck(ablage.verzeichnis))
            return {};
        // A name the DOS path cannot tell apart from another in the same
        // folder (a "\" in it, or two names equal but for case) would start
        // another file than the one chosen.
        if (!Gleich(laufwerke.ZuNativ(ablage.datei), nativPfad))
            return {};
        // The dialog shows the slot's folder in its lists: one it cannot list
        // would put them, and the slot, back at C:\.
        laufwerke.LesbaresVerzeichnis(ablage.verzeichnis);
    } catch (const PlatformError &) {
        return {};
    }
    if (Desktopeintrag::IstEintrag(nativ))
        ablage.name = Desktopeintrag::Name(nativPfad);
    if (ablage.name.isEmpty())
        ablage.name = info.fileName();
    if (!PasstInEineZeile(ablage.name))
        return {};
    return ablage;
}

Meldung SlotAbgelehnt(const QString &dateiname, const QString &ordner)
{
    // Such a name would split its line of the settings file and shift every
    // later setting by one.
    if (!PasstInEineZeile(dateiname))
        return Meldungen::DateinameMitZeilenumbruch();
    if (!PasstInEineZeile(ordner))
        return Meldungen::PfadMitZeilenumbruch();
    // A path that would read back as another file, or as none.
    return Meldungen::DateiNichtGenau(dateiname);
}
