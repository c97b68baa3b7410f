#pragma once

#include <QString>
#include <stdexcept>

// A failing desktop operation. The code is the errno of the failing call where
// there is one, otherwise one of the codes below; the user sees it in
// "Fehlercode: " messages, so the numbers must stay stable.
namespace Fehlercode {
constexpr int KeinLaufwerk = 1000;      // the letter names no drive
constexpr int LaufwerkNichtBereit = 1001; // the drive's mount point is gone
constexpr int KeineZahl = 1002;         // a setting that must be a number is not
constexpr int DateiZuKurz = 1003;       // the settings file ends before its last line
constexpr int KeineDatei = 1004;        // the settings file is no regular file (a folder, a pipe, a device)
constexpr int DateiZuGross = 1005;      // the settings file's 30 lines do not fit in the most that is read
constexpr int Zeilenumbruch = 1006;     // a setting holds a line break and cannot be stored in one line
}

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
