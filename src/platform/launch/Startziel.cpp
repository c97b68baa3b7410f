#include "platform/launch/Startziel.h"

#include "platform/drives/Laufwerksmodell.h"
#include "platform/launch/Desktopeintrag.h"
#include "platform/launch/ProgrammStart.h"
#include "platform/messages/PlatformError.h"

#include <QStringList>
#include <algorithm>
#include <cerrno>

namespace {

// A command with a drive or a separator names one file; only a bare word is
// looked up on the search path. DOS takes '/' as a separator as well as '\\',
// and a hand-edited settings file may well hold "/usr/bin/xterm".
bool IstPfad(const QString &befehl)
{
    return befehl.contains(QLatin1Char('\\')) || befehl.contains(QLatin1Char('/'))
        || (befehl.size() >= 2 && befehl.at(1) == QLatin1Char(':'));
}

// The search path with its relative folders made absolute from hier.
QString SuchPfadAb(const QString &suchPfad, const QString &hier)
{
    QStringList ordner = suchPfad.split(u':');
    for (QString &o : ordner) {
        if (!o.isEmpty() && !o.startsWith(u'/'))
            o = (hier == u"/" ? QString() : hier) + u'/' + o;
    }
    return ordner.join(u':');
}

bool HatRelativenOrdner(const QString &suchPfad)
{
    const QStringList ordner = suchPfad.split(u':', Qt::SkipEmptyParts);
    return std::any_of(ordner.cbegin(), ordner.cend(), [](const QString &o) { return !o.startsWith(u'/'); });
}

}

Startziel StartzielAufloesen(const QString &befehl, const QString &verzeichnis, const Laufwerksmodell &laufwerke,
                             const QString &suchPfad)
{
    if (IstPfad(befehl)) {
        // A full path names one file; nothing is searched for it.
        const QString nativ = laufwerke.ZuNativIn(verzeichnis, befehl);
        // The part before a zero byte would be another file.
        if (nativ.contains(QChar(0)))
            throw PlatformError(ENOENT, befehl);
        return {nativ, Desktopeintrag::IstEintrag(nativ)};
    }
    QString pfad = suchPfad;
    if (HatRelativenOrdner(suchPfad)) {
        try {
            pfad = SuchPfadAb(suchPfad, laufwerke.ZuNativIn(verzeichnis, QStringLiteral(".")));
        } catch (const PlatformError &) {
            // No drive to count from: the folders stay as they are written.
        }
    }
    return {ProgrammStart::SucheImPfad(befehl, pfad), false};
}
