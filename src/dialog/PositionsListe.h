#pragma once

#include <QComboBox>

// The position list: an edit field the user may type anything into, with the
// nine bar positions to drop down. Geaendert is raised on every change of the
// text, typed, picked from the list or set by the program, and never for a
// text that is already there.
class PositionsListe : public QComboBox {
    Q_OBJECT
public:
    explicit PositionsListe(QWidget *parent);

    QString Text() const { return currentText(); }
    void SetzeText(const QString &text);
    // The text as it was set before the list was built: its change ran then.
    void SetzeTextStill(const QString &text);

signals:
    // text is the new text; a handler that sets another one raises this
    // again from inside.
    void Geaendert(const QString &text);

private:
    QString letzter_;
};
