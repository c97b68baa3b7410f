/*
 * Throws errno as a PlatformError, or EIO when errno is zero.
 */
#include "platform/messages/PlatformError.h"

#include <cerrno>

void ThrowErrno(const QString &was)
{
    throw PlatformError(errno != 0 ? errno : EIO, was);
}
