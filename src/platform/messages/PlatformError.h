#pragma once

#include "platform/messages/Meldungen.h"

#include <QString>
#include <stdexcept>

// A failing desktop operation. The code is the errno of the failing call where
// there is one, otherwise one of the Fehlercode numbers.

class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(int code, const QString &was = {})
        : std::runtime_error(was.toStdString()), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// Throws PlatformError with the current errno; for wrapping POSIX calls.
[[noreturn]] void ThrowErrno(const QString &was);
