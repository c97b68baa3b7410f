#include "platform/drives/Mounttabelle.h"

#include <QDir>
#include <QFile>

#include <memory>
#include <mntent.h>
#include <poll.h>

namespace {

// Where extra file systems get mounted on a desktop: USB sticks, CDs, shares.
const char *const kMountOrte[] = {"/media", "/run/media", "/mnt"};

// Below one of the places, not the place itself; whole components compared,
// so "/media2/x" is not below "/media".
bool AnEinemOrt(const QString &punkt)
{
    for (const char *ort : kMountOrte) {
        const QLatin1StringView o(ort);
        if (punkt.size() > o.size() + 1 && punkt.startsWith(o) && punkt.at(o.size()) == u'/')
            return true;
    }
    return false;
}

}  // namespace

Mounttabelle::~Mounttabelle()
{
    if (datei_)
        ::endmntent(datei_);
}

QStringList Mounttabelle::Mountpunkte()
{
    if (!datei_) {
        // Opening takes the table's state: a change from here on shows in
        // the poll below, one during the read that follows as well.
        datei_ = ::setmntent("/proc/self/mounts", "re");
        if (!datei_)
            return {};
    } else {
        pollfd p{::fileno(datei_), POLLPRI, 0};
        // 0: no change since the last poll. A failed poll reads again.
        if (::poll(&p, 1, 0) == 0)
            return punkte_;
        std::rewind(datei_);
    }
    punkte_ = Mountpunkte(datei_);
    ++lesungen_;
    return punkte_;
}

QStringList Mounttabelle::Mountpunkte(std::FILE *tabelle)
{
    QStringList punkte;
    // Room for a line of the longest paths, escaped; getmntent fills it, so
    // it is not cleared first.
    constexpr int kPuffer = 64 * 1024;
    const auto puffer = std::make_unique_for_overwrite<char[]>(kPuffer);
    mntent eintrag{};
    // getmntent decodes what the kernel escapes in a path (space, tab,
    // newline, backslash).
    while (::getmntent_r(tabelle, &eintrag, puffer.get(), kPuffer)) {
        // A mount with an empty source starts its line with a blank, and
        // getmntent then takes the mount point for the source and the type
        // for the mount point. The kernel writes mount points absolute.
        const char *mountpunkt = eintrag.mnt_dir[0] == '/' ? eintrag.mnt_dir : eintrag.mnt_fsname;
        const QString punkt = QDir::cleanPath(QFile::decodeName(mountpunkt));
        if (AnEinemOrt(punkt))
            punkte << punkt;
    }
    punkte.sort();
    // A file system mounted twice on the same place is still one drive.
    punkte.removeDuplicates();
    return punkte;
}
