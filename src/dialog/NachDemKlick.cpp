#include "dialog/NachDemKlick.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

class Loslassen : public QObject {
public:
    explicit Loslassen(std::function<void()> tun) : tun_(std::move(tun)) {}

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

void NachDemKlick(std::function<void()> tun)
{
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        tun();
        return;
    }
    qApp->installEventFilter(new Loslassen(std::move(tun)));
}
