#include "bar/LeistenPositionieren.h"

#include "bar/Leisten.h"
#include "platform/Desktop.h"
#include "platform/PlatformError.h"
#include "settings/EinstellDaten.h"

double AlsZahl(const QString &text)
{
    bool ok = false;
    const double zahl = text.trimmed().toDouble(&ok);
    if (!ok)
        throw PlatformError(Fehlercode::KeineZahl, text);
    return zahl;
}

std::optional<QPointF> Platzierung(const QString &positionsIndex, const QString &taskleistenAbstand,
                                   double sw, double sh, double w, double h)
{
    const double mitteLeft = (sw - w) / 2, rechts = sw - w, unten = sh - h;
    const QString &p = positionsIndex;
    if (p == QLatin1String("0") || p == QLatin1String("1")) return QPointF(mitteLeft, 0);
    if (p == QLatin1String("2")) return QPointF(0, 0);
    if (p == QLatin1String("3")) return QPointF(rechts, 0);
    if (p == QLatin1String("4")) return QPointF(0, unten);
    if (p == QLatin1String("5")) return QPointF(rechts, unten);
    if (p == QLatin1String("6")) return QPointF(0, unten - AlsZahl(taskleistenAbstand));
    if (p == QLatin1String("7")) return QPointF(rechts, unten - AlsZahl(taskleistenAbstand));
    if (p == QLatin1String("8")) return QPointF(mitteLeft, (sh - h) / 2);
    return std::nullopt;
}

void LeistenPositionieren(const EinstellDaten &daten, const Leisten &leisten, Desktop &desktop)
{
    const double sw = desktop.ScreenWidth(), sh = desktop.ScreenHeight();
    // Work out all five before moving any, so a failure leaves every form where it was.
    std::array<QPointF, 5> ziele;
    for (int k = 1; k <= 5; ++k) {
        const HauptForm &f = leisten.Form(k);
        const auto ziel = Platzierung(daten.PositionsIndex, daten.TaskleistenAbstand, sw, sh, f.Breite(), f.Hoehe());
        if (!ziel)
            return;
        ziele[k - 1] = *ziel;
    }
    for (int k = 1; k <= 5; ++k)
        leisten.Form(k).SetzePosition(ziele[k - 1].y(), ziele[k - 1].x());
}
