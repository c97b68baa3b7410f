#include "platform/files/GleicheNamen.h"

#include "platform/files/Kleinschrift.h"
#include "platform/files/Ordnerstrom.h"

#include <QFile>
#include <QStringDecoder>
#include <cstring>
#include <ctime>
#include <deque>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// How an entry's bytes compare with an ASCII name: equal ignoring ASCII case,
// different, or not to be told without decoding (a byte beyond ASCII, which
// may fold to an ASCII letter, as the Kelvin sign does to "k").
enum class Vergleich { Gleich, Anders, Offen };

Vergleich AsciiVergleich(const char *eintrag, const QByteArray &name)
{
    bool gleich = true;
    qsizetype i = 0;
    for (; eintrag[i]; ++i) {
        if (static_cast<unsigned char>(eintrag[i]) >= 0x80)
            return Vergleich::Offen;
        if (gleich && (i >= name.size() || AsciiKlein(eintrag[i]) != AsciiKlein(name.at(i))))
            gleich = false;
    }
    return gleich && i == name.size() ? Vergleich::Gleich : Vergleich::Anders;
}

bool IstAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// A folder as it stood when it was read: any entry made, removed or renamed
// in it gives it a new modification time, and a time set back by hand a new
// status time.
struct Stempel {
    dev_t geraet;
    ino_t inode;
    timespec geaendert;
    timespec status;

    bool operator==(const Stempel &b) const
    {
        return geraet == b.geraet && inode == b.inode && geaendert.tv_sec == b.geaendert.tv_sec
            && geaendert.tv_nsec == b.geaendert.tv_nsec && status.tv_sec == b.status.tv_sec
            && status.tv_nsec == b.status.tv_nsec;
    }
};

struct Gemerkt {
    Stempel stempel;
    QString name;
    QStringList namen;
};

// A slot's click maps the same few folders every time, and reading a folder
// of a thousand names costs more than the start itself: the answers of the
// last look-ups are kept with their folder's stamp.
constexpr std::size_t kGemerkte = 32;
// A stamp proves the folder unchanged only once it is older than the step of
// the clock the kernel stamps changes with (a few milliseconds; on older
// kernels a change right after another may get the very same time). An
// answer is kept only when the folder's last change was well before the look
// began: a change made after it then gets other times.
constexpr time_t kRuheSekunden = 2;

timespec Jetzt()
{
    timespec jetzt{};
    ::clock_gettime(CLOCK_REALTIME, &jetzt);
    return jetzt;
}

bool Ruhig(const Stempel &s, const timespec &beginn)
{
    return beginn.tv_sec - s.geaendert.tv_sec > kRuheSekunden && beginn.tv_sec - s.status.tv_sec > kRuheSekunden;
}

// Local file systems keep a folder's times as the kernel changed them. A
// network or FUSE folder may be changed elsewhere or not keep them at all,
// and FAT keeps them to two seconds: those are read every time.
bool StempelTragfaehig(int fd)
{
    struct statfs fs{};
    if (::fstatfs(fd, &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case EXT4_SUPER_MAGIC: // also ext2 and ext3
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

std::deque<Gemerkt> &Gedaechtnis()
{
    thread_local std::deque<Gemerkt> gemerkt;
    return gemerkt;
}

QStringList Lesen(DIR *d, const QString &name);

}  // namespace

QStringList GleicheNamen(const QString &verzeichnis, const QString &name)
{
    const int fd = ::open(QFile::encodeName(verzeichnis).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {};
    // Taken before the folder's times: however long the read below takes,
    // the times are judged against when the look began.
    const timespec beginn = Jetzt();
    struct stat st{};
    const bool merkbar = ::fstat(fd, &st) == 0 && StempelTragfaehig(fd);
    const Stempel stempel{st.st_dev, st.st_ino, st.st_mtim, st.st_ctim};
    std::deque<Gemerkt> &gemerkt = Gedaechtnis();
    if (merkbar) {
        for (const Gemerkt &g : gemerkt) {
            if (g.stempel == stempel && g.name == name) {
                ::close(fd);
                return g.namen;
            }
        }
    }
    const Ordnerstrom d(::fdopendir(fd), &::closedir);
    if (!d) {
        ::close(fd);
        return {};
    }
    const QStringList namen = Lesen(d.get(), name);
    if (merkbar && Ruhig(stempel, beginn)) {
        std::erase_if(gemerkt, [&](const Gemerkt &g) { return g.name == name && g.stempel.geraet == stempel.geraet
                                                             && g.stempel.inode == stempel.inode; });
        gemerkt.push_back({stempel, name, namen});
        if (gemerkt.size() > kGemerkte)
            gemerkt.pop_front();
    }
    return namen;
}

namespace {

QStringList Lesen(DIR *d, const QString &name)
{
    QStringList namen;
    // Most names on disk and most names asked for are plain ASCII: those are
    // compared byte by byte, which gives what QString's comparison gives
    // (it folds ASCII letters the same way), without decoding every entry of
    // a folder of thousands.
    const bool asciiName = IstAscii(name);
    const QByteArray nameAscii = asciiName ? name.toLatin1() : QByteArray();
    // As QDir decodes: a name that begins with a byte order mark keeps it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    while (const dirent *e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        if (asciiName) {
            const Vergleich v = AsciiVergleich(e->d_name, nameAscii);
            if (v == Vergleich::Anders)
                continue;
            if (v == Vergleich::Gleich) {
                namen << QString::fromLatin1(e->d_name);
                continue;
            }
        }
        const QString eintrag = utf8(QByteArrayView(e->d_name));
        if (utf8.hasError()) {
            utf8.resetState();
            continue;
        }
        if (eintrag.compare(name, Qt::CaseInsensitive) == 0)
            namen << eintrag;
    }
    namen.sort();
    return namen;
}

}  // namespace
