#pragma once

#include <QListView>
#include <memory>

class Ordnerlesung;
class DateiModell;

// The file list: the files of its folder that match its pattern, sorted,
// hidden files left out. Its folder is always the directory list's, read
// once for both lists. It shows the folder and pattern it is given and tells
// when the user chooses a file; what becomes of that is Programmwahl's.
class DateiListe : public QListView {
    Q_OBJECT
public:
    explicit DateiListe(QWidget *parent);

    const QString &Pfad() const { return pfad_; }
    // Shows the folder pfad with its read (shared with the directory list);
    // raises nothing.
    void Zeigen(const QString &pfad, std::shared_ptr<Ordnerlesung> lesung);

    // Masks joined by ";", such as "*.EXE;*.COM".
    const QString &Muster() const { return muster_; }
    void SetzeMuster(const QString &muster);

    // The name alone of the file last chosen; empty while none is.
    QString Dateiname() const;
    // Its path on disk, by the bytes of its name; empty while none is chosen.
    QByteArray NativerPfad() const;

    // The rows as they read.
    QStringList EintraegeFuerTests() const;

signals:
    // The user chose a file: a click on it, or Enter on the marked one.
    void Gewaehlt();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Auffrischen();

    DateiModell *modell_;
    QString pfad_;
    QString muster_;
    std::shared_ptr<Ordnerlesung> lesung_;
    bool veraltet_ = false;
};
