#include "platform/files/Ordnerinhalt.h"

#include "platform/files/Ausfuehrbar.h"
#include "platform/files/Kleinschrift.h"
#include "platform/files/Ordnerstrom.h"
#include "platform/messages/PlatformError.h"

#include <QFile>
#include <QScopeGuard>
#include <algorithm>
#include <cstdint>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Eintragsart { Ordner, Datei, Nichts };

Eintragsart EintragsartVon(int dfd, const dirent &e)
{
    switch (e.d_type) {
    case DT_DIR: return Eintragsart::Ordner;
    case DT_REG: return Eintragsart::Datei;
    case DT_LNK:
    case DT_UNKNOWN: {
        // Follows a link: a link to a folder is a folder to open.
        struct stat st;
        if (::fstatat(dfd, e.d_name, &st, 0) != 0)
            return Eintragsart::Nichts;
        if (S_ISDIR(st.st_mode)) return Eintragsart::Ordner;
        if (S_ISREG(st.st_mode)) return Eintragsart::Datei;
        return Eintragsart::Nichts;
    }
    default: return Eintragsart::Nichts;
    }
}

char16_t Gefaltet(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128)
        return char16_t(AsciiKlein(char(u)));
    return c.toCaseFolded().unicode();
}

// A name as the sort sees it: its bytes, folded to small letters once, for a
// plain ASCII name; the UTF-16 text, decoded once, for any other. Small and
// plain to copy, as the sort moves it about a couple of million times.
struct SortName {
    // The first 16 folded bytes of an ASCII name, big-endian, zero-padded:
    // most comparisons end on these two numbers. A name has no zero byte, so
    // the padding puts a name before every longer one that it begins.
    std::uint64_t vorn;
    std::uint64_t danach;
    const char *bytes;
    const char *gefaltet;  // ASCII names only
    qsizetype laenge;      // in UTF-16 units
    const QString *text;   // nullptr for ASCII
};

bool IstAscii(const char *name, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        if (static_cast<unsigned char>(name[i]) >= 0x80)
            return false;
    return true;
}

char16_t Einheit(const SortName &x, qsizetype i)
{
    return x.text ? x.text->at(i).unicode() : char16_t(static_cast<unsigned char>(x.bytes[i]));
}

// The order of both lists: ignoring case (each UTF-16 unit case-folded),
// then the shorter name first, then names equal but for case by their exact
// text, so the order is the same on every read. Two ASCII names, by far the
// most, are compared on their folded bytes alone.
bool ListenReihenfolge(const SortName &a, const SortName &b)
{
    const qsizetype n = std::min(a.laenge, b.laenge);
    if (!a.text && !b.text) {
        if (a.vorn != b.vorn)
            return a.vorn < b.vorn;
        if (a.danach != b.danach)
            return a.danach < b.danach;
        if (const int c = std::memcmp(a.gefaltet, b.gefaltet, size_t(n)))
            return c < 0;
        if (a.laenge != b.laenge)
            return a.laenge < b.laenge;
        return std::memcmp(a.bytes, b.bytes, size_t(n)) < 0;
    }
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = Gefaltet(QChar(Einheit(a, i))), y = Gefaltet(QChar(Einheit(b, i)));
        if (x != y)
            return x < y;
    }
    if (a.laenge != b.laenge)
        return a.laenge < b.laenge;
    for (qsizetype i = 0; i < n; ++i)
        if (Einheit(a, i) != Einheit(b, i))
            return Einheit(a, i) < Einheit(b, i);
    return false;
}

// Puts names, each followed by a zero byte where it is kept, in the lists'
// order.
void Sortieren(std::vector<QByteArrayView> &liste)
{
    qsizetype summe = 0;
    for (const QByteArrayView name : liste)
        summe += name.size();
    // The folded ASCII names end to end: one allocation for all of them.
    QByteArray gefaltet(summe, Qt::Uninitialized);
    char *frei = gefaltet.data();
    std::vector<SortName> namen;
    namen.reserve(liste.size());
    std::vector<QString> texte;
    std::vector<qsizetype> textVon;  // index into texte, per name in namen
    for (const QByteArrayView name : liste) {
        const char *bytes = name.data();
        const qsizetype n = name.size();
        if (IstAscii(bytes, n)) {
            char *klein = frei;
            frei += n;
            for (qsizetype i = 0; i < n; ++i)
                klein[i] = AsciiKlein(bytes[i]);
            std::uint64_t schluessel[2] = {0, 0};
            for (qsizetype i = 0; i < std::min<qsizetype>(n, 16); ++i)
                schluessel[i / 8] |= std::uint64_t(static_cast<unsigned char>(klein[i])) << (56 - 8 * (i % 8));
            namen.push_back({schluessel[0], schluessel[1], bytes, klein, n, nullptr});
        } else {
            texte.push_back(QFile::decodeName(name.toByteArray()));
            textVon.push_back(qsizetype(namen.size()));
            namen.push_back({0, 0, bytes, nullptr, texte.back().size(), nullptr});
        }
    }
    // Only now, with texte at its final size, are pointers into it stable.
    for (std::size_t i = 0; i < textVon.size(); ++i)
        namen[std::size_t(textVon[i])].text = &texte[i];
    std::sort(namen.begin(), namen.end(), [](const SortName &a, const SortName &b) { return ListenReihenfolge(a, b); });
    liste.clear();
    for (const SortName &name : namen)
        liste.emplace_back(name.bytes, name.text ? qsizetype(std::strlen(name.bytes)) : name.laenge);
}

}

Ordnerinhalt Ordnerinhalt::Lesen(const QString &nativPfad)
{
    const Ordnerstrom strom = OrdnerOeffnen(QFile::encodeName(nativPfad));
    if (!strom.get())
        ThrowErrno(nativPfad);
    const int dfd = ::dirfd(strom.get());

    Ordnerinhalt inhalt;
    inhalt.nativPfad_ = QFile::encodeName(nativPfad);
    // The folders' names as bytes, like the files', for the one sort.
    QByteArray ordnernamen;
    std::vector<qsizetype> ordnerAnfaenge;
    for (;;) {
        // readdir tells the end from an error only by errno, which a failed
        // look-up of the entry before may have set.
        errno = 0;
        const dirent *e = ::readdir(strom.get());
        if (!e) {
            if (errno != 0)
                ThrowErrno(nativPfad);
            break;
        }
        // ".", ".." and the hidden entries.
        if (e->d_name[0] == '.')
            continue;
        switch (EintragsartVon(dfd, *e)) {
        case Eintragsart::Ordner:
            ordnerAnfaenge.push_back(ordnernamen.size());
            ordnernamen.append(e->d_name, qsizetype(std::strlen(e->d_name)) + 1);
            break;
        case Eintragsart::Datei:
            inhalt.anfaenge_.push_back(inhalt.dateinamen_.size());
            inhalt.dateinamen_.append(e->d_name, qsizetype(std::strlen(e->d_name)) + 1);
            break;
        case Eintragsart::Nichts:
            break;
        }
    }
    std::vector<QByteArrayView> ordner;
    ordner.reserve(ordnerAnfaenge.size());
    for (const qsizetype anfang : ordnerAnfaenge)
        ordner.emplace_back(ordnernamen.constData() + anfang);
    Sortieren(ordner);
    inhalt.ordner_.reserve(qsizetype(ordner.size()));
    for (const QByteArrayView name : ordner)
        inhalt.ordner_ << QFile::decodeName(name.toByteArray());
    return inhalt;
}

namespace {

// The folder's descriptor before the first name asks for it; -1 after an
// open that failed.
constexpr int kNichtGeoeffnet = -2;

}

bool Ordnerinhalt::DateiAusfuehrbar(std::size_t datei, int &ordner) const
{
    if (ausfuehrbar_.empty())
        ausfuehrbar_.assign(anfaenge_.size(), -1);
    if (ausfuehrbar_[datei] < 0) {
        // Opened at the first name that needs it, once; a folder gone since
        // the read offers none of its files as programs.
        if (ordner == kNichtGeoeffnet)
            ordner = ::open(nativPfad_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ausfuehrbar_[datei] = ordner >= 0 && Ausfuehrbar::DarfAusfuehren(ordner, dateinamen_.constData() + anfaenge_[datei]);
    }
    return ausfuehrbar_[datei] == 1;
}

bool Ordnerinhalt::Angeboten(const QByteArray &nativPfad, const Dateimuster &muster)
{
    const qsizetype schnitt = nativPfad.lastIndexOf('/');
    const QByteArray name = nativPfad.mid(schnitt + 1);
    if (name.isEmpty() || name.startsWith('.'))
        return false;
    struct stat st;
    if (::stat(nativPfad.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return muster.Passt(name) || (muster.NimmtAusfuehrbare() && Ausfuehrbar::DarfAusfuehren(AT_FDCWD, nativPfad.constData()));
}

std::vector<QByteArrayView> Ordnerinhalt::Dateinamen(const Dateimuster &muster) const
{
    int ordner = kNichtGeoeffnet;
    const auto schliessen = qScopeGuard([&] {
        if (ordner >= 0)
            ::close(ordner);
    });
    const char *basis = dateinamen_.constData();
    std::vector<QByteArrayView> liste;
    liste.reserve(anfaenge_.size());
    for (std::size_t datei = 0; datei < anfaenge_.size(); ++datei) {
        const QByteArrayView name(basis + anfaenge_[datei]);
        if (muster.Passt(name) || (muster.NimmtAusfuehrbare() && DateiAusfuehrbar(datei, ordner)))
            liste.push_back(name);
    }
    Sortieren(liste);
    return liste;
}
