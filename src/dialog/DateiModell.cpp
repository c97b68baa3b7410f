#include "dialog/DateiModell.h"

#include "dialog/Ordnerlesung.h"

#include <QFile>

void DateiModell::Setzen(std::shared_ptr<Ordnerlesung> lesung, std::vector<QByteArrayView> namen)
{
    beginResetModel();
    namen_ = std::move(namen);
    lesung_ = std::move(lesung);
    endResetModel();
}

QStringList DateiModell::EintraegeFuerTests() const
{
    QStringList liste;
    liste.reserve(qsizetype(namen_.size()));
    for (const QByteArrayView name : namen_)
        liste << QFile::decodeName(name.toByteArray());
    return liste;
}

QByteArray DateiModell::NativerPfad(int zeile) const
{
    if (!lesung_ || zeile < 0 || zeile >= int(namen_.size()))
        return {};
    QByteArray pfad = QFile::encodeName(lesung_->NativPfad());
    if (!pfad.endsWith('/'))
        pfad += '/';
    return pfad + namen_[std::size_t(zeile)].toByteArray();
}

int DateiModell::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(namen_.size());
}

QVariant DateiModell::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(namen_.size()) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return QFile::decodeName(namen_[std::size_t(index.row())].toByteArray());
}
