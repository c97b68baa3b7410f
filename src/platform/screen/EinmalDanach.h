#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>

// Runs a task once after the event at hand is handled, however often it was
// asked for meanwhile: the several signals of one screen change, or the
// several events of ours in a row that each want the bar choice, give one
// run, and it sees the state they all left. The queued run goes with the
// context object, so a task never runs after its owner has gone.
class EinmalDanach {
public:
    EinmalDanach(QObject *kontext, std::function<void()> aufgabe)
        : kontext_(kontext)
        , aufgabe_(std::move(aufgabe))
    {
    }

    void Anfragen()
    {
        if (angefragt_)
            return;
        angefragt_ = true;
        QMetaObject::invokeMethod(kontext_, [this] {
            angefragt_ = false;
            aufgabe_();
        }, Qt::QueuedConnection);
    }

private:
    QObject *kontext_;
    std::function<void()> aufgabe_;
    bool angefragt_ = false;
};
