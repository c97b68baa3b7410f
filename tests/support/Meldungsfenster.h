#pragma once

#include "platform/messages/Symbol.h"

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTimer>

// The message boxes a user sees, answered as a user answers them: while one
// of these lives, each modal message box that comes up is read (title, text,
// icon) and closed with its OK button.
class Meldungsfenster {
public:
    struct Gesehen {
        QString titel;
        QString text;
        QMessageBox::Icon symbol;
    };

    Meldungsfenster();
    Meldungsfenster(const Meldungsfenster &) = delete;
    Meldungsfenster &operator=(const Meldungsfenster &) = delete;

    QList<Gesehen> gesehen;

private:
    void beantworten();

    QTimer takt_;
};

// Shows a message as the real desktop of the program does, in a modal box;
// for FakeDesktop::beiMeldung, so that a test sees the box the user sees.
void echteMeldungZeigen(const QString &text, Symbol symbol);
