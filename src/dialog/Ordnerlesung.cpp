#include "dialog/Ordnerlesung.h"

#include "platform/messages/PlatformError.h"

const Ordnerinhalt &Ordnerlesung::Inhalt()
{
    if (!inhalt_) {
        try {
            inhalt_ = Ordnerinhalt::Lesen(nativPfad_);
        } catch (const PlatformError &) {
            inhalt_.emplace();
        }
    }
    return *inhalt_;
}
