#include "dialog/PositionsListe.h"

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
        addItems({
            QStringLiteral("Topleiste"), QStringLiteral("Oben mitte"), QStringLiteral("Links oben"),
            QStringLiteral("Rechts oben"), QStringLiteral("Links unten"), QStringLiteral("Rechts unten"),
            QStringLiteral("Links unten +"), QStringLiteral("Rechts unten +"), QStringLiteral("Mitte"),
        });
        setCurrentIndex(-1);
        setEditText(QString());
    }
    connect(this, &QComboBox::editTextChanged, this, [this](const QString &text) {
        if (text == letzter_)
            return;
        letzter_ = text;
        if (Change)
            Change();
    });
}

void PositionsListe::SetzeText(const QString &text)
{
    if (text != Text())
        setEditText(text);
}
