#pragma once

#include <QPushButton>

// A 3D command button: Return and Enter press it when it has the focus, as
// Space does. (Qt's buttons take Return only as a dialog's default button.)
class Befehlstaste : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
