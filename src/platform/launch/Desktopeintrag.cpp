#include "platform/launch/Desktopeintrag.h"

#include "platform/files/Ausfuehrbar.h"
#include "platform/files/Kleinschrift.h"
#include "platform/files/Textdatei.h"
#include "platform/launch/ProgrammStart.h"
#include "platform/messages/PlatformError.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <glib.h>

namespace {

constexpr char kGruppe[] = "Desktop Entry";
// The group of one of the entry's own actions.
QByteArray AktionsGruppe(const QString &aktion)
{
    return "Desktop Action " + aktion.toUtf8();
}
// As for the settings file: an entry is a few hundred bytes, and whatever is
// far beyond that is no entry a menu would show.
constexpr qsizetype kGrenze = 64 * 1024;

[[noreturn]] void Ungueltig(const QString &eintragPfad)
{
    throw PlatformError(Fehlercode::KeinAnwendungseintrag, eintragPfad);
}

// The text as a key file whose first group is the entry's, as a menu reads
// only such a file; nullptr otherwise. The caller frees it.
GKeyFile *Laden(const QByteArray &inhalt)
{
    g_autoptr(GKeyFile) datei = g_key_file_new();
    // Without this GLib drops every translation but those of our own locale,
    // and the German name is asked for whatever the locale is.
    if (!g_key_file_load_from_data(datei, inhalt.constData(), gsize(inhalt.size()), G_KEY_FILE_KEEP_TRANSLATIONS, nullptr))
        return nullptr;
    g_autofree gchar *erste = g_key_file_get_start_group(datei);
    if (!erste || std::strcmp(erste, kGruppe) != 0)
        return nullptr;
    return static_cast<GKeyFile *>(g_steal_pointer(&datei));
}

// A string key with its escapes undone: "" when it is missing; false when it
// is there but cannot be read (a bad escape, no UTF-8), which makes the entry
// one that no menu starts.
bool Text(GKeyFile *datei, const char *schluessel, QString &wert, const char *gruppe = kGruppe)
{
    wert.clear();
    if (!g_key_file_has_key(datei, gruppe, schluessel, nullptr))
        return true;
    // A bad escape still gives a string, with the error beside it.
    g_autoptr(GError) fehler = nullptr;
    g_autofree gchar *roh = g_key_file_get_string(datei, gruppe, schluessel, &fehler);
    if (fehler || !roh)
        return false;
    wert = QString::fromUtf8(roh);
    return true;
}

// A boolean key: false when it is missing; the entry is invalid when it holds
// anything but true, false, 1 or 0.
bool Schalter(GKeyFile *datei, const char *schluessel, bool &wert)
{
    wert = false;
    if (!g_key_file_has_key(datei, kGruppe, schluessel, nullptr))
        return true;
    g_autoptr(GError) fehler = nullptr;
    wert = g_key_file_get_boolean(datei, kGruppe, schluessel, &fehler);
    return !fehler;
}

// Name[de], else Name; "" without either. False when Name is there but
// cannot be read: GLib (2.74) loses the error of such a name when it falls
// back to it, so it is not asked then.
bool DeutscherName(GKeyFile *datei, QString &name, const char *gruppe = kGruppe)
{
    if (!Text(datei, "Name", name, gruppe))
        return false;
    g_autofree gchar *deutsch = g_key_file_get_locale_string(datei, gruppe, "Name", "de", nullptr);
    name = deutsch ? QString::fromUtf8(deutsch) : QString();
    return true;
}

// What a field code in Exec stands for. No file is ever handed over.
struct Felder {
    QString name;   // %c
    QString symbol; // %i
    QString pfad;   // %k
};

// Appends what one word of Exec, its quoting undone, stands for: one argument,
// none when it held only codes for files, or two for %i. False for a code no
// menu knows, or %i inside a longer word, where its two arguments cannot go.
bool Erweitern(const QString &wort, const Felder &felder, QStringList &argumente)
{
    QString ergebnis;
    bool nurDateicodes = !wort.isEmpty();
    for (qsizetype i = 0; i < wort.size(); ++i) {
        if (wort.at(i) != u'%') {
            ergebnis += wort.at(i);
            nurDateicodes = false;
            continue;
        }
        if (++i == wort.size())
            return false;
        switch (wort.at(i).unicode()) {
        // Files and URLs (none here), and the codes that desktops no longer
        // fill: all of them give nothing.
        case u'f': case u'F': case u'u': case u'U':
        case u'd': case u'D': case u'n': case u'N': case u'v': case u'm':
            break;
        case u'i':
            if (wort.size() != 2)
                return false;
            if (!felder.symbol.isEmpty())
                argumente << QStringLiteral("--icon") << felder.symbol;
            return true;
        case u'c':
            ergebnis += felder.name;
            nurDateicodes = false;
            break;
        case u'k':
            ergebnis += felder.pfad;
            nurDateicodes = false;
            break;
        case u'%':
            ergebnis += u'%';
            nurDateicodes = false;
            break;
        default:
            return false;
        }
    }
    if (!nurDateicodes)
        argumente << ergebnis;
    return true;
}

// The words of Exec with the quoting undone as a shell would (a desktop entry's
// quoting is a subset of the shell's) and the field codes expanded; false
// when there is no program left or the line cannot be read.
bool Befehlszeile(const QString &exec, const Felder &felder, QStringList &argumente)
{
    g_auto(GStrv) woerter = nullptr;
    if (!g_shell_parse_argv(exec.toUtf8().constData(), nullptr, &woerter, nullptr))
        return false;
    for (gchar **w = woerter; *w; ++w) {
        if (!Erweitern(QString::fromUtf8(*w), felder, argumente))
            return false;
    }
    return !argumente.isEmpty();
}

// Where execvp finds a program: a name with a '/' is that file, a bare name is
// looked up on the search path, exact in case. "" when the look-up finds none.
QString Finden(const QString &programm, const QString &suchPfad)
{
    if (programm.contains(u'/'))
        return programm;
    return ProgrammStart::SucheImPfad(programm, suchPfad, ProgrammStart::Schreibung::Genau);
}

// The actions the Actions key lists, in its order, each once: those whose
// group is there with a name and an Exec. An action without an Exec is
// started over D-Bus, which the bar does not do, so no menu should offer it.
QList<Desktopeintrag::Aktion> AktionenIn(GKeyFile *datei)
{
    QList<Desktopeintrag::Aktion> aktionen;
    gsize anzahl = 0;
    g_auto(GStrv) ids = g_key_file_get_string_list(datei, kGruppe, "Actions", &anzahl, nullptr);
    for (gsize i = 0; i < anzahl; ++i) {
        const QString id = QString::fromUtf8(ids[i]);
        const QByteArray gruppe = AktionsGruppe(id);
        QString name, exec;
        if (id.isEmpty() || std::any_of(aktionen.cbegin(), aktionen.cend(), [&](const auto &a) { return a.id == id; })
            || !g_key_file_has_group(datei, gruppe.constData()) || !DeutscherName(datei, name, gruppe.constData())
            || !Text(datei, "Exec", exec, gruppe.constData()) || name.isEmpty() || exec.isEmpty())
            continue;
        aktionen.append({id, name});
    }
    return aktionen;
}

}

namespace Desktopeintrag {

QByteArray Lesen(const QByteArray &nativPfad)
{
    Textdatei::Lesung lesung;
    try {
        lesung = Textdatei::Lies(nativPfad, kGrenze);
    } catch (const PlatformError &) {
        Ungueltig(QFile::decodeName(nativPfad));
    }
    if (lesung.abgeschnitten)
        Ungueltig(QFile::decodeName(nativPfad));
    return lesung.inhalt;
}

Aufruf Auswerten(const QByteArray &inhalt, const QString &eintragPfad, const QString &suchPfad, const QString &aktion)
{
    g_autoptr(GKeyFile) datei = Laden(inhalt);
    if (!datei)
        Ungueltig(eintragPfad);
    QString typ, exec, tryExec, pfad, fensterklasse;
    Felder felder{{}, {}, eintragPfad};
    bool versteckt = false, terminal = false, startmeldung = false;
    const bool lesbar = DeutscherName(datei, felder.name) && Text(datei, "Type", typ) && Text(datei, "Exec", exec)
        && Text(datei, "TryExec", tryExec) && Text(datei, "Path", pfad) && Text(datei, "Icon", felder.symbol)
        && Schalter(datei, "Hidden", versteckt) && Schalter(datei, "Terminal", terminal)
        && Text(datei, "StartupWMClass", fensterklasse);
    // Only feedback: a value no menu understands reads as false, no
    // feedback, and the program starts all the same.
    Schalter(datei, "StartupNotify", startmeldung);
    if (!lesbar)
        Ungueltig(eintragPfad);
    if (typ != QLatin1String("Application") || versteckt)
        Ungueltig(eintragPfad);
    // An action is the same program started another way: everything but
    // its command line is the entry's.
    if (!aktion.isEmpty()) {
        const QList<Aktion> aktionen = AktionenIn(datei);
        if (std::none_of(aktionen.cbegin(), aktionen.cend(), [&](const Aktion &a) { return a.id == aktion; }))
            Ungueltig(eintragPfad);
        Text(datei, "Exec", exec, AktionsGruppe(aktion).constData());
    }
    // TryExec says whether the program is installed at all: a menu does not
    // show an entry whose TryExec is not there.
    if (!tryExec.isEmpty() && !Ausfuehrbar::IstAusfuehrbar(Finden(tryExec, suchPfad)))
        Ungueltig(eintragPfad);
    QStringList argumente;
    if (!Befehlszeile(exec, felder, argumente))
        Ungueltig(eintragPfad);

    Aufruf aufruf;
    aufruf.arbeitsverzeichnis = pfad;
    aufruf.startmeldung = startmeldung || !fensterklasse.isEmpty();
    aufruf.name = felder.name;
    aufruf.symbol = felder.symbol;
    aufruf.fensterklasse = fensterklasse;
    const QString programm = Finden(argumente.takeFirst(), suchPfad);
    if (programm.isEmpty())
        throw PlatformError(ENOENT, exec);
    if (!terminal) {
        aufruf.programm = programm;
        aufruf.argumente = argumente;
        return aufruf;
    }
    // Debian's name for the user's chosen terminal; every one of them takes
    // the program to run and its arguments after -e.
    const QString emulator = Finden(QStringLiteral("x-terminal-emulator"), suchPfad);
    if (emulator.isEmpty())
        throw PlatformError(ENOENT, QStringLiteral("x-terminal-emulator"));
    aufruf.programm = emulator;
    aufruf.argumente = QStringList{QStringLiteral("-e"), programm} + argumente;
    return aufruf;
}

QString Name(const QByteArray &nativPfad)
{
    QByteArray inhalt;
    try {
        inhalt = Lesen(nativPfad);
    } catch (const PlatformError &) {
        return {};
    }
    g_autoptr(GKeyFile) datei = Laden(inhalt);
    QString name;
    return datei && DeutscherName(datei, name) ? name : QString();
}

QList<Aktion> Aktionen(const QByteArray &inhalt)
{
    g_autoptr(GKeyFile) datei = Laden(inhalt);
    return datei ? AktionenIn(datei) : QList<Aktion>();
}

bool IstEintrag(const QString &nativPfad)
{
    // ASCII letters only: Qt's case folding would take the Kelvin sign for a
    // 'k' and the long s for an 's'.
    static constexpr char kEndung[] = ".desktop";
    constexpr qsizetype laenge = sizeof kEndung - 1;
    if (nativPfad.size() < laenge)
        return false;
    for (qsizetype i = 0; i < laenge; ++i) {
        const char16_t z = nativPfad.at(nativPfad.size() - laenge + i).unicode();
        if (z >= 0x80 || AsciiKlein(char(z)) != kEndung[i])
            return false;
    }
    return true;
}

}
