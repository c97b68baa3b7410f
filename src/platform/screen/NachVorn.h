#pragma once

#include <QObject>

class QWidget;

// Brings shown windows of ours in front of the others without making them
// the active window: the keys the user types go on to the program they went
// to. The raise is asked of the window manager as a pager asks
// (_NET_RESTACK_WINDOW), which most window managers answer with a restack
// only; where none runs, the window raises itself.
//
// Some window managers activate a raised window whatever they are asked
// (xfwm4 does). Which one does is learnt from what it did, not from its
// name: when a raise makes our window active while another program's was,
// that program gets the activation back at once, and from then on our
// windows only ask for the user's attention (_NET_WM_STATE_DEMANDS_ATTENTION)
// instead of being raised.
class NachVorn : public QObject {
public:
    explicit NachVorn(QObject *parent = nullptr) : QObject(parent) {}

    void Holen(QWidget &fenster);
    // Whether this window manager was seen to activate a raised window.
    bool HebenAktiviert() const { return hebenAktiviert_; }

private:
    void Beobachten(QWidget &fenster, quint32 vorher);

    bool hebenAktiviert_ = false;
};
