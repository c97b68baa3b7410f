#include "bar/LeisteMinimieren.h"

#include "bar/HauptForm.h"

void LeisteMinimieren(HauptForm &form)
{
    // Only the state: showMinimized() would also show a form that is hidden.
    form.setWindowState(form.windowState() | Qt::WindowMinimized);
}
