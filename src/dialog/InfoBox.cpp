#include "dialog/InfoBox.h"

#include "dialog/Steuerelemente.h"
#include "platform/Desktop.h"
#include "settings/EinstellDaten.h"

#include <QPushButton>

void InfoZeigen(Steuerelemente &c, EinstellDaten &daten, Desktop &desktop)
{
    const Meldung info1 = Meldungen::Info1(), info2 = Meldungen::Info2();
    daten.InfoText1 = info1.text;
    daten.InfoText2 = info2.text;
    desktop.Melden(info1);
    desktop.Melden(info2);
    c.TasteUebernahme->setFocus(Qt::OtherFocusReason);
}
