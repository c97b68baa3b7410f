#pragma once

#include "platform/files/Dateimuster.h"
#include "platform/messages/PlatformError.h"

#include <QString>
#include <optional>

class Desktop;
struct DialogZustand;
struct EinstellDaten;
struct Steuerelemente;

// Browsing for the selected slot's program: the drive list moves the
// directory list, the directory list moves the file list and is the slot's
// directory, a file click is the slot's program.
class DateiAuswahl {
public:
    DateiAuswahl(Steuerelemente &c, DialogZustand &zustand, EinstellDaten &daten, Desktop &desktop)
        : c_(c), zustand_(zustand), daten_(daten), desktop_(desktop) {}

    // The drive list changed: the directory list follows it, or fehler says
    // why it cannot.
    void LaufwerkGeaendert(std::optional<PlatformError> &fehler);
    // The directory list changed.
    void VerzeichnisGeaendert();
    // A file chosen in the file list: the label shows it, and the answer is
    // whether it was taken.
    bool DateiGeklickt();

    // The user picked a drive / opened a folder. What the program sets goes
    // straight to the lists; what the user asks for may fail, and then the
    // user is told and the lists stay where they were.
    void LaufwerkGewaehlt(const QString &laufwerk);
    void VerzeichnisGeoeffnet(const QString &pfad);

private:
    Steuerelemente &c_;
    DialogZustand &zustand_;
    EinstellDaten &daten_;
    Desktop &desktop_;
};
