/*
 * Uppercases text per code point, so surrogate pairs fold as one character, each mapping to
 * exactly one.
 */
#include "platform/files/Grossschrift.h"

#include <QList>

QString Grossbuchstaben(const QString &text)
{
    QString gross;
    gross.reserve(text.size());
    for (const char32_t zeichen : text.toUcs4())
        gross.append(QStringView(QChar::fromUcs4(QChar::toUpper(zeichen))));
    return gross;
}
