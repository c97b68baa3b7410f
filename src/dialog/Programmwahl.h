#pragma once

#include "platform/messages/PlatformError.h"

#include <QString>
#include <optional>

class Desktop;
struct DialogZustand;
struct EinstellDaten;
struct Steuerelemente;

// Choosing the selected slot's program: the slot's option, the drive, the
// directory and the file list. The lists only show what stands in the
// dialog's state and tell what the user picks; every pick comes here, which
// changes the state and the settings and moves the lists.
//
// A change of drive or directory raises what follows from it before the
// step that made it goes on: a new drive moves the directory list to that
// drive's current directory, a new directory moves the file list there and
// is the selected slot's directory at once.
class Programmwahl {
public:
    Programmwahl(Steuerelemente &c, DialogZustand &zustand, EinstellDaten &daten, Desktop &desktop)
        : c_(c), zustand_(zustand), daten_(daten), desktop_(desktop) {}

    // The lists' first stand, when the window is built: the drive list on
    // the current drive, the directory list on the state's folder, or on the
    // current directory without one. A folder that has gone meanwhile leaves
    // them empty until the user picks a drive.
    void ListenAufstellen();

    // The drive that the first character of text names, and the directory
    // list on its current directory. The same drive again changes nothing.
    // A letter that names no drive, or a drive whose directory cannot be
    // shown (not ready), is the answer, and the lists stay where they were.
    std::optional<PlatformError> LaufwerkSetzen(const QString &text);
    // A full path ("C:\Tools"), or a drive's text ("D:", "D: [usb]") for that
    // drive's current directory. The folder shown already changes nothing.
    // A folder that is missing, not ready or cannot be read, or a text that
    // is no full path, is the answer, and the lists stay where they were.
    std::optional<PlatformError> VerzeichnisSetzen(const QString &text);

    // Slot n's option switched on: its program and name into the label and
    // the name box, its directory into the lists. Only the option that is on
    // acts; nothing is reported, and a slot whose folder has gone starts over
    // at C:\.
    void SlotZeigen(int n);

    // The user picked a drive / opened a folder: a failure is told, and the
    // lists stay where they were.
    void LaufwerkGewaehlt(const QString &laufwerk);
    void VerzeichnisGeoeffnet(const QString &pfad);
    // The user chose a file: it becomes the label's text and the selected
    // slot's program, or is refused with a message. The answer is whether it
    // was taken.
    bool DateiUebernehmen();

private:
    Steuerelemente &c_;
    DialogZustand &zustand_;
    EinstellDaten &daten_;
    Desktop &desktop_;
};
