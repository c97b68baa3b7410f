/*
 * Writes, reads and reassembles the launch feedback's texts. Zusammensetzer keeps each window's
 * open text in offen_, its begin order in reihe_ and a running cost in gehalten_. Teil adds to all
 * three and Entfernen removes from all three, so they must always change together.
 */
#include "platform/launch/Startnachricht.h"

#include <algorithm>
#include <cstring>

namespace {
// What keeping a text costs besides its bytes: its entries in the hash and
// the order, the array's header, the allocator's own.
constexpr qsizetype kJeText = 128;
}

namespace Startnachricht {

QByteArray Schreiben(const QByteArray &art, const Werte &werte)
{
    QByteArray text = art + ':';
    for (const auto &[schluessel, wert] : werte) {
        text += ' ' + schluessel + '=';
        // Desktops' readers end a bare value at any white space, a tab or a
        // line break as well as a blank: the rest would be read as a key of
        // its own.
        const bool quoten = std::any_of(wert.cbegin(), wert.cend(), [](char z) {
            const auto u = static_cast<unsigned char>(z);
            // Control bytes below 0x20 and DEL force quotes; a value such as abc is written bare.
            return u == ' ' || u == '"' || u == '\\' || u < 0x20 || u == 0x7f;
        });
        if (quoten)
            text += '"';
        for (const char z : wert) {
            // Escaping happens whether or not the value is quoted, so Lesen's backslash rule reads
            // every value back unchanged.
            if (z == '"' || z == '\\')
                text += '\\';
            text += z;
        }
        if (quoten)
            text += '"';
    }
    return text;
}

std::optional<Nachricht> Lesen(const QByteArray &text)
{
    const qsizetype doppelpunkt = text.indexOf(':');
    // A missing ':' gives -1 and a leading one gives 0; both mean there is no kind.
    if (doppelpunkt <= 0)
        return std::nullopt;
    Nachricht nachricht;
    nachricht.art = text.left(doppelpunkt);
    qsizetype i = doppelpunkt + 1;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && text.at(i) == ' ')
            ++i;
        if (i == n)
            break;
        const qsizetype gleich = text.indexOf('=', i);
        if (gleich < 0)
            return std::nullopt;
        const QByteArray schluessel = text.mid(i, gleich - i);
        // The key runs from the first non-blank to the '=', so in "new: a b=c" it would be "a b"
        // and the text is refused.
        if (schluessel.isEmpty() || schluessel.contains(' '))
            return std::nullopt;
        i = gleich + 1;
        QByteArray wert;
        bool inAnfuehrung = false;
        for (; i < n; ++i) {
            const char z = text.at(i);
            if (z == '\\' && i + 1 < n) {
                wert += text.at(++i);
            } else if (z == '"') {
                // Quotes only switch the mode and are dropped, so ID=x"a b"y reads as xa by.
                inAnfuehrung = !inAnfuehrung;
            } else if (z == ' ' && !inAnfuehrung) {
                break;
            } else {
                wert += z;
            }
        }
        if (inAnfuehrung)
            return std::nullopt;
        // A repeated key keeps its last value.
        nachricht.werte.insert(schluessel, wert);
    }
    return nachricht;
}

std::optional<QByteArray> Zusammensetzer::Teil(quint32 fenster, bool beginn, const char *daten)
{
    auto it = offen_.find(fenster);
    if (beginn) {
        // A new beginning from the same window drops whatever that window had begun.
        if (it != offen_.end())
            Entfernen(it);
        it = offen_.insert(fenster, {QByteArray(), ++folge_});
        reihe_.emplace(folge_, fenster);
        gehalten_ += kJeText;
    } else if (it == offen_.end()) {
        return std::nullopt;  // the middle of a text whose beginning was missed
    }
    // daten must hold 20 readable bytes; only the part before a zero byte is kept.
    const void *ende = std::memchr(daten, '\0', 20);
    QByteArray &text = it->text;
    // Capacity, not size, is counted: it is taken off before the append and added back after,
    // since the append may grow it.
    gehalten_ -= text.capacity();
    text.append(daten, ende ? static_cast<const char *>(ende) - daten : 20);
    gehalten_ += text.capacity();
    if (ende) {
        const QByteArray fertig = text;
        Entfernen(it);
        return fertig;
    }
    if (text.size() > GrenzeNachricht)
        Entfernen(it);
    while (gehalten_ > GrenzeGesamt)
        Entfernen(offen_.find(reihe_.begin()->second));
    return std::nullopt;
}

void Zusammensetzer::Entfernen(QHash<quint32, Offen>::iterator it)
{
    gehalten_ -= it->text.capacity() + kJeText;
    reihe_.erase(it->folge);
    offen_.erase(it);
}

void Zusammensetzer::Leeren()
{
    offen_.clear();
    reihe_.clear();
    gehalten_ = 0;
}

}
