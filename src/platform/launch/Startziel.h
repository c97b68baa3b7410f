#pragma once

#include <QString>

class Laufwerksmodell;

// What a slot's program names on disk: the file its launch starts, and what
// its button's tooltip tells. Both read it here, so the two never differ.
struct Startziel {
    QString pfad;          // native; "" for a command word the search path does not hold
    bool eintrag = false;  // an application entry, started as a menu starts it
};

// befehl as the launch reads it once it has entered verzeichnis (the slot's
// directory: its drive, then the directory itself, each as far as it can).
// A path maps through the drive model: absolute, drive-relative, rooted or
// relative to the directory entered, its names found as on disk; a file whose
// name ends in ".desktop" is an application entry. A bare command word is
// looked up on suchPfad ignoring case; a relative folder on it counts from the
// directory entered, where the program runs. Throws PlatformError
// KeinLaufwerk for a drive letter that names no drive, ENOENT for a path with
// a zero byte in it.
Startziel StartzielAufloesen(const QString &befehl, const QString &verzeichnis, const Laufwerksmodell &laufwerke,
                             const QString &suchPfad);
