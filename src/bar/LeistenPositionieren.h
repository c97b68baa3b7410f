#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

struct EinstellDaten;
class Leisten;
class Desktop;

// Top (y) and Left (x) in twips of a form of w x h twips at the position
// PositionsIndex names on the screen (its place on the desktop and its size,
// twips); nullopt for a text that names no position. Halves are kept. The
// form always lands wholly on the screen: a task bar gap that would push it
// off is cut to what fits, and a form larger than the screen stands at its
// top left corner. Throws PlatformError KeineZahl when the task bar gap is
// needed and is not a number.
std::optional<QPointF> Platzierung(const QString &positionsIndex, const QString &taskleistenAbstand,
                                   const QRectF &bildschirm, double w, double h);

// Places all five bar forms by PositionsIndex. A failure moves no form.
void LeistenPositionieren(const EinstellDaten &daten, Leisten &leisten, Desktop &desktop);

// A setting read as a number, as the placement and the start-up read them.
double AlsZahl(const QString &text);
