#include "EreignisZaehler.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

namespace {
bool zaehlt(QEvent::Type t)
{
    switch (t) {
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::LayoutRequest:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::EnabledChange:
    case QEvent::WindowActivate:
        return true;
    default:
        return false;
    }
}
}

EreignisZaehler::EreignisZaehler()
{
    QCoreApplication::instance()->installEventFilter(this);
}

EreignisZaehler::~EreignisZaehler()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

int EreignisZaehler::summe() const
{
    int s = 0;
    for (int n : zaehler_)
        s += n;
    return s;
}

QString EreignisZaehler::bericht() const
{
    QStringList teile;
    for (auto it = zaehler_.begin(); it != zaehler_.end(); ++it)
        teile << QStringLiteral("event %1: %2").arg(it.key()).arg(it.value());
    return teile.join(QStringLiteral(", "));
}

bool EreignisZaehler::eventFilter(QObject *ziel, QEvent *ereignis)
{
    if (ziel->isWidgetType() && zaehlt(ereignis->type()))
        ++zaehler_[ereignis->type()];
    return false;
}
