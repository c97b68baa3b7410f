#pragma once

#include <QApplication>
#include <QWidget>

// Shows a window of ours without taking the focus from the program the user
// works in: it takes the focus only from a window of ours. Started at log-in
// or from a terminal, or called forward by a second start, the next Return
// typed in that program must not press a button of ours.
inline void OhneFokusraubZeigen(QWidget &fenster)
{
    fenster.setAttribute(Qt::WA_ShowWithoutActivating, !QApplication::activeWindow());
    fenster.show();
}
