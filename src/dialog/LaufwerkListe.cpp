#include "dialog/LaufwerkListe.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QStyle>

namespace {

QString EintragText(const Laufwerk &l)
{
    const QString text = QString(l.buchstabe.toUpper()) + u':';
    return l.bezeichnung.isEmpty() ? text : text + QStringLiteral(" [") + l.bezeichnung + u']';
}

// The entry of the drive with that letter (upper case).
std::optional<QString> EintragIn(const QList<Laufwerk> &liste, QChar buchstabe)
{
    for (const Laufwerk &l : liste)
        if (l.buchstabe.toUpper() == buchstabe)
            return EintragText(l);
    return std::nullopt;
}

}

LaufwerkListe::LaufwerkListe(const Laufwerksmodell &laufwerke, QWidget *parent)
    : QComboBox(parent)
    , laufwerke_(laufwerke)
{
    // The mount table is read once here, for the drive and the entries.
    const QList<::Laufwerk> liste = laufwerke_.Liste();
    const QChar aktuell = laufwerke_.AktuellesLaufwerk();
    laufwerk_ = EintragIn(liste, aktuell).value_or(QString(aktuell) + u':');
    Anzeigen(liste);
    connect(this, &QComboBox::activated, this, [this](int index) {
        const QString gewaehlt = itemText(index);
        if (gewaehlt != laufwerk_)
            emit Gewaehlt(gewaehlt);
        Anzeigen();
    });
}

void LaufwerkListe::Zeigen(const QString &laufwerk)
{
    if (laufwerk == laufwerk_)
        return;
    laufwerk_ = laufwerk;
    Anzeigen();
}

std::optional<QString> LaufwerkListe::Eintrag(const QString &text) const
{
    if (text.isEmpty())
        return std::nullopt;
    return EintragIn(laufwerke_.Liste(), text.at(0).toUpper());
}

void LaufwerkListe::showPopup()
{
    Anzeigen();
    QComboBox::showPopup();
}

void LaufwerkListe::showEvent(QShowEvent *event)
{
    QComboBox::showEvent(event);
    Anzeigen();
}

void LaufwerkListe::Anzeigen()
{
    Anzeigen(laufwerke_.Liste());
}

void LaufwerkListe::Anzeigen(const QList<::Laufwerk> &liste)
{
    const QSignalBlocker still(this);
    // Looking the drive icon up in the icon theme costs more than the rest of
    // the dialog together; start-up loads the dialog hidden and need not pay.
    const QIcon symbol = isVisible() ? QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon) : QIcon();
    clear();
    int aktuell = -1;
    for (const ::Laufwerk &l : liste) {
        addItem(symbol, EintragText(l));
        if (l.buchstabe.toUpper() == laufwerk_.at(0))
            aktuell = count() - 1;
    }
    // A drive that went away stays the list's drive until another is set.
    if (aktuell < 0) {
        addItem(symbol, laufwerk_);
        aktuell = count() - 1;
    }
    setCurrentIndex(aktuell);
}
