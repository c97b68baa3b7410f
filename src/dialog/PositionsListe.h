#pragma once

#include <QComboBox>
#include <functional>
#include <optional>

// The position list: an edit field the user may type anything into, with the
// nine bar positions to drop down. Change runs on every change of the text,
// typed, picked from the list or set by the program, and never for a text
// that is already there.
class PositionsListe : public QComboBox {
    Q_OBJECT
public:
    explicit PositionsListe(QWidget *parent);

    // Entry i of the list, 0 "Topleiste" to 8 "Mitte".
    static QString Eintrag(int i);
    // The position a text names: a whole entry, or the empty text for
    // "Topleiste"; nothing for any other text.
    static std::optional<int> Nummer(const QString &text);

    QString Text() const { return currentText(); }
    void SetzeText(const QString &text);
    // The text as it was set before the list was built: its change ran then.
    void SetzeTextStill(const QString &text);

    std::function<void()> Change;

private:
    QString letzter_;
};
