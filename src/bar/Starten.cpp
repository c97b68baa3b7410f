#include "bar/Starten.h"

#include "bar/HauptForm.h"
#include "platform/desktop/Desktop.h"

#include <QPointer>

void Starten(Desktop &desktop, const QString &befehl, HauptForm &form)
{
    // Before the start: the desktop may be told the window is there before
    // StartProgram returns.
    form.StartBegonnen();
    QPointer<HauptForm> ziel(&form);
    try {
        desktop.StartProgram(befehl, {form.KlickZeit(), [ziel] {
                                          if (ziel)
                                              ziel->StartBeendet();
                                      }});
    } catch (...) {
        form.StartBeendet();
        throw;
    }
}
