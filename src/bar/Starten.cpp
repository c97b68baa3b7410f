#include "bar/Starten.h"

#include "bar/HauptForm.h"
#include "platform/desktop/Desktop.h"

#include <QPointer>

void Starten(HauptForm &form, const std::function<void(const Startanlass &)> &start)
{
    // Before the start: the desktop may be told the window is there before
    // the start returns.
    form.StartBegonnen();
    QPointer<HauptForm> ziel(&form);
    try {
        start({form.KlickZeit(), [ziel] {
                   if (ziel)
                       ziel->StartBeendet();
               }});
    } catch (...) {
        form.StartBeendet();
        throw;
    }
}

void Starten(Desktop &desktop, const QString &befehl, HauptForm &form)
{
    Starten(form, [&](const Startanlass &anlass) { desktop.StartProgram(befehl, anlass); });
}
