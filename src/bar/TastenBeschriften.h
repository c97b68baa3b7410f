#pragma once

struct EinstellDaten;
class Leisten;

// Captions the bar form named by LeistenNummer: the slot names on Programm1 …
// 6, the chosen tools on its tool buttons, always in the order Explorer,
// Defrag, ScanDisk. The tool names keep their value between calls.
void TastenBeschriften(EinstellDaten &daten, Leisten &leisten);
