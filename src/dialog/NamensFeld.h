#pragma once

#include <QLineEdit>

// The name box, with the three events the dialog handles: the focus
// arriving, a click, and the focus leaving for another control.
//
// Only moves between the dialog's own controls count. A message box opened
// over the dialog, or another window, takes the keyboard away for a while;
// when it comes back the box is where the user left it, and nothing runs,
// so a warning shown on arrival cannot bring itself back.
class NamensFeld : public QLineEdit {
    Q_OBJECT
public:
    explicit NamensFeld(QWidget *parent);

signals:
    void FokusErhalten();
    void Geklickt();
    // Runs before the click on the control the focus went to.
    void FokusVerloren();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool drin_ = false;
    // The mouse press that brought the focus is the arrival, not a click.
    bool ankunftPerMaus_ = false;
    bool klickLaeuft_ = false;
};
