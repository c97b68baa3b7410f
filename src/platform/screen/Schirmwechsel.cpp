/*
 * Each screen signal Qt sends becomes one Anfragen on melden_: the primary screen changing, a
 * monitor added or removed, or any monitor's geometry changing. melden_ then decides when folge
 * runs.
 */
#include "platform/screen/Schirmwechsel.h"

#include <QGuiApplication>
#include <QScreen>

Schirmwechsel::Schirmwechsel(std::function<void()> folge)
    : melden_(this, std::move(folge))
{
    if (!qGuiApp)
        return;
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this] { melden_.Anfragen(); });
    // A new monitor is watched as well before the change is reported.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *schirm) {
        Beobachten(schirm);
        melden_.Anfragen();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this] { melden_.Anfragen(); });
    for (QScreen *schirm : QGuiApplication::screens())
        Beobachten(schirm);
}

void Schirmwechsel::Beobachten(QScreen *schirm)
{
    // Any monitor: one that is not primary now may be the next.
    connect(schirm, &QScreen::geometryChanged, this, [this] { melden_.Anfragen(); });
}
