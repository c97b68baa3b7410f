#pragma once

#include <QListView>
#include <memory>

class Ordnerlesung;
class VerzeichnisModell;

// The directory list, drawn the DOS way: the root, each folder on the way
// down and the current folder open, one level deeper each, then the current
// folder's subfolders closed below it. A double click or Enter opens a row.
// It shows the folder it is given and tells which row the user opens; what
// becomes of that is Programmwahl's.
class VerzeichnisListe : public QListView {
    Q_OBJECT
public:
    explicit VerzeichnisListe(QWidget *parent);
    ~VerzeichnisListe() override;

    // "C:\" at a root, "C:\Tools" below it (names as on disk); empty until
    // the list first stands somewhere.
    const QString &Pfad() const { return pfad_; }

    // Shows the folder pfad, a full path as Laufwerksmodell::Verzeichnis
    // gives it, with its read (shared with the file list); raises nothing.
    void Zeigen(const QString &pfad, std::shared_ptr<Ordnerlesung> lesung);

    // The rows as they read, indented by depth.
    QStringList ZeilenFuerTests() const;

signals:
    // The user opened a row: a double click, or Enter on the marked one.
    void Geoeffnet(const QString &pfad);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Auffrischen();
    void Oeffnen(const QModelIndex &zeile);

    VerzeichnisModell *modell_;
    QString pfad_;
    std::shared_ptr<Ordnerlesung> lesung_;
    bool veraltet_ = false;
};
