#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>

class QSocketNotifier;

// One running copy of the bar per start folder. Two copies in one folder
// would each hold their own record, and the one that saves last would undo
// the other's changes.
//
// The copies meet in the user's runtime folder, never in the start folder: a
// lock file says that a copy runs there, and a local socket beside it takes
// the call of a later copy, which then ends. The folder is known by its
// device and inode, so a link, a ".." or another spelling leads to the same
// meeting place. The lock is the kernel's (flock), held for as long as its
// copy lives: a copy that was killed leaves both files behind, unlocked, and
// the next copy takes the folder over at once.
//
// Paths stay bytes from the environment to the system calls: a folder name
// that is not UTF-8 would decode to another name, perhaps another user's.
class EinzigeKopie : public QObject {
    Q_OBJECT
public:
    // The meeting place of the folder current now, in the user's runtime
    // folder; none if either cannot be found.
    EinzigeKopie();
    // ort: the socket's path, the lock file beside it; empty for none.
    explicit EinzigeKopie(const QByteArray &ort);
    ~EinzigeKopie() override;

    // Whether this copy runs the bar: yes when it now holds the folder, and
    // also when there is no meeting place (then every copy runs, as it did
    // before); no when a copy already runs in the folder and has been called
    // (it shows its bar), or holds it without answering.
    bool Beanspruchen();
    // From now on every call of a later copy raises Gerufen, a call that came
    // before this as well: the copy decides when it is ready to answer.
    void Annehmen();

signals:
    void Gerufen();

private:
    void Lauschen();
    bool Rufen() const;
    void Abholen();

    QByteArray ort_;
    // The lock file, its flock held, while this copy holds the folder, else -1.
    int sperre_ = -1;
    // The listening socket while this copy holds the folder, else -1.
    int lauscher_ = -1;
    QSocketNotifier *wache_ = nullptr;
};

namespace Kopienort {

using Umgebung = std::function<QByteArray(const char *name)>;

// A folder as it is, not as its path is written: its device and inode, in
// hex ("803-1a2b"); empty if it cannot be read.
QByteArray Ordnerschluessel(const QByteArray &pfad);

// The user's own runtime folder: XDG_RUNTIME_DIR when it is a folder of the
// user's own that nobody else may enter; otherwise runtime-<user> in the temp
// folder (TMPDIR or /tmp); where that is someone else's, or open, or a link,
// ktflinko in the user's cache folder (XDG_CACHE_HOME, else ~/.cache). The
// last two are made with no access for others if they are missing, and used
// only on the same terms. Empty when none will do.
QByteArray Laufzeitordner(const Umgebung &umgebung);

// The socket's path for the folder's key in that runtime folder: empty if
// either is empty or the path is too long for a local socket.
QByteArray Ort(const QByteArray &laufzeitordner, const QByteArray &schluessel);

}
