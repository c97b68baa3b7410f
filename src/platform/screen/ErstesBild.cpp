/*
 * Runs a task once after the program's first paint. NachDemErstenBild installs a Wache, a child of
 * the context, as an event filter on the whole application. At the first Paint event the Wache
 * removes itself, queues the task on the context with a zero timer, and deletes itself later.
 */
#include "platform/screen/ErstesBild.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {

// Watches every event of the program until the first drawing, then goes.
class Wache : public QObject {
public:
    Wache(QObject *kontext, std::function<void()> aufgabe)
        : kontext_(kontext)
        , aufgabe_(std::move(aufgabe))
    {
    }

    bool eventFilter(QObject *objekt, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !fertig_) {
            fertig_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
            // After this drawing and the frame it belongs to.
            if (kontext_)
                QTimer::singleShot(0, kontext_, std::move(aufgabe_));
            deleteLater();
        }
        // The base result lets the paint and every other event reach their widget unchanged.
        return QObject::eventFilter(objekt, event);
    }

private:
    // A QPointer, so a context gone before the first paint gets no task.
    QPointer<QObject> kontext_;
    std::function<void()> aufgabe_;
    bool fertig_ = false;
};

}

void NachDemErstenBild(QObject *kontext, std::function<void()> aufgabe)
{
    auto *wache = new Wache(kontext, std::move(aufgabe));
    wache->setParent(kontext);
    QCoreApplication::instance()->installEventFilter(wache);
}
