#pragma once

#include "platform/drives/Laufwerksmodell.h"
#include "platform/messages/PlatformError.h"

#include <QComboBox>
#include <optional>

// The drive list: a drop-down of the drive model's drives, shown as "C:" or
// "D: [usb]". The drives are looked up afresh each time the list opens, so a
// stick plugged in meanwhile shows up.
class LaufwerkListe : public QComboBox {
    Q_OBJECT
public:
    LaufwerkListe(const Laufwerksmodell &laufwerke, QWidget *parent);

    // The current drive, as its entry reads: letter and colon first.
    const QString &Laufwerk() const { return laufwerk_; }

    // The first character names the drive. Another drive than the current one
    // becomes current and raises Geaendert before this returns. A letter that
    // names no drive fails, and so does a handler of Geaendert that fails (a
    // drive that is not ready): either way the list stays on the drive it had.
    void SetzeLaufwerk(const QString &text);

signals:
    // A handler that cannot follow the new drive puts its failure in fehler;
    // SetzeLaufwerk then throws it. (An exception must not pass through Qt's
    // signals.)
    void Geaendert(std::optional<PlatformError> &fehler);

    // The user picked an entry. What becomes of it is the form's to decide;
    // the list shows its own drive again afterwards unless the form set it.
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
