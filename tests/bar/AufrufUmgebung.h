#pragma once

#include "FakeDesktop.h"
#include "TestVerzeichnis.h"

#include "bar/Leisten.h"
#include "platform/messages/Symbol.h"
#include "settings/EinstellDaten.h"

#include <QObject>
#include <QStringList>

// Launches against the fake desktop. C: is a temp folder holding "Prog", D: a
// second one holding "Werk"; the current directory starts at C:'s root. The
// settings hold the defaults. Every bar form that gets minimised is written
// into the desktop's protocol, so one list shows messages, minimise, drive,
// directory, start and end in the order they happened.
class AufrufUmgebung : public QObject {
public:
    AufrufUmgebung();

    TestVerzeichnis c;
    TestVerzeichnis d;
    FakeDesktop desktop;
    EinstellDaten daten;
    Leisten leisten;

    // The protocol line of a message box.
    static QString meldung(Symbol symbol, const QString &text);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
};
