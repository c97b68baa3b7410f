#pragma once

#include <QString>
#include <optional>
#include <utility>

class Desktop;
class Leisten;
class QWidget;
struct DialogZustand;
struct EinstellDaten;
struct Steuerelemente;

// The position list on the open dialog.
class PositionsWahl {
public:
    PositionsWahl(const QWidget &form, Steuerelemente &c, DialogZustand &zustand, EinstellDaten &daten, Desktop &desktop,
             Leisten &leisten)
        : form_(form), c_(c), zustand_(zustand), daten_(daten), desktop_(desktop), leisten_(leisten) {}

    // On every change of the position list's text, and on each tick of the
    // open dialog: the position rule on text, the list showing what it made
    // of it; while the dialog is open the bars move at once.
    void PositionGeaendert(const QString &text);
    // The next call places the bars whatever they were placed with: the
    // screen changed, or the dialog was closed (elsewhere they are placed
    // by other hands).
    void NeuPlatzieren() { platziertMit_.reset(); }

private:
    const QWidget &form_;
    Steuerelemente &c_;
    DialogZustand &zustand_;
    EinstellDaten &daten_;
    Desktop &desktop_;
    Leisten &leisten_;
    // The position index and the task bar gap the bars were last placed
    // with, since the dialog opened and the screen last changed.
    std::optional<std::pair<QString, QString>> platziertMit_;
};
