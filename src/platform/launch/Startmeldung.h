#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

// One launch's start-up sequence, the desktop's launch feedback on X11: its
// "new:" message tells the window manager and task bars that a program is
// coming (a busy pointer, a task bar entry), its id goes to the program, and
// the program's window, or its "remove:" message, ends it.
//
// Sent on the toolkit's own X connection.
class Startmeldung {
public:
    struct Angaben {
        QString name;          // NAME: what the desktop shows while it waits
        QString programm;      // BIN: the program's file name
        QString symbol;        // ICON, "" for none
        QString fensterklasse; // WMCLASS, "" for none
        quint32 zeit = 0;      // TIMESTAMP: the X server time of the click
    };

    // Sends the sequence's "new:" message; nullptr where there is no X11
    // display.
    static std::unique_ptr<Startmeldung> Beginnen(const Angaben &angaben);
    // A startup id unique on the display, with the click's time at its end,
    // where window managers look for it: "ktflinko/<programm>/<pid>-<n>_TIME<zeit>"
    // for a sequence, "ktflinko-<pid>-<n>_TIME<zeit>" without a program, for
    // an id that only carries the time. In <programm> every byte but
    // [A-Za-z0-9._-] becomes '_'.
    static QByteArray NeueId(const QByteArray &programm, quint32 zeit);
    Startmeldung(const Startmeldung &) = delete;
    Startmeldung &operator=(const Startmeldung &) = delete;

    // The sequence's id, for the program's DESKTOP_STARTUP_ID.
    QByteArray Id() const { return id_; }
    // Sends "remove:", once.
    void Beenden();
    // The program itself has sent "remove:": nothing more is sent.
    void VomProgrammBeendet() { offen_ = false; }
    bool Offen() const { return offen_; }

private:
    explicit Startmeldung(const QByteArray &id) : id_(id) {}

    QByteArray id_;
    bool offen_ = true;
};
