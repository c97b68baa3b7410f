/*
 * Converts between one key combination and its text. Lesen turns each "Super" part into Qt's
 * "Meta" before parsing, and Schreiben turns "Meta" back into "Super".
 */
#include "platform/screen/Tastentext.h"

#include "platform/screen/Tastatur.h"

#include <QKeySequence>
#include <QStringList>

namespace Tastentext {

std::optional<QKeyCombination> Lesen(const QString &text)
{
    QStringList teile = text.trimmed().split(u'+');
    for (QString &teil : teile)
        if (teil.compare(QLatin1String("Super"), Qt::CaseInsensitive) == 0)
            teil = QStringLiteral("Meta");
    const QKeySequence folge = QKeySequence::fromString(teile.join(u'+'), QKeySequence::PortableText);
    // A text such as "Ctrl+A, Ctrl+B" parses to two combinations, and an empty text to none; both
    // are refused here.
    if (folge.count() != 1)
        return std::nullopt;
    const QKeyCombination taste = folge[0];
    // An unknown word reads as Qt::Key_unknown; a modifier alone has no symbol.
    if (taste.key() == Qt::Key_unknown || !Tastensymbol(taste.key()))
        return std::nullopt;
    return taste;
}

QString Schreiben(QKeyCombination taste)
{
    return QKeySequence(taste).toString(QKeySequence::PortableText).replace(QStringLiteral("Meta"), QStringLiteral("Super"));
}

}
