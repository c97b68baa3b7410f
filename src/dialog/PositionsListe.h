#pragma once

#include <QComboBox>
#include <functional>

// The position list: an edit field the user may type anything into, with the
// nine bar positions to drop down. Change runs on every change of the text,
// typed, picked from the list or set by the program, and never for a text
// that is already there.
class PositionsListe : public QComboBox {
    Q_OBJECT
public:
    explicit PositionsListe(QWidget *parent);

    QString Text() const { return currentText(); }
    void SetzeText(const QString &text);

    std::function<void()> Change;

private:
    QString letzter_;
};
