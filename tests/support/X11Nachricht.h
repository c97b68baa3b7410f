#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace X11 {

// Asks the window to close as a window manager does (WM_DELETE_WINDOW):
// Alt+F4, the task bar's "close".
bool schliessenAnfordern(const QString &fenster);

// The one X screen split into monitors with xrandr, the primary named with a
// "*" before its name; put back as it was when the object goes. It keeps a
// connection to the X server open, so that the server does not reset (and
// forget the monitors) when its last other client leaves.
class Monitore {
public:
    // Each entry "name:x,y,breite,hoehe" in pixels.
    explicit Monitore(const QStringList &monitore);
    ~Monitore();
    Monitore(const Monitore &) = delete;
    Monitore &operator=(const Monitore &) = delete;
    bool ok() const { return ok_; }
    // Replaces the monitors.
    bool setze(const QStringList &monitore);
    // Removes one of them, as when it is unplugged.
    bool entferne(const QString &name);

private:
    void loeschen();

    void *anzeige_ = nullptr;
    QStringList namen_;
    bool ok_ = false;
};

// The only monitor gone, as when a laptop's lid closes or its dock is
// unplugged: the output off and the screen smaller, no monitor left.
// zurueck() brings it back as it was, as does the object's end. Keeps a
// connection open, as Monitore does.
class MonitorWeg {
public:
    MonitorWeg();
    ~MonitorWeg();
    MonitorWeg(const MonitorWeg &) = delete;
    MonitorWeg &operator=(const MonitorWeg &) = delete;
    bool ok() const { return ok_; }
    bool zurueck();

private:
    void *anzeige_ = nullptr;
    QString ausgang_;
    QString modus_;
    QSize groesse_;
    bool ok_ = false;
    bool weg_ = false;
};

// The screen's output set to a smaller mode of its own, as when a laptop
// leaves its dock; put back as it was when the object goes. Keeps a
// connection open, as Monitore does.
class Modus {
public:
    explicit Modus(const QSize &groesse);
    ~Modus();
    Modus(const Modus &) = delete;
    Modus &operator=(const Modus &) = delete;
    bool ok() const { return ok_; }

private:
    void *anzeige_ = nullptr;
    QString ausgang_;
    QString vorher_;
    QString name_;
    bool ok_ = false;
};

}
