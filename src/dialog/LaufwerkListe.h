#pragma once

#include "platform/drives/Laufwerksmodell.h"

#include <QComboBox>
#include <optional>

// The drive list: a drop-down of the drive model's drives, shown as "C:" or
// "D: [usb]". The drives are looked up afresh each time the list opens, so a
// stick plugged in meanwhile shows up. It shows the drive it is given and
// tells what the user picks; what becomes of a pick is Programmwahl's.
class LaufwerkListe : public QComboBox {
    Q_OBJECT
public:
    // On the current drive of laufwerke.
    LaufwerkListe(const Laufwerksmodell &laufwerke, QWidget *parent);

    // The drive shown, as its entry reads: letter and colon first.
    const QString &Laufwerk() const { return laufwerk_; }
    // Shows that entry as the list's drive; raises nothing.
    void Zeigen(const QString &laufwerk);

    // The entry of the drive that the first character of text names, as the
    // mount table reads now; nothing for a letter that names no drive.
    std::optional<QString> Eintrag(const QString &text) const;

signals:
    // The user picked an entry of another drive. The list shows its own
    // drive again afterwards unless the handler showed the new one.
    void Gewaehlt(const QString &laufwerk);

protected:
    void showPopup() override;
    void showEvent(QShowEvent *event) override;

private:
    void Anzeigen();
    void Anzeigen(const QList<::Laufwerk> &liste);

    const Laufwerksmodell &laufwerke_;
    QString laufwerk_;
};
