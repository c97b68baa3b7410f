#include "dialog/SteuerelementeAnlegen.h"

#include "dialog/DateiListe.h"
#include "dialog/GanzeFlaeche.h"
#include "dialog/KlickLabel.h"
#include "dialog/LaufwerkListe.h"
#include "dialog/NamensFeld.h"
#include "dialog/Optionsboxen.h"
#include "dialog/PositionsListe.h"
#include "dialog/VerzeichnisListe.h"
#include "platform/screen/Aussehen.h"
#include "platform/screen/Befehlstaste.h"
#include "platform/screen/Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

const QColor kHellgelb(255, 255, 192);
const QColor kHellgruen(192, 255, 192);
const QColor kHelltuerkis(192, 255, 255);
const QColor kDunkelrot(192, 0, 0);
const QColor kHellrot(255, 192, 192);
const QColor kHellgrau(224, 224, 224);
const QColor kHellblau(192, 192, 255);

template <typename W>
W *Anlegen(W *w, const char *name, double links, double oben, double breite, double hoehe)
{
    w->setObjectName(QString::fromUtf8(name));
    w->setGeometry(Aussehen::Rechteck(links, oben, breite, hoehe));
    return w;
}

QCheckBox *Box(QWidget *form, const char *name, const QString &text, double links, double oben, double breite, double hoehe,
               bool an = false, bool frei = true)
{
    auto *box = Anlegen(new GanzeFlaeche<QCheckBox>(text, form), name, links, oben, breite, hoehe);
    box->setChecked(an);
    box->setEnabled(frei);
    return box;
}

QPushButton *Taste(QWidget *form, const char *name, const QString &text, double links, double oben, double breite, double hoehe)
{
    auto *taste = Anlegen(new Befehlstaste(text, form), name, links, oben, breite, hoehe);
    // Enter in the name box must not press a button behind the user's back.
    taste->setAutoDefault(false);
    return taste;
}

// A line across the form from (links, y) to (rechts, y), dicke pixels thick and
// centred on y.
QFrame *Linie(QWidget *form, const char *name, double links, double rechts, double y, int dicke, const QColor &farbe)
{
    auto *linie = new QFrame(form);
    linie->setObjectName(QString::fromUtf8(name));
    linie->setFrameShape(QFrame::NoFrame);
    const int x0 = Twips::ZuPixel(links), x1 = Twips::ZuPixel(rechts);
    linie->setGeometry(x0, Twips::ZuPixel(y) - dicke / 2, x1 - x0, dicke);
    Aussehen::Hintergrund(linie, farbe);
    return linie;
}

QLabel *Feld(QLabel *label, const QColor &farbe)
{
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    Aussehen::FesteFarben(label, farbe);
    return label;
}

}

Steuerelemente SteuerelementeAnlegen(QWidget *form, const Laufwerksmodell &laufwerke)
{
    Steuerelemente c{};
    c.TasteUebernahme = Taste(form, "TasteUebernahme", QStringLiteral("Zurück zu KT-Flinko"), 4230, 4500, 2175, 285);

    c.Laufwerk = Anlegen(new LaufwerkListe(laufwerke, form), "Laufwerk", 1530, 90, 2625, 315);
    Aussehen::FesteFarben(c.Laufwerk, kHellgelb);
    c.Directory = Anlegen(new VerzeichnisListe(form), "Directory", 1530, 540, 2625, 2730);
    Aussehen::FesteFarben(c.Directory, kHellgruen);
    c.Dateien = Anlegen(new DateiListe(form), "Dateien", 4230, 90, 2175, 3180);
    Aussehen::FesteFarben(c.Dateien, kHelltuerkis);

    for (int n = 1; n <= 6; ++n) {
        auto *option = new GanzeFlaeche<QRadioButton>(QStringLiteral("Programm %1").arg(n), form);
        const QByteArray name = "EProgramm" + QByteArray::number(n);
        c.EProgramm[n - 1] = Anlegen(option, name.constData(), 90, 90 + 360 * (n - 1), 1365, 285);
    }
    c.EEXE = Box(form, "EEXE", QStringLiteral("EXE-Dateien"), 90, 2250, 1365, 285, true);
    c.ECOM = Box(form, "ECOM", QStringLiteral("COM-Dateien"), 90, 2610, 1365, 285);
    c.EBAT = Box(form, "EBAT", QStringLiteral("BAT-Dateien"), 90, 2970, 1365, 285);

    c.Combo1 = Anlegen(new PositionsListe(form), "Combo1", 90, 3355, 1725, 315);
    for (const Optionsbox &b : Optionsboxen())
        c.*b.box = Box(form, b.name, QString::fromLatin1(b.text), b.links, b.oben, b.breite, b.hoehe, false, b.immerFrei);

    c.Text1 = Anlegen(new NamensFeld(form), "Text1", 1350, 4500, 1365, 285);
    c.Text1->setText(QStringLiteral("Undefiniert"));
    Aussehen::FesteFarben(c.Text1, kHellblau);
    c.TasteInfo = Taste(form, "TasteInfo", QStringLiteral("Info"), 2790, 4500, 1365, 285);

    c.Label1 = Anlegen(new KlickLabel(QStringLiteral("Wählen Sie ein Programm aus, auf die sich die Einstellungen beziehen!"), form),
                       "Label1", 90, 4140, 6315, 285);
    Feld(c.Label1, kHellrot);
    // It shows program paths, and a path is text even where it looks like markup.
    c.Label1->setTextFormat(Qt::PlainText);
    c.FeldTastenName = Anlegen(new QLabel(QStringLiteral("Tastenname:"), form), "FeldTastenName", 90, 4500, 1185, 285);
    Feld(c.FeldTastenName, kHellgrau);

    c.Line2 = Linie(form, "Line2", 90, 6390, 3330, 2, kDunkelrot);
    c.Line3 = Linie(form, "Line3", 90, 6390, 3690, 1, form->palette().color(QPalette::WindowText));
    c.Line1 = Linie(form, "Line1", 90, 6390, 4050, 2, kDunkelrot);

    c.Timer1 = new QTimer(form);
    c.Timer1->setObjectName(QStringLiteral("Timer1"));
    c.Timer1->setInterval(500);
    return c;
}
