#pragma once

#include <QPointF>
#include <QString>
#include <optional>

struct EinstellDaten;
class Leisten;
class Desktop;

// Top (y) and Left (x) in twips of a form of w x h twips at the position
// PositionsIndex names on a screen of sw x sh twips; nullopt for a text that
// names no position. Halves are kept. Throws PlatformError KeineZahl when the
// task bar gap is needed and is not a number.
std::optional<QPointF> Platzierung(const QString &positionsIndex, const QString &taskleistenAbstand,
                                   double sw, double sh, double w, double h);

// Places all five bar forms by PositionsIndex. A failure moves no form.
void LeistenPositionieren(const EinstellDaten &daten, const Leisten &leisten, Desktop &desktop);

// A setting read as a number, as the placement and the start-up read them.
double AlsZahl(const QString &text);
