#pragma once

#include "platform/launch/Startnachricht.h"

#include <QByteArray>
#include <QList>

// Listens on the X display as a window manager or a task bar does for the
// launch feedback's messages: the client messages of types
// _NET_STARTUP_INFO_BEGIN and _NET_STARTUP_INFO sent to the root window,
// put together per sending window up to their zero byte. Its own
// connection, so it sees exactly what went over the wire.
class Startlauscher {
public:
    struct Empfangen {
        QByteArray text;  // as sent, quoting and all
    };

    Startlauscher();
    ~Startlauscher();
    Startlauscher(const Startlauscher &) = delete;
    Startlauscher &operator=(const Startlauscher &) = delete;
    bool ok() const { return anzeige_ != nullptr; }

    // Every message complete so far, in order; reads what has arrived.
    const QList<Empfangen> &nachrichten();
    // Waits up to ms for what is sent; returns as soon as a message is
    // complete, so that the time of its arrival can be taken.
    void warte(int ms);
    // The X server's time now: a property written and its notice read back.
    unsigned long serverzeit();

private:
    void lesen();

    void *anzeige_ = nullptr;
    unsigned long fenster_ = 0;
    unsigned long beginn_ = 0, weiter_ = 0, zeitAtom_ = 0, serverzeit_ = 0;
    Startnachricht::Zusammensetzer zusammen_;
    QList<Empfangen> nachrichten_;
};

// The pointer's shape as the X server shows it now (XFixes): its name where
// the cursor theme gave one, and its serial, which tells one cursor from
// another where there is no name.
struct Zeigerform {
    QByteArray name;
    unsigned long serie = 0;
    bool operator==(const Zeigerform &) const = default;
};
Zeigerform aktuellerZeiger();
