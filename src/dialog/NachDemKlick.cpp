#include "dialog/NachDemKlick.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

class Loslassen : public QObject {
public:
    Loslassen(QObject *kontext, std::function<void()> tun) : QObject(kontext), tun_(std::move(tun))
    {
        qApp->installEventFilter(this);
    }
    ~Loslassen() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton) {
            qApp->removeEventFilter(this);
            // Queued: the release goes on to the control that was pressed.
            QMetaObject::invokeMethod(this, [this] {
                    tun_();
                    deleteLater();
                }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> tun_;
};

}

void NachDemKlick(QObject *kontext, std::function<void()> tun)
{
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        tun();
        return;
    }
    new Loslassen(kontext, std::move(tun));
}
