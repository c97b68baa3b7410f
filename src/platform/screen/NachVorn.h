#pragma once

#include <QList>
#include <QObject>

class QWidget;

// Brings shown windows of ours in front of the others without making them
// the active window: the keys the user types go on to the program they went
// to. The raise is asked of the window manager as a pager asks
// (_NET_RESTACK_WINDOW), which most window managers answer with a restack
// only; where none runs, the windows raise themselves.
//
// Some window managers activate a raised window whatever they are asked
// (xfwm4 does). Which one does is learnt from what it did, not from its
// name: when a raise makes one of ours the active window while another
// program's was, and no key or button of the user's came in between, that
// program gets the activation back at once, and from then on our windows
// only ask for the user's attention (_NET_WM_STATE_DEMANDS_ATTENTION)
// instead of being raised.
class NachVorn : public QObject {
public:
    explicit NachVorn(QObject *parent = nullptr) : QObject(parent) {}

    // The windows in the order they are to stand, the last in front.
    void Holen(const QList<QWidget *> &fenster);

private:
    void Beobachten(const QList<QWidget *> &fenster, quint32 vorher);

    bool hebenAktiviert_ = false;
};
