#pragma once

#include "platform/messages/PlatformError.h"

#include <QByteArray>
#include <QtGlobal>
#include <optional>
#include <sys/types.h>

// Whole-file reads and writes with the errno of a failure kept exact. Paths
// are native and given as bytes: a directory name need not be valid UTF-8.
// Not QSaveFile: its errors carry no errno, and its fallback in place empties the file first.
namespace Textdatei {

struct Lesung {
    QByteArray inhalt;          // at most the bound asked for
    bool abgeschnitten = false; // the file goes on beyond it
    mode_t modus = 0;           // the file's permission bits
    gid_t gruppe = 0;           // and the group they give to
};

// A link is followed only when it belongs to the user or to root: in a folder
// others may write, a link someone else planted would lead a read or a write
// to a file of the user's choosing. Such a link counts as no file at all; its
// target is never opened.
//
// Reads a regular file, at most grenze bytes. Anything else (a folder, a pipe,
// a device, a link to one of those, a stranger's link) fails with
// Fehlercode::KeineDatei before it is opened for reading, so nothing blocks
// and nothing reads without end.
Lesung Lies(const QByteArray &pfad, qsizetype grenze);

// What stands at a path, without following a link at it.
enum class AmPfad {
    Fehlt,
    Datei,                  // a regular file
    VerknuepfungAufDatei,   // a link of the user's or root's that leads to a regular file
    Anderes,                // a folder, a pipe, a device, a link leading elsewhere or nowhere, a stranger's link
};
AmPfad WasAmPfadSteht(const QByteArray &pfad);

// What a write does with a link standing at the path.
enum class Verknuepfung {
    Folgen,   // a link of the user's or root's to a regular file stays, and that file gets the text
    Ersetzen, // whatever stands there is replaced by a plain file
};

// Writes a new file with a unique name beside the old one, created
// exclusively and never through a link, syncs it, puts it in the old one's
// place in one step and syncs the folder: a crash, a full disk, a kill or a
// second copy of the program saving at the same time leaves either the old
// file or the new one, never a mix. The new file keeps the old one's
// permissions. A new file that a killed copy left behind goes at the next
// save.
//
// A folder that takes no new file, with a writable file in it: the file is
// written in place, new bytes over the old and then cut to length, never
// emptied first; a write that fails half-way puts the old bytes back. Only a
// text that fits in one page is written so: the kernel writes a page whole,
// so a kill cannot leave half of it. A larger one fails with
// Fehlercode::NurAmOrtZuGross and leaves the file as it was.
//
// modus, where given, is the new file's permission bits, whatever stood
// there before.
void SchreibeErsetzend(const QByteArray &pfad, const QByteArray &inhalt, Verknuepfung verknuepfung = Verknuepfung::Folgen,
                       std::optional<mode_t> modus = std::nullopt);

// A write whose new text is in its place, but not yet safe on the disk (the
// folder's sync failed, or the cut of an in-place write): the file reads back
// the new text now, but a crash before the system writes it out may lose it.
class NichtSicherGeschrieben : public PlatformError {
public:
    using PlatformError::PlatformError;
};

// Renames, replacing what stands at nachher.
void Umbenennen(const QByteArray &vorher, const QByteArray &nachher);

}
