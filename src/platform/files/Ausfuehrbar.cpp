/*
 * Asks the kernel whether a file may be run: stat, following links, must find a regular file, then
 * faccessat checks X_OK with the effective ids.
 */
#include "platform/files/Ausfuehrbar.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Ausfuehrbar {

bool IstAusfuehrbar(const QString &pfad)
{
    const QByteArray datei = QFile::encodeName(pfad);
    struct stat st;
    // A NUL would cut the encoded C path short, so such a path is refused first.
    return !pfad.contains(QChar(0)) && ::stat(datei.constData(), &st) == 0 && S_ISREG(st.st_mode)
        && DarfAusfuehren(AT_FDCWD, datei.constData());
}

bool DarfAusfuehren(int ordner, const char *name)
{
    return ::faccessat(ordner, name, X_OK, AT_EACCESS) == 0;
}

}
