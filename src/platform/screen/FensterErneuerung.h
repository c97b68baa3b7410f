#pragma once

#include <QAbstractNativeEventFilter>
#include <QSet>

// A window of ours that another program destroyed (xdotool windowclose, a
// tool that "kills" windows) is not noticed by Qt: its widget stays visible
// with no window on the screen, a bar no one can reach or quit, or a dialog
// that keeps the bars disabled for good. Each such window comes back at
// once, where it was, in the state it had.
//
// Watches the X11 events; on any other platform it does nothing.
class FensterErneuerung : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &typ, void *nachricht, qintptr *ergebnis) override;

private:
    // Windows that are gone: Qt's own last requests on them fail, as expected.
    QSet<quint32> zerstoert_;
};
