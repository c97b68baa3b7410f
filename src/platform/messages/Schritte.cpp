/*
 * Runs the steps in order; a PlatformError goes to fehlerPfad, and any other exception ends the
 * run.
 */
#include "platform/messages/Schritte.h"

void SchritteAusfuehren(std::initializer_list<Schritt> schritte, const FehlerPfad &fehlerPfad)
{
    for (const Schritt &schritt : schritte) {
        try {
            schritt();
        } catch (const PlatformError &fehler) {
            fehlerPfad(fehler);
        }
    }
}
