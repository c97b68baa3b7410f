#include "platform/screen/Schirmwechsel.h"

#include <QGuiApplication>
#include <QScreen>

Schirmwechsel::Schirmwechsel(std::function<void()> folge)
    : folge_(std::move(folge))
{
    if (!qGuiApp)
        return;
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &Schirmwechsel::Melden);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *schirm) {
        Beobachten(schirm);
        Melden();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &Schirmwechsel::Melden);
    for (QScreen *schirm : QGuiApplication::screens())
        Beobachten(schirm);
}

void Schirmwechsel::Beobachten(QScreen *schirm)
{
    // Any monitor: one that is not primary now may be the next.
    connect(schirm, &QScreen::geometryChanged, this, &Schirmwechsel::Melden);
}

void Schirmwechsel::Melden()
{
    // A monitor unplugged comes as several signals, and with the first of
    // them Qt may not have settled on the new primary screen yet.
    if (angestossen_)
        return;
    angestossen_ = true;
    QMetaObject::invokeMethod(this, [this] {
        angestossen_ = false;
        if (folge_)
            folge_();
    }, Qt::QueuedConnection);
}
