#pragma once

#include <QString>
#include <QStringList>

// The entries of the folder verzeichnis (native) whose names equal name
// ignoring case, as QString::compare has it, in QString's sorted order; none
// where the folder cannot be read. Both look-ups that find a name ignoring
// case use it: the DOS path's components and the search path's command
// words. As QDir lists a folder, "." and ".." are left out, and so is a name
// that is not valid UTF-8: its text would name another file, or none.
// readdir rather than QDir::entryList: only the names are read, about ten times faster on a folder of thousands.
// The answer for a folder on a local disk is kept while the folder's times
// stay as they were; it is read anew after any change to its entries.
QStringList GleicheNamen(const QString &verzeichnis, const QString &name);
