#include "dialog/NamensEingabe.h"

#include "dialog/NamensFeld.h"
#include "dialog/Steuerelemente.h"
#include "platform/Desktop.h"
#include "settings/EinstellDaten.h"
#include "settings/Einstellungsdatei.h"

#include <QRadioButton>
#include <QTimer>

void NamensEingabe::FokusErhalten()
{
    c_.Timer1->stop();
    WarnenOhneSlot();
}

void NamensEingabe::Geklickt()
{
    WarnenOhneSlot();
}

void NamensEingabe::FokusVerloren()
{
    // A hidden dialog has no timer running.
    if (c_.Text1->window()->isVisible())
        c_.Timer1->start();
    if (const int n = c_.AusgewaehlterSlot()) {
        // Typing gives no line break, pasting can: such a name would split
        // its line of the settings file. The slot keeps its name, and the box
        // shows it again.
        const QString text = c_.Text1->text();
        if (!PasstInEineZeile(text)) {
            desktop_.Melden(Meldungen::TastennameMitZeilenumbruch());
            c_.Text1->setText(daten_.TastenName[n - 1]);
        } else {
            daten_.TastenName[n - 1] = text;
        }
        SlotBeschriften(n);
    }
}

void NamensEingabe::SlotBeschriften(int n)
{
    const QString &name = daten_.TastenName[n - 1];
    QRadioButton *option = c_.EProgramm[n - 1];
    if (option->isChecked() && (name == Einstellung::Frei || name.isEmpty())) {
        option->setText(QStringLiteral("Programm %1").arg(n));
        c_.Text1->setText(QStringLiteral("Undefiniert"));
    } else {
        option->setText(name);
    }
}

void NamensEingabe::WarnenOhneSlot()
{
    if (c_.AusgewaehlterSlot() == 0)
        desktop_.Melden(Meldungen::ErstProgrammWaehlen());
}
