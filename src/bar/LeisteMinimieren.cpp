#include "bar/LeisteMinimieren.h"

#include "bar/HauptForm.h"

void LeisteMinimieren(HauptForm &F)
{
    // Only the state: showMinimized() would also show a form that is hidden.
    F.setWindowState(F.windowState() | Qt::WindowMinimized);
}
