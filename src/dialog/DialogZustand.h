#pragma once

#include "bar/LeistenwahlSicht.h"
#include "platform/messages/Meldungen.h"

#include <QString>
#include <array>
#include <optional>

struct EinstellDaten;

// What the settings dialog shows, as plain data. It exists from the load at
// start-up on, long before the window and its controls are built at the first
// opening; the rules below work on it alone, and the window, once built, shows
// it and writes the user's input back into it.
struct DialogZustand {
    // The slot whose option is on; 0 while none is.
    int Slot = 0;
    // The captions of the six options.
    std::array<QString, 6> Optionen{};
    // The eight option boxes, in the order of Optionsboxen(): Flipper, the
    // three tools, the four ends.
    std::array<bool, 8> Boxen{};
    // Whether the position lets the user tick the tool and tool-end boxes.
    bool ZusatzFrei = false;
    // The file type boxes EEXE, ECOM and EBAT.
    std::array<bool, 3> Typen{true, false, false};
    // The position list's text.
    QString Position;
    // The drive list's drive, as its entry reads ("C:", "D: [usb]"). It need
    // not be the folder's: a slot whose folder has gone leaves the drive list
    // on the slot's drive and the directory list on C:\.
    QString Laufwerk;
    // The folder the directory and file lists stand on, "C:\Tools". Empty
    // while the lists stand nowhere.
    QString Verzeichnis;
    // The name box and the label above it.
    QString Name = QStringLiteral("Undefiniert");
    QString Label = QStringLiteral("Wählen Sie ein Programm aus, auf die sich die Einstellungen beziehen!");

    DialogZustand();

    // The file list's pattern, from the type boxes.
    QString Muster() const;
    // What the bar selection reads of the dialog.
    LeistenwahlSicht SichtFuerLeistenwahl() const;
};

// The position list's entries: 0 "Topleiste" to 8 "Mitte".
QString Positionsname(int i);
// The position a text names: a whole entry, or the empty text for
// "Topleiste"; nothing for any other text.
std::optional<int> Positionsnummer(const QString &text);

// The load step on the state: the boxes whose flag is exactly "1" are
// switched on, disabled ones too; none is switched off.
void ZustandLaden(DialogZustand &z, EinstellDaten &daten);

// A complete position name becomes PositionsIndex, and the empty text becomes
// "Topleiste"; anything else changes nothing. Whether the text names a
// position.
bool Positionsregel(DialogZustand &z, EinstellDaten &daten);

// The refresh tick's rules: which boxes the position frees (and ZusatzAktiv
// with it), and the six captions.
void ZustandAuffrischen(DialogZustand &z, EinstellDaten &daten);

// The caption of option n: its slot's name, or "Programm n" with
// "Undefiniert" in the name box while the selected slot has no name.
void SlotBeschriften(DialogZustand &z, const EinstellDaten &daten, int n);

// Option n switched on: its slot's program and name come into the label and
// the name box.
void SlotWaehlen(DialogZustand &z, const EinstellDaten &daten, int n);

// The name box left: the selected slot takes its text, as the settings file
// will hold it: a character its code page cannot hold becomes "?" at once,
// in the box and on the option too, and the user is told which. A text with
// a line break would split its line of the file: the slot keeps its name and
// the box shows it again. The answer is what the user is to be told.
std::optional<Meldung> NameUebernehmen(DialogZustand &z, EinstellDaten &daten);

// Option box i switched on or off by the user: the box and its flag.
void OptionSetzen(DialogZustand &z, EinstellDaten &daten, std::size_t i, bool an);
