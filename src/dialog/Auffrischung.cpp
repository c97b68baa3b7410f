#include "dialog/Auffrischung.h"

#include "bar/LeisteAuswaehlen.h"
#include "bar/Leisten.h"
#include "dialog/NamensEingabe.h"
#include "dialog/Optionen.h"
#include "dialog/Steuerelemente.h"
#include "settings/EinstellDaten.h"

#include <QApplication>
#include <QCheckBox>
#include <QWidget>

void NachVorn(QWidget &fenster)
{
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
}

void Auffrischung::Tick(const DialogStand &stand)
{
    ZusatzOptionen();
    LeistenUndDialog();
    for (int n = 1; n <= 6; ++n)
        namen_.SlotBeschriften(n);
    const HauptForm *vorher = leisten_.Benannt(daten_.LeistenNummer);
    LeisteAuswaehlen(daten_, leisten_, stand);
    if (form_.isVisible()) {
        // A bar shown just now stands in front; the open dialog belongs there.
        if (leisten_.Benannt(daten_.LeistenNummer) != vorher)
            DialogNachVorn();
        optionen_.Positionsregel();
    }
}

bool ZusatzFrei(const QString &positionsIndex)
{
    // Compared as text, as stored files have always been read: "9" or "12"
    // count as above "0", the empty text does not.
    return positionsIndex > QLatin1String("0");
}

void VerborgenAuffrischen(EinstellDaten &daten, Leisten &leisten, const DialogStand &stand)
{
    daten.ZusatzAktiv = ZusatzFrei(daten.PositionsIndex) ? Einstellung::An : Einstellung::Aus;
    leisten.SetzeBedienbar(true);
    LeisteAuswaehlen(daten, leisten, stand);
}

void Auffrischung::ZusatzOptionen()
{
    const bool zusatz = ZusatzFrei(daten_.PositionsIndex);
    for (QCheckBox *box : {c_.Zusatz1, c_.Zusatz2, c_.Zusatz3, c_.ExplorerCheck, c_.DefragCheck, c_.ScanDiskCheck})
        if (box->isEnabled() != zusatz)
            box->setEnabled(zusatz);
    daten_.ZusatzAktiv = zusatz ? Einstellung::An : Einstellung::Aus;
}

void Auffrischung::LeistenUndDialog()
{
    // While the dialog is open the bars take no clicks, and the dialog stays
    // in front of them.
    const bool offen = form_.isVisible();
    leisten_.SetzeBedienbar(!offen);
    if (offen && !form_.isActiveWindow())
        DialogNachVorn();
}

void Auffrischung::DialogNachVorn()
{
    // Only while one of our own windows has the focus (a click on a bar,
    // say): a window of another program is never covered, and the keys typed
    // into it never land in the dialog. A message box of the dialog's own
    // stays in front until it is closed.
    if (QApplication::activeWindow() && !QApplication::activeModalWidget())
        NachVorn(form_);
}
