#include "bar/SlotTasten.h"

#include "bar/Leisten.h"
#include "platform/desktop/Desktop.h"
#include "platform/screen/Sitzung.h"
#include "platform/screen/Tastentext.h"
#include "settings/Tastendatei.h"

#include <QAccessible>
#include <algorithm>

namespace {
// The numbers of the keys with Shift: 11 … 16 for slots 1 … 6.
constexpr int kImmerStarten = 10;
}

SlotTasten::SlotTasten(Leisten &leisten, const EinstellDaten &daten, Desktop &desktop)
    : leisten_(leisten)
    , daten_(daten)
    , desktop_(desktop)
{
    connect(&fang_, &Tastenfang::Gedrueckt, this, &SlotTasten::LeisteBedienen);
    connect(&fang_, &Tastenfang::Geaendert, this, &SlotTasten::HinweiseErneuern);
}

void SlotTasten::Einrichten()
{
    if (!Sitzung::TastenGlobal([](const char *name) { return qEnvironmentVariable(name); }))
        return;
    const Tastenwahl wahl = TastenLesen(daten_);
    tasten_ = wahl.tasten;
    QVector<std::pair<int, QKeyCombination>> tasten{{0, StandardTaste(0)}};
    for (int n = 1; n <= 6; ++n)
        if (tasten_[n - 1])
            tasten.append({n, *tasten_[n - 1]});
    // With Shift a key starts the program even where it runs; a key that
    // has Shift already, or whose Shift twin is another key of the bar's,
    // has no such twin.
    for (int n = 1; n <= 6; ++n) {
        if (!tasten_[n - 1] || (tasten_[n - 1]->keyboardModifiers() & Qt::ShiftModifier))
            continue;
        const QKeyCombination zwilling(tasten_[n - 1]->keyboardModifiers() | Qt::ShiftModifier, tasten_[n - 1]->key());
        if (std::none_of(tasten.begin(), tasten.end(), [&](const auto &t) { return t.second == zwilling; }))
            tasten.append({kImmerStarten + n, zwilling});
    }
    fang_.Fangen(tasten);
    HinweiseErneuern();
    for (const Meldung &meldung : wahl.meldungen)
        desktop_.Melden(meldung);
}

QString SlotTasten::Hinweis(int n) const
{
    if (n < 1 || n > 6 || !tasten_[n - 1] || !fang_.Haelt(n))
        return {};
    return Meldungen::TasteImHinweis(Tastentext::Schreiben(*tasten_[n - 1]));
}

void SlotTasten::LeisteBedienen(int nummer, quint32 zeit)
{
    // The bar the user sees; a minimised one counts, it is still the bar.
    for (int k = 1; k <= 5; ++k) {
        HauptForm *form = leisten_.Gebaut(k);
        if (!form || !form->isVisible())
            continue;
        if (nummer == 0)
            form->FokusTaste();
        else if (nummer > kImmerStarten)
            form->SlotTaste(nummer - kImmerStarten, zeit, HauptForm::Tastenwunsch::Starten);
        else
            form->SlotTaste(nummer, zeit, HauptForm::Tastenwunsch::HolenOderStarten);
        return;
    }
}

void SlotTasten::HinweiseErneuern()
{
    // A screen reader that listens reads the keys without pointing at the
    // buttons; without one, a hint is made when the pointer asks for it.
    if (!QAccessible::isActive())
        return;
    for (int k = 1; k <= 5; ++k)
        if (HauptForm *form = leisten_.Gebaut(k))
            form->HinweiseErneuern();
}
