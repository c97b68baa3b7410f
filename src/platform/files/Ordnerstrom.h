#pragma once

#include <QByteArray>
#include <dirent.h>
#include <memory>

// An open folder for readdir(3), closed when it goes out of scope; empty with
// errno set when the folder cannot be opened. The path is native, as bytes.
using Ordnerstrom = std::unique_ptr<DIR, int (*)(DIR *)>;

inline Ordnerstrom OrdnerOeffnen(const QByteArray &pfad)
{
    return {::opendir(pfad.constData()), &::closedir};
}
