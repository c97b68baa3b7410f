#pragma once

#include "platform/messages/PlatformError.h"

#include <functional>
#include <initializer_list>

// "Report and go on with the next statement": runs each step; a step that
// fails is handed to fehlerPfad and the next step runs all the same.
using Schritt = std::function<void()>;
using FehlerPfad = std::function<void(const PlatformError &)>;

void SchritteAusfuehren(std::initializer_list<Schritt> schritte, const FehlerPfad &fehlerPfad);
