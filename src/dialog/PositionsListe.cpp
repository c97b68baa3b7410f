#include "dialog/PositionsListe.h"

#include "dialog/DialogZustand.h"

#include <QSignalBlocker>

PositionsListe::PositionsListe(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    // Only the exact text of an entry is a position: no completion that turns
    // a typed "M" into "Mitte", and nothing typed joins the list.
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    {
        const QSignalBlocker still(this);
        for (int i = 0; i <= 8; ++i)
            addItem(Positionsname(i));
        setCurrentIndex(-1);
        setEditText(QString());
    }
    connect(this, &QComboBox::editTextChanged, this, [this](const QString &text) {
        if (text == letzter_)
            return;
        letzter_ = text;
        // A copy: the handler may set another text before the slots after
        // it see this one.
        const QString neu = text;
        emit Geaendert(neu);
    });
}

void PositionsListe::SetzeText(const QString &text)
{
    if (text != Text())
        setEditText(text);
}

void PositionsListe::SetzeTextStill(const QString &text)
{
    const QSignalBlocker still(this);
    letzter_ = text;
    setEditText(text);
}
