#include "dialog/PositionsListe.h"

#include <QSignalBlocker>

namespace {

const QString kEintraege[] = {
    QStringLiteral("Topleiste"), QStringLiteral("Oben mitte"), QStringLiteral("Links oben"),
    QStringLiteral("Rechts oben"), QStringLiteral("Links unten"), QStringLiteral("Rechts unten"),
    QStringLiteral("Links unten +"), QStringLiteral("Rechts unten +"), QStringLiteral("Mitte"),
};

}

QString PositionsListe::Eintrag(int i)
{
    return kEintraege[i];
}

std::optional<int> PositionsListe::Nummer(const QString &text)
{
    if (text.isEmpty())
        return 0;
    for (int i = 0; i <= 8; ++i)
        if (text == kEintraege[i])
            return i;
    return std::nullopt;
}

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
        for (const QString &eintrag : kEintraege)
            addItem(eintrag);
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
