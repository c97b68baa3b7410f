#include "OrdnerSyncScheitert.h"

#include <atomic>
#include <cerrno>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
std::atomic<bool> scheitert{false};
}

OrdnerSyncScheitert::OrdnerSyncScheitert()
{
    scheitert = true;
}

OrdnerSyncScheitert::~OrdnerSyncScheitert()
{
    scheitert = false;
}

extern "C" int fsync(int fd)
{
    struct stat st {};
    if (scheitert && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EIO;
        return -1;
    }
    return int(::syscall(SYS_fsync, fd));
}
