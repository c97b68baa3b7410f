#pragma once

#include <QListView>
#include <memory>

class Laufwerksmodell;
class Ordnerlesung;
class VerzeichnisModell;

// The directory list, drawn the DOS way: the root, each folder on the way
// down and the current folder open, one level deeper each, then the current
// folder's subfolders closed below it. A double click or Enter opens a row.
class VerzeichnisListe : public QListView {
    Q_OBJECT
public:
    VerzeichnisListe(const Laufwerksmodell &laufwerke, QWidget *parent);
    ~VerzeichnisListe() override;

    // "C:\" at a root, "C:\Tools" below it (names as on disk); empty until
    // the list first stands somewhere.
    const QString &Pfad() const { return pfad_; }

    // A full path ("C:\Tools"), or a drive's text ("D:", "D: [usb]") for that
    // drive's current directory. A path that leads to another folder than the
    // current one raises Geaendert before this returns. A drive or folder that
    // is missing, not ready or cannot be read fails and leaves the list as it
    // was; so does anything that is not a full path.
    void SetzePfad(const QString &text);

    // The read of the current folder, shared with the file list.
    std::shared_ptr<Ordnerlesung> Lesung() const { return lesung_; }

    // The rows as they read, indented by depth.
    QStringList ZeilenFuerTests() const;

signals:
    void Geaendert();

    // The user opened a row; the form decides what becomes of it.
    void Geoeffnet(const QString &pfad);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString Ziel(const QString &text) const;
    void Auffrischen();
    void Oeffnen(const QModelIndex &zeile);

    const Laufwerksmodell &laufwerke_;
    VerzeichnisModell *modell_;
    QString pfad_;
    std::shared_ptr<Ordnerlesung> lesung_;
    bool veraltet_ = false;
};
