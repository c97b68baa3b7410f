#pragma once

#include "platform/files/Ordnerinhalt.h"

#include <QString>
#include <optional>

// A folder that the directory list and the file list show, read the first
// time one of them needs it and then shared: the lists only need their
// entries once they are on the screen, so a dialog that is loaded but never
// opened reads no folder at all.
class Ordnerlesung {
public:
    explicit Ordnerlesung(QString nativPfad) : nativPfad_(std::move(nativPfad)) {}

    const QString &NativPfad() const { return nativPfad_; }

    // A folder that cannot be read (gone or locked since it was chosen) shows
    // as empty.
    const Ordnerinhalt &Inhalt();

private:
    QString nativPfad_;
    std::optional<Ordnerinhalt> inhalt_;
};
