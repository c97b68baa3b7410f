#include "bar/LeistenPositionieren.h"

#include "bar/Leisten.h"
#include "platform/desktop/Desktop.h"
#include "platform/messages/PlatformError.h"
#include "settings/EinstellDaten.h"

#include <algorithm>
#include <cmath>

double AlsZahl(const QString &text)
{
    bool ok = false;
    const double zahl = text.trimmed().toDouble(&ok);
    if (!ok)
        throw PlatformError(Fehlercode::KeineZahl, text);
    return zahl;
}

namespace {

// The task bar gap. "nan" reads as a number but is none; a gap too large
// for any screen ("1e400" reads as infinity) is cut by the screen below.
double Abstand(const QString &text)
{
    const double abstand = AlsZahl(text);
    if (std::isnan(abstand))
        throw PlatformError(Fehlercode::KeineZahl, text);
    return abstand;
}

// An offset from the screen's edge that keeps a length wholly in the room
// the screen has; a length that does not fit starts at the edge.
double Eingepasst(double versatz, double laenge, double platz)
{
    return platz > laenge ? std::clamp(versatz, 0.0, platz - laenge) : 0.0;
}

}

std::optional<QPointF> Platzierung(const QString &positionsIndex, const QString &taskleistenAbstand,
                                   const QRectF &bildschirm, double w, double h)
{
    const double sw = bildschirm.width(), sh = bildschirm.height();
    const double mitteLeft = (sw - w) / 2, rechts = sw - w, unten = sh - h;
    const QString &p = positionsIndex;
    std::optional<QPointF> ziel;
    if (p == QLatin1String("0") || p == QLatin1String("1")) ziel = QPointF(mitteLeft, 0);
    else if (p == QLatin1String("2")) ziel = QPointF(0, 0);
    else if (p == QLatin1String("3")) ziel = QPointF(rechts, 0);
    else if (p == QLatin1String("4")) ziel = QPointF(0, unten);
    else if (p == QLatin1String("5")) ziel = QPointF(rechts, unten);
    else if (p == QLatin1String("6")) ziel = QPointF(0, unten - Abstand(taskleistenAbstand));
    else if (p == QLatin1String("7")) ziel = QPointF(rechts, unten - Abstand(taskleistenAbstand));
    else if (p == QLatin1String("8")) ziel = QPointF(mitteLeft, (sh - h) / 2);
    if (!ziel)
        return std::nullopt;
    return QPointF(bildschirm.left() + Eingepasst(ziel->x(), w, sw), bildschirm.top() + Eingepasst(ziel->y(), h, sh));
}

void LeistenPositionieren(const EinstellDaten &daten, Leisten &leisten, Desktop &desktop)
{
    const QRectF bildschirm(desktop.ScreenLeft(), desktop.ScreenTop(), desktop.ScreenWidth(), desktop.ScreenHeight());
    // Work out all five before moving any, so a failure leaves every form where it was.
    std::array<QPointF, 5> ziele;
    for (int k = 1; k <= 5; ++k) {
        const auto ziel = Platzierung(daten.PositionsIndex, daten.TaskleistenAbstand, bildschirm,
                                      HauptForm::Breite(k), HauptForm::Hoehe(k));
        if (!ziel)
            return;
        ziele[k - 1] = *ziel;
    }
    for (int k = 1; k <= 5; ++k)
        leisten.SetzePosition(k, ziele[k - 1].y(), ziele[k - 1].x());
}
