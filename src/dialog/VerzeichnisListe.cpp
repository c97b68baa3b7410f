#include "dialog/VerzeichnisListe.h"

#include "dialog/Ordnerlesung.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <vector>

namespace {

constexpr int kTiefeRolle = Qt::UserRole;
constexpr int kPfadRolle = Qt::UserRole + 1;
constexpr int kEinzugPixel = 8;

struct Zeile {
    QString name;
    QString pfad;
    int tiefe;
    bool offen;
};

// Each row moved right by its depth, as the DOS list draws the tree.
class EinzugDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem eingerueckt(option);
        eingerueckt.rect.adjust(index.data(kTiefeRolle).toInt() * kEinzugPixel, 0, 0, 0);
        QStyledItemDelegate::paint(painter, eingerueckt, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(index.data(kTiefeRolle).toInt() * kEinzugPixel, 0);
    }
};

}

class VerzeichnisModell : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void Setzen(std::vector<Zeile> zeilen)
    {
        beginResetModel();
        zeilen_ = std::move(zeilen);
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(zeilen_.size());
    }

    QVariant data(const QModelIndex &index, int rolle) const override
    {
        if (!index.isValid() || index.row() >= int(zeilen_.size()))
            return {};
        const Zeile &z = zeilen_[size_t(index.row())];
        switch (rolle) {
        case Qt::DisplayRole: return z.name;
        case Qt::DecorationRole:
            return QApplication::style()->standardIcon(z.offen ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon);
        case kTiefeRolle: return z.tiefe;
        case kPfadRolle: return z.pfad;
        default: return {};
        }
    }

private:
    std::vector<Zeile> zeilen_;
};

VerzeichnisListe::VerzeichnisListe(QWidget *parent)
    : QListView(parent)
    , modell_(new VerzeichnisModell(this))
{
    setModel(modell_);
    setItemDelegate(new EinzugDelegate(this));
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    connect(this, &QListView::doubleClicked, this, &VerzeichnisListe::Oeffnen);
}

VerzeichnisListe::~VerzeichnisListe() = default;

void VerzeichnisListe::Zeigen(const QString &pfad, std::shared_ptr<Ordnerlesung> lesung)
{
    pfad_ = pfad;
    lesung_ = std::move(lesung);
    veraltet_ = true;
    Auffrischen();
}

QStringList VerzeichnisListe::ZeilenFuerTests() const
{
    QStringList zeilen;
    for (int i = 0; i < modell_->rowCount(); ++i)
        zeilen << QString(modell_->index(i).data(kTiefeRolle).toInt(), u' ') + modell_->index(i).data().toString();
    return zeilen;
}

void VerzeichnisListe::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    Auffrischen();
}

void VerzeichnisListe::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Oeffnen(currentIndex());
        return;
    }
    QListView::keyPressEvent(event);
}

void VerzeichnisListe::Oeffnen(const QModelIndex &zeile)
{
    if (zeile.isValid())
        emit Geoeffnet(zeile.data(kPfadRolle).toString());
}

void VerzeichnisListe::Auffrischen()
{
    if (!veraltet_ || !isVisible())
        return;
    veraltet_ = false;

    // "C:\Tools\Neu": "C:\" and the folders on the way, the last one current.
    const QString wurzel = pfad_.left(3);
    const QStringList teile = pfad_.mid(3).split(u'\\', Qt::SkipEmptyParts);
    std::vector<Zeile> zeilen;
    zeilen.push_back({wurzel, wurzel, 0, true});
    QString weg = wurzel;
    for (const QString &teil : teile) {
        weg = zeilen.size() == 1 ? weg + teil : weg + u'\\' + teil;
        zeilen.push_back({teil, weg, int(zeilen.size()), true});
    }
    const int aktuell = int(zeilen.size()) - 1;
    const QString vorne = teile.isEmpty() ? pfad_ : pfad_ + u'\\';
    for (const QString &ordner : lesung_->Inhalt().Ordner())
        zeilen.push_back({ordner, vorne + ordner, aktuell + 1, false});

    modell_->Setzen(std::move(zeilen));
    setCurrentIndex(modell_->index(aktuell));
}
