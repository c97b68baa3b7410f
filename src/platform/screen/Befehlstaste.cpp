#include "platform/screen/Befehlstaste.h"

#include <QKeyEvent>

void Befehlstaste::keyPressEvent(QKeyEvent *event)
{
    const bool eingabe = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool ohneZusatz = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!eingabe || !ohneZusatz) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // A held key starts a program once, not once per repeat.
    if (!event->isAutoRepeat())
        click();
    event->accept();
}
