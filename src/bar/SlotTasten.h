#pragma once

#include "platform/screen/Tastenfang.h"

#include <QObject>
#include <QString>
#include <array>
#include <optional>

class Desktop;
class Leisten;
struct EinstellDaten;

// The slots' keys, from any program: Super+1 … Super+6 (or the key file's
// choice) bring the slot's program back where it runs and otherwise do what a
// click on the slot's button of the visible bar does; with Shift they start
// it in any case, as the click does. Super+0 takes the keyboard to the bar. Only keys no other program holds:
// a key another program has grabbed stays that program's, without a word,
// and its slot shows no key.
class SlotTasten : public QObject {
    Q_OBJECT
public:
    SlotTasten(Leisten &leisten, const EinstellDaten &daten, Desktop &desktop);

    // Reads the key file, tells the user of lines it refuses, and takes the
    // keys: once the bar is on the screen, so the start-up waits for none of
    // it. Nothing in a session whose keys the X server does not see.
    void Einrichten();

    // " (Super+1)" where the bar holds slot n's key, else "".
    QString Hinweis(int n) const;

private:
    // Key nummer does on the bar the user sees what a click there would.
    void LeisteBedienen(int nummer, quint32 zeit);
    // The keys held have changed: the slots' descriptions follow.
    void HinweiseErneuern();

    Leisten &leisten_;
    const EinstellDaten &daten_;
    Desktop &desktop_;
    std::array<std::optional<QKeyCombination>, 6> tasten_{};
    Tastenfang fang_;
};
