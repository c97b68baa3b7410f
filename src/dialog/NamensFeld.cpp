#include "dialog/NamensFeld.h"

#include <QFocusEvent>
#include <QMouseEvent>

NamensFeld::NamensFeld(QWidget *parent)
    : QLineEdit(parent)
{
}

void NamensFeld::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (drin_)
        return;
    drin_ = true;
    ankunftPerMaus_ = event->reason() == Qt::MouseFocusReason;
    emit FokusErhalten();
}

void NamensFeld::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    drin_ = false;
    ankunftPerMaus_ = false;
    emit FokusVerloren();
}

void NamensFeld::mousePressEvent(QMouseEvent *event)
{
    klickLaeuft_ = !ankunftPerMaus_ && event->button() == Qt::LeftButton;
    ankunftPerMaus_ = false;
    QLineEdit::mousePressEvent(event);
}

void NamensFeld::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    const bool klick = klickLaeuft_ && rect().contains(event->position().toPoint());
    klickLaeuft_ = false;
    if (klick)
        emit Geklickt();
}
