#pragma once

#include <QString>

// Whether the user may run a file, asked of the kernel with the effective ids,
// as exec itself decides: the folder list's filter, an entry's TryExec and the
// search on the path all ask the same question.
namespace Ausfuehrbar {

// An executable regular file, or a link to one.
bool IstAusfuehrbar(const QString &pfad);
// The user may run the file name in the folder ordner (AT_FDCWD: name is a
// path).
bool DarfAusfuehren(int ordner, const char *name);

}
