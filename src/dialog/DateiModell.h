#pragma once

#include <QAbstractListModel>
#include <QByteArrayView>
#include <memory>
#include <vector>

class Ordnerlesung;

// The rows of the file list: names kept as the bytes of the folder read and
// turned into text only for the rows that are shown or asked for.
class DateiModell : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // The names point into the read, which the model keeps while it shows them.
    void Setzen(std::shared_ptr<Ordnerlesung> lesung, std::vector<QByteArrayView> namen);
    QStringList EintraegeFuerTests() const;
    // The file of row zeile on disk, by the bytes of its name: its text may
    // not lead back to it.
    QByteArray NativerPfad(int zeile) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<Ordnerlesung> lesung_;
    std::vector<QByteArrayView> namen_;
};
