#pragma once

#include <QString>

// What the bar choice sees of the settings dialog, taken at one moment: the
// tool and end check boxes and the text of the position list. The dialog
// fills it from its state; the bar never sees the dialog's widgets.
struct LeistenwahlSicht {
    bool Zusatz1 = false;
    bool Zusatz2 = false;
    bool Zusatz3 = false;
    bool EndCheck = false;
    bool ExplorerCheck = false;
    bool DefragCheck = false;
    bool ScanDiskCheck = false;
    QString Combo1;
};
