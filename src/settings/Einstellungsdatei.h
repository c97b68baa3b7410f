#pragma once

#include "platform/messages/PlatformError.h"

#include <QString>
#include <array>

class Desktop;
struct EinstellDaten;

// The settings file "KtFlinko.ini" in the start directory: exactly 30 lines,
// Windows-1252, CR LF. All three operations enter the start directory first
// and leave it current; failures throw PlatformError.

struct DateiFeld {
    const char *name;
    QString &(*feld)(EinstellDaten &);
    const char *standard;
};

// The 30 persisted fields in file order, with their defaults.
const std::array<DateiFeld, 30> &DateiFelder();

// Whether a text the user chooses can be stored as one setting: a line
// break would split its line of the file. The dialog refuses a CR as well as
// an LF, so that no editor that ends lines at a lone CR sees one either.
inline bool PasstInEineZeile(const QString &text)
{
    return !text.contains(u'\n') && !text.contains(u'\r');
}

// Whether a text comes back from the settings file as it went in: one line,
// no zero byte, and only characters the file's code page holds (any other
// reads back as "?"). A path that does not would lead to another file, or to
// none.
bool KommtUnveraendertZurueck(const QString &text);

inline const QString Einstellungsdatei = QStringLiteral("KtFlinko.ini");
// Where a file replaced by the defaults is kept.
inline const QString Sicherungsdatei = QStringLiteral("KtFlinko.ini.bak");

// A save that failed, and what became of the file: the record holds what the
// file holds where that is the new text, and is left as it was otherwise.
class SpeicherFehler : public PlatformError {
public:
    SpeicherFehler(const PlatformError &fehler, Dateiverbleib verbleib) : PlatformError(fehler), verbleib_(verbleib) {}
    Dateiverbleib verbleib() const { return verbleib_; }

private:
    Dateiverbleib verbleib_;
};

// The start directory as the program starts in it: its DOS form, its native
// path and which folder that is.
void StartVerzeichnisMerken(EinstellDaten &daten, const QString &dos, const QByteArray &nativ);
// The native path of a file in the start directory: the folder the program
// started in, never one put at its path since. Throws PlatformError where
// that folder is not known or not at its path any more.
QByteArray ImStartordner(const EinstellDaten &daten, const QString &name);

void EinstellungenLaden(EinstellDaten &daten, Desktop &desktop);
// Writes the record and reads it back. A failed write throws SpeicherFehler;
// a read-back that fails after a good write throws PlatformError.
void EinstellungenSpeichern(EinstellDaten &daten, Desktop &desktop);
// Writes the defaults and reads them back. Defaults written but not yet safe
// on the disk throw SpeicherFehler with Dateiverbleib::NichtSicher; any other
// failure, PlatformError.
void EinstellungenNeuAnlegen(EinstellDaten &daten, Desktop &desktop);
