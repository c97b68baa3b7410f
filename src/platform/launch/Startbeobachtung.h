#pragma once

#include "platform/launch/Startnachricht.h"

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QSet>
#include <QTimer>
#include <functional>
#include <memory>
#include <sys/types.h>
#include <vector>

class Startmeldung;

// Follows each program the bar started until its first window is on the
// screen: a new top-level window whose _NET_WM_PID is the child's. Then, or
// once the program ends its start-up sequence itself, it tells the bar
// (fertig), and ends a sequence the program left open. It tells the bar at
// the latest after 10 s, and ends a sequence at the latest after 15 s.
//
// Driven by X events: only while a start is followed does it watch the
// root window for new windows (and their maps and pids) and for the
// sequences' messages, and only then does its timer run. What other clients
// send is bounded (Startnachricht::Zusammensetzer) and let go when the watch
// ends. Without an X11
// connection there is nothing to watch: the bar is told at once.
class Startbeobachtung : public QAbstractNativeEventFilter {
public:
    Startbeobachtung();
    ~Startbeobachtung() override;

    // Before the program starts, so that none of its windows goes unseen.
    void Vorbereiten();
    // The start failed: nothing new to follow.
    void Abbrechen();
    // The program started as pid, with its sequence where it has one.
    void Verfolgen(pid_t pid, std::unique_ptr<Startmeldung> meldung, std::function<void()> fertig);

    bool nativeEventFilter(const QByteArray &typ, void *nachricht, qintptr *ergebnis) override;

    // The bytes of messages begun and not yet ended that are held now.
    qsizetype Gehalten() const { return zusammensetzer_.Gehalten(); }

private:
    struct Start;
    struct X11;

    void Beginnen();
    void Aufhoeren();
    void NeuesFenster(quint32 fenster);
    void FensterPruefen(quint32 fenster);
    void NachrichtGelesen(const QByteArray &text);
    // Ends the starts whose time is up, and sets the timer for the next.
    void Fristen();
    // Tells the bar, ends an open sequence, drops the start.
    void Abschliessen(std::size_t i);

    std::unique_ptr<X11> x_;
    std::vector<Start> starts_;
    QSet<quint32> fenster_;  // new top-level windows of others, watched
    Startnachricht::Zusammensetzer zusammensetzer_;
    QTimer uhr_;
    bool aktiv_ = false;
};
