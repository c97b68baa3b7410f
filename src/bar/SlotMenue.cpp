#include "bar/SlotMenue.h"

#include "bar/HauptForm.h"
#include "bar/ProgrammAufrufen.h"
#include "bar/Starten.h"
#include "platform/desktop/Desktop.h"
#include "platform/launch/Desktopeintrag.h"
#include "platform/launch/Startziel.h"
#include "platform/messages/PlatformError.h"
#include "platform/messages/Schritte.h"
#include "settings/EinstellDaten.h"

#include <QFile>
#include <QMenu>

namespace {

// The actions of the entry slot n's program names; none for anything else.
QList<Desktopeintrag::Aktion> EintragsAktionen(const EinstellDaten &daten, const Laufwerksmodell &laufwerke, int n)
{
    try {
        const Startziel ziel = StartzielAufloesen(daten.ProgrammDatei.at(n - 1), daten.ProgrammVerzeichnis.at(n - 1),
                                                  laufwerke, qEnvironmentVariable("PATH"));
        if (ziel.eintrag)
            return Desktopeintrag::Aktionen(Desktopeintrag::Lesen(QFile::encodeName(ziel.pfad)));
    } catch (const PlatformError &) {
        // Its launch says what is wrong with it; the folder is still there.
    }
    return {};
}

void OrdnerOeffnen(const EinstellDaten &daten, Desktop &desktop, int n, HauptForm &form)
{
    const QString verzeichnis = daten.ProgrammVerzeichnis.at(n - 1);
    SchritteAusfuehren({[&] {
        Starten(form, [&](const Startanlass &anlass) { desktop.OpenFolder(verzeichnis, anlass); });
    }}, [&](const PlatformError &fehler) {
        desktop.Melden(Meldungen::OrdnerNichtOeffenbar(verzeichnis));
        desktop.Melden(Meldungen::NurFehlercode(fehler.code()));
    });
}

}

QList<Menuepunkt> SlotMenuepunkte(const EinstellDaten &daten, const Laufwerksmodell &laufwerke, int n)
{
    if (!HatProgramm(daten, n))
        return {};
    QList<Menuepunkt> punkte;
    for (const Desktopeintrag::Aktion &aktion : EintragsAktionen(daten, laufwerke, n))
        punkte.append({aktion.name, aktion.id});
    punkte.append({Meldungen::OrdnerOeffnen(), {}});
    return punkte;
}

void MenuepunktAufrufen(EinstellDaten &daten, Desktop &desktop, int n, HauptForm &form, const Menuepunkt &punkt)
{
    if (punkt.aktion.isEmpty())
        OrdnerOeffnen(daten, desktop, n, form);
    else
        ProgrammAufrufen(daten, desktop, n, form, punkt.aktion);
}

void SlotMenueZeigen(EinstellDaten &daten, Desktop &desktop, int n, HauptForm &form, const QPoint &wo)
{
    const QList<Menuepunkt> punkte = SlotMenuepunkte(daten, desktop.Drives(), n);
    if (punkte.isEmpty())
        return;
    QMenu menue(&form);
    // The click in the menu is the one a launch carries to the window
    // manager: the form takes its time as it takes its buttons'.
    menue.installEventFilter(&form);
    for (qsizetype i = 0; i < punkte.size(); ++i) {
        if (i > 0 && punkte.at(i).aktion.isEmpty())
            menue.addSeparator();
        // An '&' in an entry's name is a letter, not a shortcut.
        menue.addAction(QString(punkte.at(i).text).replace(u'&', QStringLiteral("&&")))->setData(int(i));
    }
    const QAction *gewaehlt = menue.exec(wo);
    if (gewaehlt)
        MenuepunktAufrufen(daten, desktop, n, form, punkte.at(gewaehlt->data().toInt()));
}
