#pragma once

#include <QLabel>
#include <QMouseEvent>

// A label that reports a click, as the dialog's path label needs.
class KlickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void Geklickt();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            emit Geklickt();
    }
};
