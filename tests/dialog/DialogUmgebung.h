#pragma once

#include "Einstellungstext.h"
#include "FakeDesktop.h"
#include "TestVerzeichnis.h"

#include "bar/Leisten.h"
#include "dialog/DateiListe.h"
#include "dialog/EinstellDialog.h"
#include "dialog/EinstellForm.h"
#include "dialog/KlickLabel.h"
#include "dialog/LaufwerkListe.h"
#include "dialog/NamensFeld.h"
#include "dialog/PositionsListe.h"
#include "dialog/VerzeichnisListe.h"
#include "settings/EinstellDaten.h"
#include "settings/Einstellungsdatei.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <memory>

// A loaded settings dialog, hidden, as start-up leaves it, and its window as
// the first opening builds it. The drives are temp folders: C: is <tmp>/c,
// D: ("daten") is <tmp>/d. The program was started in C:\start, which holds
// the settings file given (defaults if none).
struct DialogUmgebung {
    TestVerzeichnis tmp;
    std::unique_ptr<FakeDesktop> desktop;
    EinstellDaten daten;
    Leisten leisten;
    std::unique_ptr<EinstellDialog> dialog;
    EinstellForm *form = nullptr;

    // vorher runs before the drives are made; vorDemFenster after the load,
    // before the window is built.
    explicit DialogUmgebung(const QByteArray &einstellungen = Einstellungstext::standard(),
                            const std::function<void(TestVerzeichnis &)> &vorher = {},
                            const std::function<void(DialogUmgebung &)> &vorDemFenster = {})
    {
        tmp.ordner(QStringLiteral("c/start"));
        tmp.ordner(QStringLiteral("d"));
        tmp.datei(QStringLiteral("c/start/KtFlinko.ini"), einstellungen);
        if (vorher)
            vorher(tmp);
        desktop = std::make_unique<FakeDesktop>(
            QList<Laufwerk>{{QChar(u'C'), tmp.pfad(QStringLiteral("c")), {}},
                            {QChar(u'D'), tmp.pfad(QStringLiteral("d")), QStringLiteral("daten")}},
            tmp.pfad(QStringLiteral("c/start")));
        StartVerzeichnisMerken(daten, desktop->CurrentDirectory(), desktop->CurrentNativeDirectory());
        EinstellungenLaden(daten, *desktop);
        dialog = std::make_unique<EinstellDialog>(daten, *desktop, leisten);
        dialog->Laden();
        // The start-up's position step: the entry the stored index names
        // (the fixtures store whole numbers 0 to 8 only; the program also
        // rounds a fraction).
        const int index = daten.PositionsIndex.toInt();
        dialog->SetzePosition(Positionsname(index >= 0 && index <= 8 ? index : 0));
        if (vorDemFenster)
            vorDemFenster(*this);
        form = &dialog->Form();
        desktop->protokoll.clear();
    }

    const Steuerelemente &c() const { return form->Elemente(); }

    // Shown and active, so that focus changes reach the controls.
    [[nodiscard]] bool zeigen()
    {
        dialog->Oeffnen();
        return QTest::qWaitForWindowActive(form);
    }

    QByteArray datei() const { return tmp.lies(QStringLiteral("c/start/KtFlinko.ini")); }

    // A click with the mouse, so that the focus moves as it does for a user.
    static void klick(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

    // The user clicks into the name box and types text over what it holds.
    void tippen(const QString &text)
    {
        klick(c().Text1);
        c().Text1->selectAll();
        QTest::keyClick(c().Text1, Qt::Key_Backspace);
        QTest::keyClicks(c().Text1, text);
    }

    // A click on the row of a list that reads text.
    static bool klickAufZeile(QAbstractItemView *liste, const QString &text, bool doppelt = false)
    {
        const QModelIndexList treffer = liste->model()->match(liste->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                              Qt::MatchExactly);
        if (treffer.isEmpty())
            return false;
        liste->scrollTo(treffer.first());
        const QPoint mitte = liste->visualRect(treffer.first()).center();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte);
        // For widgets mouseDClick sends the double click event alone; the
        // views want it after a click on the same row, as a mouse sends it.
        if (doppelt) {
            QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte);
            QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, mitte);
        }
        return true;
    }

    QStringList meldungen() const
    {
        QStringList texte;
        for (const auto &m : desktop->meldungen)
            texte << m.text;
        return texte;
    }
};
