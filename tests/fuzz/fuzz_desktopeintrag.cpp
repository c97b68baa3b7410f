// Application entries: any bytes as an entry's text, evaluated as a slot's
// launch evaluates it, each of its actions as a slot's menu starts it, and
// read from a file as the name is read. Nothing may
// crash, leak or hang; a failure is an invalid entry or a program not found;
// with no search path only a program named by a path can start, never a
// terminal; no NUL cuts a name or an argument short on its way to the
// program; a file is read back byte for byte.
#include "FuzzUmgebung.h"

#include "platform/launch/Desktopeintrag.h"

#include <cerrno>
#include <cstdint>

namespace {

const QString kEintragPfad = QStringLiteral("/eintrag/Schreiber.desktop");

void auswerten(const QByteArray &text, const QString &aktion = {})
{
    try {
        const Desktopeintrag::Aufruf aufruf = Desktopeintrag::Auswerten(text, kEintragPfad, QString(), aktion);
        PRUEFE(aufruf.programm.contains(u'/'));
        PRUEFE(!aufruf.programm.contains(QChar(0)));
        PRUEFE(!aufruf.arbeitsverzeichnis.contains(QChar(0)));
        for (const QString &argument : aufruf.argumente)
            PRUEFE(!argument.contains(QChar(0)));
    } catch (const PlatformError &e) {
        PRUEFE(e.code() == Fehlercode::KeinAnwendungseintrag || e.code() == ENOENT);
    }
}

// Each action a slot's menu would offer, evaluated as its pick starts it.
void aktionen(const QByteArray &text)
{
    for (const Desktopeintrag::Aktion &aktion : Desktopeintrag::Aktionen(text)) {
        PRUEFE(!aktion.id.isEmpty() && !aktion.name.isEmpty());
        PRUEFE(!aktion.id.contains(QChar(0)) && !aktion.name.contains(QChar(0)));
        auswerten(text, aktion.id);
    }
}

void alsDatei(const QByteArray &pfad, const uint8_t *daten, size_t groesse)
{
    dateiSchreiben(pfad, daten, groesse);
    PRUEFE(Desktopeintrag::Lesen(pfad) == QByteArray(reinterpret_cast<const char *>(daten), qsizetype(groesse)));
    PRUEFE(!Desktopeintrag::Name(pfad).contains(QChar(0)));
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    static const QByteArray pfad = fuzzOrdner() + "/Schreiber.desktop";
    // Beyond what is read of a file, the rest would only be cut off.
    if (groesse > 64 * 1024)
        return 0;
    const QByteArray text(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    auswerten(text);
    aktionen(text);
    alsDatei(pfad, daten, groesse);
    return 0;
}
