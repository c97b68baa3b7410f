#pragma once

#include <QString>
#include <array>

struct EinstellDaten;

// A standard tool of the bar: the caption of its button, the command that
// caption starts, and the flag that ends the bar after it.
struct Werkzeug {
    QString beschriftung;
    QString befehl;
    QString EinstellDaten::*endFlag;
};

// Explorer, Defrag, ScanDisk: the order in which the tool buttons show them.
const std::array<Werkzeug, 3> &Werkzeuge();
