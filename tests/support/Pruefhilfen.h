#pragma once

#include "platform/messages/PlatformError.h"

// The PlatformError code f throws, 0 if it throws none.
template <typename F>
int codeVon(F &&f)
{
    try {
        f();
    } catch (const PlatformError &e) {
        return e.code();
    }
    return 0;
}
