#pragma once

#include "platform/messages/Symbol.h"

#include <QString>
#include <QStringList>

// The numbers the user sees after "Fehlercode: ". A failing operation's code
// is the errno of the failing call where there is one, otherwise one of
// these, so they must stay stable.
namespace Fehlercode {
constexpr int KeinLaufwerk = 1000;        // the letter names no drive
constexpr int LaufwerkNichtBereit = 1001; // the drive's mount point is gone
constexpr int KeineZahl = 1002;           // a setting that must be a number is not
constexpr int DateiZuKurz = 1003;         // the settings file ends before its last line
constexpr int KeineDatei = 1004;          // the settings file is no regular file (a folder, a pipe, a device)
constexpr int DateiZuGross = 1005;        // the settings file's 30 lines do not fit in the most that is read
constexpr int Zeilenumbruch = 1006;       // a setting holds a line break and cannot be stored in one line
constexpr int KeinAnwendungseintrag = 1007; // the application entry (".desktop") cannot be started
constexpr int NurAmOrtZuGross = 1008;     // the folder takes no new file, and the text is larger than the one page
                                          // that can be written over the old file without risk
constexpr int StartordnerErsetzt = 1009;  // the folder the bar started in is no longer at its path (moved, or replaced)
}

// What became of the settings file after a save that failed.
enum class Dateiverbleib {
    Behalten,        // the file is as it was before the save
    MitOrdnerFort,   // the folder the bar started in is gone, or another stands at its path
    NichtGeschrieben, // there was no file before, and there is none now
    NichtSicher,     // the file holds the new text, but it is not yet safe on the disk
};

// A message box: its text and its look.
struct Meldung {
    QString text;
    Symbol symbol;
};

// A message box that asks: its text, its look, and the captions of its two
// buttons; the first one is the default.
struct Frage {
    QString text;
    Symbol symbol;
    QString erste;
    QString zweite;
};

// Everything the system says to the user in a message box, in the user's
// words. A message about a failure takes the failure's code.
namespace Meldungen {

inline QString MitCode(const QString &text, int code)
{
    return text + QStringLiteral("\nFehlercode: %1").arg(code);
}

// Start-up
inline Meldung NeuAngelegt()
{
    return {QStringLiteral("KtFlinko.ini wurde neu angelegt!"), Symbol::Keins};
}
inline Meldung NeuAngelegtNichtSicher(int code);
inline Meldung NichtNeuAngelegt(int code)
{
    return {MitCode(QStringLiteral("KtFlinko.ini konnte nicht neu angelegt werden!"), code), Symbol::Warnung};
}

// A slot button
inline Meldung KeinStartProgramm()
{
    return {QStringLiteral("Sie müssen erst in die Einstellungen und das Start-Programm festlegen!"), Symbol::Information};
}
inline Meldung TasteOhneNamen()
{
    return {QStringLiteral("Sie sollten einen Namen für die Taste eingeben!"), Symbol::Warnung};
}
inline Meldung ProgrammNichtAufrufbar(const QString &datei)
{
    return {QStringLiteral("Sie können das Programm > ") + datei
                + QStringLiteral(" < nicht aufrufen, kontrollieren Sie ihre Einstellungen!"),
            Symbol::Information};
}
// The second box after a slot's failure: the code alone.
inline Meldung NurFehlercode(int code)
{
    return {QStringLiteral("Fehlercode: ") + QString::number(code), Symbol::Keins};
}

// A slot's menu: its last entry, and what a folder that cannot be opened
// is told with (then the code alone, as for the slot's program).
inline QString OrdnerOeffnen()
{
    return QStringLiteral("Ordner öffnen");
}
inline Meldung OrdnerNichtOeffenbar(const QString &verzeichnis)
{
    return {QStringLiteral("Sie können den Ordner > ") + verzeichnis
                + QStringLiteral(" < nicht öffnen, kontrollieren Sie ihre Einstellungen!"),
            Symbol::Information};
}

// A tool button: no code, as nothing in the settings names the tool.
inline Meldung WerkzeugNichtAufrufbar(const QString &befehl)
{
    return {QStringLiteral("Sie können das Programm > ") + befehl + QStringLiteral(" < nicht aufrufen!"), Symbol::Information};
}

// The settings dialog
// The line that says what became of the file after a failed save.
inline QString Verbleib(Dateiverbleib verbleib)
{
    switch (verbleib) {
    case Dateiverbleib::Behalten:
        return QStringLiteral("Die Datei behält ihren zuletzt gespeicherten Inhalt.");
    case Dateiverbleib::MitOrdnerFort:
        return QStringLiteral("Der Ordner, in dem KT-Flinko gestartet wurde, ist nicht mehr an seinem Platz; "
                              "die Datei ist mit ihm fort, und es wurde nichts geschrieben.");
    case Dateiverbleib::NichtGeschrieben:
        return QStringLiteral("Die Datei wurde nicht geschrieben und ist nicht vorhanden.");
    case Dateiverbleib::NichtSicher:
        return QStringLiteral("Die Datei enthält die neuen Einstellungen, sie sind aber noch nicht sicher auf dem Datenträger.");
    }
    return {};
}
// The defaults are in the file, but the folder's sync failed.
inline Meldung NeuAngelegtNichtSicher(int code)
{
    return {MitCode(NeuAngelegt().text, code) + u'\n' + Verbleib(Dateiverbleib::NichtSicher), Symbol::Warnung};
}
inline Meldung NichtGespeichert(int code, Dateiverbleib verbleib)
{
    return {MitCode(QStringLiteral("KtFlinko.ini konnte nicht gespeichert werden!"), code) + u'\n' + Verbleib(verbleib),
            Symbol::Warnung};
}
// A failed save at the return: the user keeps editing (and may try again)
// or goes back to the bar with what the running bar holds, unsaved.
inline Frage NichtGespeichertWeiter(int code, Dateiverbleib verbleib)
{
    return {NichtGespeichert(code, verbleib).text + QStringLiteral("\nIhre Änderungen gelten nur, bis KT-Flinko beendet wird."),
            Symbol::Warnung, QStringLiteral("Weiter bearbeiten"), QStringLiteral("Ohne Speichern zurück")};
}
inline Meldung NichtGelesen(int code)
{
    return {MitCode(QStringLiteral("KtFlinko.ini konnte nicht gelesen werden!"), code), Symbol::Warnung};
}
inline Meldung NichtPositioniert(int code)
{
    return {MitCode(QStringLiteral("Die Leiste konnte nicht positioniert werden!"), code), Symbol::Warnung};
}
inline Meldung EintragNurUeberListen()
{
    return {QStringLiteral("Änderungen am Eintrag, sind nur mit den Laufwerk-,Pfad- und Dateifeldern möglich!"), Symbol::Warnung};
}
inline Meldung LaufwerkNichtBereit(const QString &buchstabe, int code)
{
    return {MitCode(QStringLiteral("Das Laufwerk %1: ist nicht bereit!").arg(buchstabe), code), Symbol::Warnung};
}
inline Meldung VerzeichnisNichtOffen(const QString &pfad, int code)
{
    return {MitCode(QStringLiteral("Das Verzeichnis %1 kann nicht geöffnet werden!").arg(pfad), code), Symbol::Warnung};
}
inline Meldung DateinameMitZeilenumbruch()
{
    return {QStringLiteral("Der Dateiname enthält einen Zeilenumbruch und kann nicht gespeichert werden!"), Symbol::Warnung};
}
inline Meldung PfadMitZeilenumbruch()
{
    return {QStringLiteral("Der Pfad enthält einen Zeilenumbruch und kann nicht gespeichert werden!"), Symbol::Warnung};
}
inline Meldung DateiNichtGenau(const QString &datei)
{
    return {QStringLiteral("Die Datei %1 kann in KtFlinko.ini nicht genau gespeichert und deshalb nicht gewählt werden!").arg(datei),
            Symbol::Warnung};
}
// The name box takes a name as the settings file will hold it: these
// characters became "?".
inline Meldung TastennameErsetzt(const QString &zeichen)
{
    return {QStringLiteral("Der Tastenname enthält Zeichen, die KtFlinko.ini nicht speichern kann: „%1“. "
                           "Sie wurden durch „?“ ersetzt.").arg(zeichen),
            Symbol::Warnung};
}
inline Meldung TastennameMitZeilenumbruch()
{
    return {QStringLiteral("Der Tastenname enthält einen Zeilenumbruch und kann nicht gespeichert werden!"), Symbol::Warnung};
}
inline Meldung ErstProgrammWaehlen()
{
    return {QStringLiteral("Wählen Sie zuerst ein Programm aus!"), Symbol::Warnung};
}

// A slot button's tooltip, after the file: the key that starts it.
inline QString TasteImHinweis(const QString &taste)
{
    return QStringLiteral(" (%1)").arg(taste);
}
// And after the key, while its program shows a window.
inline QString Laeuft()
{
    return QStringLiteral(" – läuft");
}

// The key file "KtFlinko-Tasten.ini": read at start-up, never written. A
// slot whose line is refused keeps its own key.
inline Meldung TastendateiNichtLesbar(int code)
{
    return {MitCode(QStringLiteral("KtFlinko-Tasten.ini konnte nicht gelesen werden! Es gelten die Tasten Super+1 bis Super+6."), code),
            Symbol::Warnung};
}
// slot: the slot the line is for, 0 for none; bleibt: the key it keeps, ""
// for none.
inline Meldung Tastenzeile(int zeile, const QString &text, const QString &was, int slot, const QString &bleibt)
{
    QString folge;
    if (slot > 0 && !bleibt.isEmpty())
        folge = QStringLiteral(" Für Programm %1 gilt weiter %2.").arg(QString::number(slot), bleibt);
    else if (slot > 0)
        folge = QStringLiteral(" Programm %1 hat keine Taste.").arg(slot);
    return {QStringLiteral("KtFlinko-Tasten.ini, Zeile %1: „%2“ %3").arg(QString::number(zeile), text, was) + folge
                + QStringLiteral("\nEine Zeile lautet zum Beispiel „Taste1=Ctrl+Alt+1“, oder „Taste1=“ für keine Taste."),
            Symbol::Warnung};
}
inline Meldung TastenzeileFalsch(int zeile, const QString &text, int slot, const QString &bleibt)
{
    return Tastenzeile(zeile, text, QStringLiteral("wurde nicht verstanden."), slot, bleibt);
}
inline Meldung TasteDoppelt(int zeile, const QString &text, int slot, const QString &bleibt)
{
    return Tastenzeile(zeile, text, QStringLiteral("nennt eine Taste, die KT-Flinko schon für etwas anderes nimmt."), slot, bleibt);
}

// "Info": what the program does, then how to reach its maker. Lines are
// joined by a single line feed.
inline Meldung Info1()
{
    return {QStringList{
                QStringLiteral("Kt-Flinko V1.0 (32bit-Version) für Windows 95 startet biszu 6 verschiedene Programme per Tastendruck "
                               "plus 3 Standard-Programme von Windows 95 (Explorer, Defrag und ScanDisk)!"),
                QStringLiteral("Dieses Programm, Kt-Flinko, ist in den Versionen 32bit sowie 16bit für Windows 3.1 oder höher, "
                               "beim Programm-Autor erhältlich."),
                QStringLiteral("Falls Ihnen das Programm mißfallen sollte, deinstallieren Sie es. Bei Problemen hilft Ihnen der "
                               "Programm-Autor gerne weiter, falls es daran scheitern sollte."),
                QStringLiteral("Kt-Flinko ist Shareware von KT-Software: Sie dürfen es frei weitergeben, solange Sie nichts daran ändern."),
                QStringLiteral("Wie Sie den Programm-Autor erreichen, lesen Sie im nächsten Fenster."),
            }.join(u'\n'),
            Symbol::Keins};
}
inline Meldung Info2()
{
    return {QStringList{
                QStringLiteral("So erreichen Sie KT-Software:"),
                QStringLiteral("Karl Tüftler, Programm-Autor"),
                QString(),
                QStringLiteral("Telefon: 01234 / 56 78 90   Fax: 01234 / 56 78 91"),
                QString(),
                QStringLiteral("E-Mail: karl.tueftler@kt-software.example"),
                QString(),
                QStringLiteral("CompuServe: 71234,567"),
                QStringLiteral("T-Online: KT-Software"),
                QStringLiteral("AOL: KTSoftware"),
                QStringLiteral("Post: KT-Software, Karl Tüftler, Musterweg 12, 12345 Beispielstadt"),
                QString(),
                QStringLiteral("Anregungen und Fehlermeldungen sind jederzeit willkommen."),
                QString(),
                QStringLiteral("Viel Spaß mit Kt-Flinko!"),
                QString(),
                QStringLiteral("Die Benutzung des Programmes ist immer auf eigene Gefahr ohne irgendwelche Schadensansprüche bei "
                               "Datenverlust oder sonstiger Schäden!"),
            }.join(u'\n'),
            Symbol::Keins};
}

}
