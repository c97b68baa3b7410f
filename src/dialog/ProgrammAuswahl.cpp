#include "dialog/ProgrammAuswahl.h"

#include "dialog/KlickLabel.h"
#include "dialog/LaufwerkListe.h"
#include "dialog/NamensFeld.h"
#include "dialog/Steuerelemente.h"
#include "dialog/VerzeichnisListe.h"
#include "platform/PlatformError.h"
#include "settings/EinstellDaten.h"

#include <QRadioButton>

void ProgrammAuswahl::Geklickt(int n)
{
    if (!c_.EProgramm[n - 1]->isChecked())
        return;
    c_.Label1->setText(daten_.ProgrammDatei[n - 1]);
    c_.Text1->setText(daten_.TastenName[n - 1]);

    // Taken now: the list changes below already store a directory for slot n.
    const QString verzeichnis = daten_.ProgrammVerzeichnis[n - 1];
    daten_.PfadOk = Einstellung::An;
    try {
        c_.Laufwerk->SetzeLaufwerk(verzeichnis.left(1));
    } catch (const PlatformError &) {
        daten_.PfadOk = Einstellung::Aus;
    }
    try {
        c_.Directory->SetzePfad(verzeichnis);
    } catch (const PlatformError &) {
        daten_.PfadOk = Einstellung::Aus;
    }
    // Nothing is reported: a slot whose folder has gone starts over at C:\.
    if (daten_.PfadOk != Einstellung::An) {
        try {
            c_.Directory->SetzePfad(QStringLiteral("C:\\"));
        } catch (const PlatformError &) {
            daten_.PfadOk = Einstellung::Aus;
        }
    }
}
