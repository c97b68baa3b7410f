#include "platform/screen/FensterErneuerung.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

namespace {

// The X window that stands for the widget now; 0 while it has none. Not
// QWidget::internalWinId(): that keeps the first window the widget had, and
// Qt's X11 back end makes a window anew, destroying the old one itself, when
// a flag that X11 takes only at creation changes; it does so for every
// tooltip at its first show, as it makes tooltips stay on top. Taken for a
// window destroyed from outside, a tooltip would come back at once, to be
// made anew and destroyed again, over and over while it is to show.
quint32 NativesFenster(const QWidget *widget)
{
    // Asked only where a platform window exists: winId() would make one.
    const QWindow *fenster = widget->windowHandle();
    return fenster && fenster->handle() ? quint32(fenster->winId()) : 0;
}

void Erneuern(QWidget *widget)
{
    const bool sichtbar = widget->isVisible();
    // Qt lets go of the dead window and, shown again, makes a new one.
    widget->windowHandle()->destroy();
    if (!sichtbar)
        return;
    // Qt counts the widget neither shown nor hidden now. Hidden, not by
    // hide(): that would end a message box's exec() as if the user had
    // closed it.
    widget->setAttribute(Qt::WA_WState_Hidden);
    widget->show();
}

}

bool FensterErneuerung::nativeEventFilter(const QByteArray &typ, void *nachricht, qintptr *)
{
    if (typ != "xcb_generic_event_t")
        return false;
    const auto *ereignis = static_cast<const xcb_generic_event_t *>(nachricht);
    const int art = ereignis->response_type & 0x7f;
    if (art == 0)
        return zerstoert_.contains(reinterpret_cast<const xcb_generic_error_t *>(ereignis)->resource_id);
    if (art != XCB_DESTROY_NOTIFY)
        return false;
    const xcb_window_t fenster = reinterpret_cast<const xcb_destroy_notify_event_t *>(ereignis)->window;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (NativesFenster(widget) != fenster)
            continue;
        zerstoert_.insert(fenster);
        // After Qt has seen the event through.
        QTimer::singleShot(0, widget, [ziel = QPointer<QWidget>(widget)] {
            if (ziel)
                Erneuern(ziel);
        });
    }
    return false;
}
