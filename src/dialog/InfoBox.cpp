#include "dialog/InfoBox.h"

#include "dialog/Steuerelemente.h"
#include "platform/Desktop.h"
#include "settings/EinstellDaten.h"

#include <QPushButton>
#include <QStringList>

QString InfoText1()
{
    return QStringList{
        QStringLiteral("Kt-Flinko V1.0 (32bit-Version) für Windows 95 startet biszu 6 verschiedene Programme per Tastendruck "
                       "plus 3 Standard-Programme von Windows 95 (Explorer, Defrag und ScanDisk)!"),
        QStringLiteral("Dieses Programm, Kt-Flinko, ist in den Versionen 32bit sowie 16bit für Windows 3.1 oder höher, "
                       "beim Programm-Autor erhältlich."),
        QStringLiteral("Falls Ihnen das Programm mißfallen sollte, deinstallieren Sie es. Bei Problemen hilft Ihnen der "
                       "Programm-Autor gerne weiter, falls es daran scheitern sollte."),
        QStringLiteral("Kt-Flinko ist Shareware von KT-Software: Sie dürfen es frei weitergeben, solange Sie nichts daran ändern."),
        QStringLiteral("Wie Sie den Programm-Autor erreichen, lesen Sie im nächsten Fenster."),
    }.join(u'\n');
}

QString InfoText2()
{
    return QStringList{
        QStringLiteral("So erreichen Sie KT-Software:"),
        QStringLiteral("Karl Tüftler, Programm-Autor"),
        QString(),
        QStringLiteral("Telefon: 01234 / 56 78 90   Fax: 01234 / 56 78 91"),
        QString(),
        QStringLiteral("E-Mail: karl.tueftler@kt-software.example"),
        QString(),
        QStringLiteral("CompuServe: 71234,567"),
        QStringLiteral("T-Online: KT-Software"),
        QStringLiteral("AOL: KTSoftware"),
        QStringLiteral("Post: KT-Software, Karl Tüftler, Musterweg 12, 12345 Beispielstadt"),
        QString(),
        QStringLiteral("Anregungen und Fehlermeldungen sind jederzeit willkommen."),
        QString(),
        QStringLiteral("Viel Spaß mit Kt-Flinko!"),
        QString(),
        QStringLiteral("Die Benutzung des Programmes ist immer auf eigene Gefahr ohne irgendwelche Schadensansprüche bei "
                       "Datenverlust oder sonstiger Schäden!"),
    }.join(u'\n');
}

void InfoZeigen(Steuerelemente &c, EinstellDaten &daten, Desktop &desktop)
{
    daten.InfoText1 = InfoText1();
    daten.InfoText2 = InfoText2();
    desktop.ShowMessage(daten.InfoText1, Symbol::Keins);
    desktop.ShowMessage(daten.InfoText2, Symbol::Keins);
    c.TasteUebernahme->setFocus(Qt::OtherFocusReason);
}
