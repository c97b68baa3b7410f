#include "platform/drives/Laufwerke.h"

#include "platform/drives/Mounttabelle.h"
#include "platform/files/GleicheNamen.h"
#include "platform/messages/PlatformError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr QChar kDosTrenner = u'\\';

// D: to Z: — DOS has no letter after Z, so further mounts get none.
constexpr int kMaxZusatzLaufwerke = 'Z' - 'D' + 1;

// Is pfad the root itself or below it (both clean, absolute)? Whole components
// are compared, so "/media/usb2" does not lie on "/media/usb". rest receives
// the native part below the root, "" for the root itself.
bool LiegtUnter(const QString &wurzel, const QString &pfad, QString &rest)
{
    if (wurzel == u"/") {
        if (!pfad.startsWith(u'/'))
            return false;
        rest = pfad.mid(1);
        return true;
    }
    if (pfad == wurzel) {
        rest.clear();
        return true;
    }
    if (pfad.size() > wurzel.size() && pfad.startsWith(wurzel) && pfad.at(wurzel.size()) == u'/') {
        rest = pfad.mid(wurzel.size() + 1);
        return true;
    }
    return false;
}

struct Fundstelle {
    Laufwerk laufwerk;
    QString rest;  // native, below the root
};

// The drive whose root is the longest prefix of the native path.
std::optional<Fundstelle> DraufLiegend(const QList<Laufwerk> &liste, const QString &nativPfad)
{
    const QString pfad = QDir::cleanPath(nativPfad);
    std::optional<Fundstelle> beste;
    qsizetype besteLaenge = -1;
    for (const Laufwerk &l : liste) {
        const QString wurzel = QDir::cleanPath(l.wurzel);
        QString rest;
        if (LiegtUnter(wurzel, pfad, rest) && wurzel.size() > besteLaenge) {
            besteLaenge = wurzel.size();
            beste = Fundstelle{l, rest};
        }
    }
    return beste;
}

std::optional<Laufwerk> Suche(const QList<Laufwerk> &liste, QChar buchstabe)
{
    const QChar gross = buchstabe.toUpper();
    for (const Laufwerk &l : liste) {
        if (l.buchstabe.toUpper() == gross)
            return l;
    }
    return std::nullopt;
}

// A DOS path taken apart: the drive it is on and its components below that
// drive's root, with "." and ".." already applied.
struct Zerlegt {
    QChar laufwerk;
    QStringList teile;
};

Zerlegt Zerlege(const QString &dosPfad, QChar aktuell, const QHash<QChar, QString> &verzeichnisse)
{
    QString pfad = dosPfad;
    pfad.replace(u'/', kDosTrenner);

    Zerlegt z{aktuell, {}};
    if (pfad.size() >= 2 && pfad.at(1) == u':') {
        z.laufwerk = pfad.at(0).toUpper();
        pfad.remove(0, 2);
    }

    QStringList roh;
    if (!pfad.startsWith(kDosTrenner))
        roh = verzeichnisse.value(z.laufwerk).split(kDosTrenner, Qt::SkipEmptyParts);
    roh += pfad.split(kDosTrenner, Qt::SkipEmptyParts);

    for (const QString &teil : std::as_const(roh)) {
        if (teil == u".")
            continue;
        if (teil == u"..") {
            // Like DOS: ".." at the root stays at the root.
            if (!z.teile.isEmpty())
                z.teile.removeLast();
            continue;
        }
        z.teile << teil;
    }
    return z;
}

QString Verbinde(const QString &wurzel, const QStringList &teile)
{
    const QString basis = QDir::cleanPath(wurzel);
    if (teile.isEmpty())
        return basis;
    return (basis == u"/" ? QString() : basis) + u'/' + teile.join(u'/');
}

// lstat rather than stat: an entry that is a dangling symlink still has
// exactly this name and must win over a case-insensitive look-alike.
bool EintragDa(const QString &pfad)
{
    // A name with a NUL in it (a settings line may hold one) cannot be on
    // disk; the system call would only see the part before it.
    if (pfad.contains(QChar(0)))
        return false;
    struct stat st;
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0;
}

// Maps each component to the name on disk. Listing a directory is the
// expensive part, so it only happens when the exact name is not there.
QStringList Aufloesen(const QString &wurzel, const QStringList &teile)
{
    QStringList namen;
    namen.reserve(teile.size());
    QString verzeichnis = QDir::cleanPath(wurzel);
    bool gefunden = true;
    for (const QString &teil : teile) {
        // Below a component that is not there nothing can be found either.
        if (!gefunden) {
            namen << teil;
            continue;
        }
        const QString exakt = Verbinde(verzeichnis, {teil});
        if (EintragDa(exakt)) {
            namen << teil;
            verzeichnis = exakt;
            continue;
        }

        // Ties go to the first name in sorted order.
        const QStringList gleiche = GleicheNamen(verzeichnis, teil);
        if (gleiche.isEmpty()) {
            gefunden = false;
            namen << teil;
        } else {
            namen << gleiche.first();
            verzeichnis = Verbinde(verzeichnis, {gleiche.first()});
        }
    }
    return namen;
}

QString Anzeige(QChar buchstabe, const QString &unterWurzel)
{
    return QString(buchstabe) + u':' + kDosTrenner + unterWurzel;
}

}  // namespace

Laufwerke::Laufwerke(Quelle quelle, const QString &nativesVerzeichnis)
    : quelle_(std::move(quelle))
{
    const QList<Laufwerk> liste = quelle_();
    if (const auto f = DraufLiegend(liste, nativesVerzeichnis)) {
        aktuell_ = f->laufwerk.buchstabe.toUpper();
        verzeichnisse_[aktuell_] = QString(f->rest).replace(u'/', kDosTrenner);
    } else {
        // A working directory on no drive: start at the root of the first one.
        aktuell_ = liste.isEmpty() ? QChar(u'C') : liste.first().buchstabe.toUpper();
    }
}

QStringList Laufwerke::ZusatzMountpunkte(const QByteArray &mountTabelle)
{
    if (mountTabelle.isEmpty())
        return {};
    QByteArray text = mountTabelle;
    std::FILE *tabelle = ::fmemopen(text.data(), size_t(text.size()), "r");
    if (!tabelle)
        return {};
    const QStringList punkte = Mounttabelle::Mountpunkte(tabelle);
    std::fclose(tabelle);
    return punkte;
}

Laufwerke::Quelle Laufwerke::StabileBuchstaben(std::function<QStringList()> mountpunkte)
{
    // Mount point -> letter, for as long as it is mounted, and the list last
    // made of it. Shared by every copy of the source, so the one drive list
    // of the run keeps its letters.
    struct Stand {
        QMap<QString, QChar> vergeben;
        QStringList punkte;
        QList<Laufwerk> liste;  // empty until the first look; it always holds C: after
    };
    auto stand = std::make_shared<Stand>();
    return [mountpunkte = std::move(mountpunkte), stand] {
        QStringList punkte = mountpunkte();
        // The same mounts give the same drives: nothing to hand out.
        if (!stand->liste.isEmpty() && punkte == stand->punkte)
            return stand->liste;
        QMap<QString, QChar> &vergeben = stand->vergeben;
        // A mount that is gone gives its letter back.
        for (auto it = vergeben.begin(); it != vergeben.end();)
            it = punkte.contains(it.key()) ? std::next(it) : vergeben.erase(it);
        // A new mount takes the first free letter, in sorted order: at the
        // first look that is D:, E:, ... by name, as before; later a stick
        // plugged in never moves a drive the user already has.
        for (const QString &punkt : std::as_const(punkte)) {
            if (vergeben.contains(punkt))
                continue;
            const QList<QChar> belegt = vergeben.values();
            for (char16_t b = u'D'; b < u'D' + kMaxZusatzLaufwerke; ++b) {
                if (!belegt.contains(QChar(b))) {
                    vergeben.insert(punkt, QChar(b));
                    break;
                }
            }
        }
        QList<Laufwerk> liste;
        for (auto it = vergeben.cbegin(); it != vergeben.cend(); ++it)
            liste << Laufwerk{it.value(), it.key(), QFileInfo(it.key()).fileName()};
        std::sort(liste.begin(), liste.end(), [](const Laufwerk &a, const Laufwerk &b) { return a.buchstabe < b.buchstabe; });
        liste.prepend(Laufwerk{QChar(u'C'), QStringLiteral("/"), QString()});
        stand->punkte = std::move(punkte);
        stand->liste = liste;
        return liste;
    };
}

Laufwerke::Quelle Laufwerke::SystemQuelle()
{
    // One table for the source and all its copies.
    auto tabelle = std::make_shared<Mounttabelle>();
    return StabileBuchstaben([tabelle] { return tabelle->Mountpunkte(); });
}

QList<Laufwerk> Laufwerke::Liste() const
{
    return quelle_();
}

QChar Laufwerke::AktuellesLaufwerk() const
{
    return aktuell_;
}

QString Laufwerke::AktuellesVerzeichnis() const
{
    // No look at the disk: a directory removed behind our back is still where
    // the user "is", exactly as DOS reports it.
    return Anzeige(aktuell_, verzeichnisse_.value(aktuell_));
}

QString Laufwerke::AktuellesVerzeichnis(QChar buchstabe) const
{
    const Laufwerk l = Finde(buchstabe);
    const QChar b = l.buchstabe.toUpper();
    return Anzeige(b, verzeichnisse_.value(b));
}

void Laufwerke::WechsleLaufwerk(const QString &text)
{
    if (text.isEmpty())
        throw PlatformError(Fehlercode::KeinLaufwerk, text);
    aktuell_ = Finde(text.at(0)).buchstabe.toUpper();
}

std::pair<QChar, QStringList> Laufwerke::Pruefe(const QString &dosPfad) const
{
    const Zerlegt z = Zerlege(dosPfad, aktuell_, verzeichnisse_);
    const Laufwerk l = Finde(z.laufwerk);
    const QStringList namen = Aufloesen(l.wurzel, z.teile);
    const QString nativ = Verbinde(l.wurzel, namen);

    if (nativ.contains(QChar(0)))
        throw PlatformError(ENOENT, dosPfad);
    struct stat st;
    if (::stat(QFile::encodeName(nativ).constData(), &st) != 0)
        throw PlatformError(errno, dosPfad);
    if (!S_ISDIR(st.st_mode))
        throw PlatformError(ENOTDIR, dosPfad);
    return {l.buchstabe.toUpper(), namen};
}

void Laufwerke::WechsleVerzeichnis(const QString &dosPfad)
{
    const auto [buchstabe, namen] = Pruefe(dosPfad);
    verzeichnisse_[buchstabe] = namen.join(kDosTrenner);
}

QString Laufwerke::Verzeichnis(const QString &dosPfad) const
{
    const auto [buchstabe, namen] = Pruefe(dosPfad);
    return Anzeige(buchstabe, namen.join(kDosTrenner));
}

QString Laufwerke::LesbaresVerzeichnis(const QString &dosPfad) const
{
    const QString nativ = ZuNativ(dosPfad);
    // Listing needs more than entering.
    if (::access(QFile::encodeName(nativ).constData(), R_OK | X_OK) != 0)
        ThrowErrno(dosPfad);
    return nativ;
}

QString Laufwerke::ZuNativ(const QString &dosPfad) const
{
    const Zerlegt z = Zerlege(dosPfad, aktuell_, verzeichnisse_);
    // A drive that is not ready still maps; opening the result then fails
    // with the errno the caller reports anyway.
    const auto l = Suche(quelle_(), z.laufwerk);
    if (!l)
        throw PlatformError(Fehlercode::KeinLaufwerk, dosPfad);
    return Verbinde(l->wurzel, Aufloesen(l->wurzel, z.teile));
}

QString Laufwerke::ZuNativIn(const QString &verzeichnis, const QString &dosPfad) const
{
    // The launch's two changes, made on a copy: each drive's current
    // directory is part of what a relative path reads.
    Laufwerke eingetreten(*this);
    try {
        eingetreten.WechsleLaufwerk(verzeichnis.left(1));
    } catch (const PlatformError &) {
    }
    try {
        eingetreten.WechsleVerzeichnis(verzeichnis);
    } catch (const PlatformError &) {
    }
    return eingetreten.ZuNativ(dosPfad);
}

QString Laufwerke::ZuDos(const QString &nativPfad) const
{
    const auto f = DraufLiegend(quelle_(), nativPfad);
    // Only possible with a drive list that has no "/"; the system's always has.
    if (!f)
        throw PlatformError(Fehlercode::KeinLaufwerk, nativPfad);
    return Anzeige(f->laufwerk.buchstabe.toUpper(), QString(f->rest).replace(u'/', kDosTrenner));
}

Laufwerk Laufwerke::Finde(QChar buchstabe) const
{
    const auto l = Suche(quelle_(), buchstabe);
    if (!l)
        throw PlatformError(Fehlercode::KeinLaufwerk, QString(buchstabe) + u':');
    if (!QFileInfo(l->wurzel).isDir())
        throw PlatformError(Fehlercode::LaufwerkNichtBereit, QString(buchstabe) + u':');
    return *l;
}
