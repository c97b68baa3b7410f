#pragma once

#include "platform/screen/EinmalDanach.h"

#include <QObject>
#include <functional>

class QScreen;

// Hears from Qt when the screen changes while the program runs: the primary
// screen's size or place, a monitor added or removed, another one made
// primary. What follows runs once for each such change, however many of
// Qt's signals it takes, once Qt has seen it through. Only Qt's signals wake
// it: nothing is polled.
class Schirmwechsel : public QObject {
    Q_OBJECT
public:
    // folge: what runs for each change; not empty.
    explicit Schirmwechsel(std::function<void()> folge);

private:
    void Beobachten(QScreen *schirm);

    // A monitor unplugged comes as several signals, and with the first of
    // them Qt may not have settled on the new primary screen yet.
    EinmalDanach melden_;
};
