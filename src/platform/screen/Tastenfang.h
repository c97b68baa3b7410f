#pragma once

#include "platform/screen/EinmalDanach.h"

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QKeyCombination>
#include <QObject>
#include <QSet>
#include <QVector>
#include <utility>

// Keys that reach the bar whatever program is active: grabbed on the X
// server's root window, each with every combination of the lock keys
// (CapsLock, NumLock, ScrollLock), since the server matches a grab's
// modifiers exactly and a plain grab would miss every press with NumLock on.
// A key is held in all its variants or in none, and a key another program
// holds stays that program's (asked for once more a second later, for two
// programs that start together). Grabbed again when the keyboard's mapping
// changes. Without an X server it holds nothing.
class Tastenfang : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    Tastenfang();
    ~Tastenfang() override;

    // The keys to hold, each with its number for Gedrueckt; replaces what
    // was held before.
    void Fangen(const QVector<std::pair<int, QKeyCombination>> &tasten);
    // Whether key nummer is held now.
    bool Haelt(int nummer) const;

    bool nativeEventFilter(const QByteArray &typ, void *nachricht, qintptr *ergebnis) override;

signals:
    // Key nummer was pressed, at the X server's time zeit. Sent once the
    // event at hand is done, once per press: a key held down repeats nothing.
    void Gedrueckt(int nummer, quint32 zeit);
    // The keys held are others than before (after a mapping change).
    void Geaendert();

private:
    struct Griff {
        int nummer;
        quint8 tastencode;
        quint16 modifikatoren;
    };
    void Ergreifen();
    void Loslassen();

    QVector<std::pair<int, QKeyCombination>> gewuenscht_;
    QVector<Griff> griffe_;
    // The modifiers a press is compared by: the lock keys are not among them.
    quint16 vergleich_ = 0;
    // Keys down now, and when each went up last.
    QSet<quint8> unten_;
    QHash<quint8, quint32> losgelassen_;
    int xkbEreignis_ = -1;
    // Whether the keys another program held have been asked for once more.
    bool nochmal_ = false;
    EinmalDanach neuGreifen_{this, [this] { Ergreifen(); }};
};
