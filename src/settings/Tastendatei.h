#pragma once

#include "platform/messages/Meldungen.h"

#include <QByteArray>
#include <QKeyCombination>
#include <QList>
#include <QString>
#include <array>
#include <optional>

struct EinstellDaten;

// The keys that start the slots from any program: Super+1 … Super+6 unless
// the user chose others, or none, in "KtFlinko-Tasten.ini" beside the
// settings file, one line per slot ("Taste1=Ctrl+Alt+1", "Taste2=" for
// none). The bar reads that file at start-up and never writes it; the
// settings file knows nothing of it.
inline const QString Tastendatei = QStringLiteral("KtFlinko-Tasten.ini");

// Super+n; n = 0 is the key that takes the keyboard to the bar.
QKeyCombination StandardTaste(int n);

struct Tastenwahl {
    // Slot n's key at n - 1; none where it has none.
    std::array<std::optional<QKeyCombination>, 6> tasten;
    // One for each line refused, or for a file that could not be read.
    QList<Meldung> meldungen;
};

// The keys a file of that text gives. Blank lines and lines that start with
// ";" or "#" say nothing. A line that names no slot or no key, or a key
// another line or Super+0 already has, is refused with a message, and its
// slot keeps its own key where that is free. A slot whose own key another
// line took has none.
Tastenwahl TastenAusText(const QByteArray &text);

// The file in the start directory, read as carefully as the settings file:
// a regular file or the user's own link to one, a few KiB at most. No file,
// the defaults without a word; one that cannot be read, the defaults and a
// message.
Tastenwahl TastenLesen(const EinstellDaten &daten);
