#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>

// Counts, application-wide, the events that mean work on the screen: paint
// requests and paints, moves, resizes, relayouts, shows and hides. A refresh
// in which nothing changed must cause none of them.
class EreignisZaehler : public QObject {
public:
    EreignisZaehler();
    ~EreignisZaehler() override;

    int anzahl(QEvent::Type typ) const { return zaehler_.value(typ); }
    int summe() const;
    QString bericht() const;  // for failure messages
    void zuruecksetzen() { zaehler_.clear(); }

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override;

private:
    QHash<int, int> zaehler_;
};
