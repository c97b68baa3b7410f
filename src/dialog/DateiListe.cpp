#include "dialog/DateiListe.h"

#include "dialog/DateiModell.h"
#include "dialog/Ordnerlesung.h"
#include "platform/files/Dateimuster.h"

#include <QKeyEvent>

DateiListe::DateiListe(QWidget *parent)
    : QListView(parent)
    , modell_(new DateiModell(this))
{
    setModel(modell_);
    // Every row is one line of text: the view need not measure 100,000 rows.
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    connect(this, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            emit Gewaehlt();
    });
}

void DateiListe::Zeigen(const QString &pfad, std::shared_ptr<Ordnerlesung> lesung)
{
    pfad_ = pfad;
    lesung_ = std::move(lesung);
    veraltet_ = true;
    Auffrischen();
}

void DateiListe::SetzeMuster(const QString &muster)
{
    if (muster == muster_)
        return;
    muster_ = muster;
    veraltet_ = true;
    Auffrischen();
}

QString DateiListe::Dateiname() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() && selectionModel()->isSelected(index) ? index.data().toString() : QString();
}

QByteArray DateiListe::NativerPfad() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() && selectionModel()->isSelected(index) ? modell_->NativerPfad(index.row()) : QByteArray();
}

QStringList DateiListe::EintraegeFuerTests() const
{
    return modell_->EintraegeFuerTests();
}

void DateiListe::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    Auffrischen();
}

void DateiListe::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !Dateiname().isEmpty()) {
        emit Gewaehlt();
        return;
    }
    QListView::keyPressEvent(event);
}

void DateiListe::Auffrischen()
{
    if (!veraltet_ || !isVisible())
        return;
    veraltet_ = false;
    if (lesung_)
        modell_->Setzen(lesung_, lesung_->Inhalt().Dateinamen(Dateimuster(muster_)));
    else
        modell_->Setzen({}, {});
}
