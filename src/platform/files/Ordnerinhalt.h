#pragma once

#include "platform/files/Dateimuster.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

// One read of a folder: its subfolders and its files, in one pass over the
// directory. The directory list and the file list of the settings dialog both
// show the same read, so a folder of 100,000 files is read once, not twice.
//
// Hidden entries (a name that begins with ".") are left out, and so is
// anything that is neither a folder nor a plain file (sockets, devices, links
// that lead nowhere). The type comes from the directory entry itself; only
// where it does not say (a link, or a file system that does not fill it in)
// is the entry looked up. Whether a file may be executed is asked only of
// the names a pattern's masks leave open, once each.
// Sorted by hand over bytes: QString::compare or QCollator would need a QString for each of 100,000 names.
class Ordnerinhalt {
public:
    Ordnerinhalt() = default;
    // Throws PlatformError with the errno of opendir.
    static Ordnerinhalt Lesen(const QString &nativPfad);

    // Both lists in one order, the same on every read: ignoring case (each
    // UTF-16 unit case-folded), then the shorter name first, then names equal
    // but for case by their exact text.
    const QStringList &Ordner() const { return ordner_; }
    // The names a pattern takes, in that order, as bytes in this read: a list
    // of 100,000 files needs no 100,000 strings, only the rows on the screen.
    std::vector<QByteArrayView> Dateinamen(const Dateimuster &muster) const;

    // Whether a read of its folder would list the file at nativPfad under
    // muster: not hidden, a plain file or a link to one, taken by its name
    // or, where the pattern takes programs, because the user may execute it.
    static bool Angeboten(const QByteArray &nativPfad, const Dateimuster &muster);

private:
    // Whether the user may run file number datei; asked once per file.
    bool DateiAusfuehrbar(std::size_t datei, int &ordner) const;

    QByteArray nativPfad_;
    QStringList ordner_;
    // All file names end to end, each closed by a zero byte, so that a big
    // folder costs one allocation rather than one per name; only the names a
    // pattern takes become QStrings.
    QByteArray dateinamen_;
    std::vector<qsizetype> anfaenge_;
    // Per file: not asked yet (-1), no (0), yes (1). Kept, as the boxes of
    // the dialog switch the patterns back and forth on the same read.
    mutable std::vector<signed char> ausfuehrbar_;
};
