#pragma once

#include "Einstellungstext.h"
#include "Warten.h"
#include "X11Fenster.h"

#include <QDir>
#include <QFile>

// Shared by the tests of the program on a real desktop: the windows' titles,
// where to click, and the steps every such test begins with.
namespace Desktophilfen {

inline const QString kLeiste = QStringLiteral("Flinko V1.0");
inline const QString kDialog = QStringLiteral("Einstellungen von KT-Flinko V1.0");
inline const QString kMeldung = QStringLiteral("KT-Flinko V1.0");
inline const char *const kOhneAnzeige = "needs an X display (the test command runs these under Xvfb)";

// Spots on the windows, from their top left corner.
inline const QPoint kProgramm1(40, 9);       // the first slot of the top bar
inline const QPoint kEinstellungen(510, 9);  // "Einstellungen" on the top bar
inline const QPoint kBeenden(600, 9);        // "Beenden", the last 79 pixels of the top bar
inline const QPoint kZurueck(350, 309);      // "Zurück zu KT-Flinko" in the dialog

inline bool anzeigeDa()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY");
}

inline void klickIn(const QRect &fenster, int x, int y)
{
    X11::klick(fenster.x() + x, fenster.y() + y);
}

inline void klickIn(const QRect &fenster, const QPoint &stelle)
{
    klickIn(fenster, stelle.x(), stelle.y());
}

inline void klickIn(const QString &fenster, const QPoint &stelle)
{
    klickIn(X11::geometrie(fenster), stelle);
}

// A folder as the program's drive model spells it: C: is "/".
inline QString dosForm(const QString &nativ)
{
    return QStringLiteral("C:") + QDir::cleanPath(nativ).replace(u'/', u'\\');
}

inline QByteArray alsDos(const QString &nativ)
{
    return QFile::encodeName(dosForm(nativ));
}

// The same, upper-cased, as the settings dialog stores a program's path.
inline QByteArray alsDosGross(const QString &nativ)
{
    return QFile::encodeName(dosForm(nativ).toUpper());
}

// Writes the settings file given into the program's temp folder and starts
// the program there; the bar's window id, "" if none came.
inline QString starteMit(Flinko &flinko, const QByteArray &einstellungen = Einstellungstext::standard())
{
    flinko.datei(QStringLiteral("KtFlinko.ini"), einstellungen);
    return flinko.starteBisFenster();
}

// The lines of the settings file, as the program left it.
inline QByteArray zeile(const Flinko &flinko, int n)
{
    return Einstellungstext::zeile(flinko.lies(QStringLiteral("KtFlinko.ini")), n);
}

// A script in the program's temp folder that leaves the file "marker"
// there; the settings lines that make it slot 1, named "Marke".
inline QList<std::pair<int, QByteArray>> markeAlsProgramm1(Flinko &flinko)
{
    const QString skript = QDir(flinko.verzeichnis()).filePath(QStringLiteral("marke.sh"));
    flinko.datei(QStringLiteral("marke.sh"), "#!/bin/sh\ntouch '" + QFile::encodeName(flinko.verzeichnis()) + "/marker'\n");
    QFile::setPermissions(skript, QFile::permissions(skript) | QFile::ExeOwner);
    return {{1, alsDos(flinko.verzeichnis())}, {7, alsDosGross(skript)}, {13, "Marke"}};
}

inline bool markeDa(const Flinko &flinko)
{
    return QFile::exists(QDir(flinko.verzeichnis()).filePath(QStringLiteral("marker")));
}

// Waits until the one visible bar has the geometry wanted.
inline bool warteAufLeiste(const QRect &soll, int timeoutMs = 3000)
{
    return warteBis([&] {
        const QStringList leisten = X11::fensterMitTitel(kLeiste);
        return leisten.size() == 1 && X11::geometrie(leisten.first()) == soll;
    }, timeoutMs);
}

// A program of someone else's that takes the keyboard: xterm, its corner at
// ecke, with tee in it, which writes each line typed there to the file
// protokoll as soon as Return ends it.
struct FremdesProgramm {
    QProcess proc;
    QString fenster;
    explicit FremdesProgramm(const QPoint &ecke, const QString &protokoll = QStringLiteral("/dev/null"))
    {
        const QString geometrie = QStringLiteral("60x20+%1+%2").arg(ecke.x()).arg(ecke.y());
        proc.start(QStringLiteral("xterm"), {QStringLiteral("-geometry"), geometrie, QStringLiteral("-title"),
                                              QStringLiteral("Fremdes Programm"), QStringLiteral("-e"), QStringLiteral("tee"), protokoll});
        fenster = X11::warteAufFenster(QStringLiteral("Fremdes Programm"));
    }
    ~FremdesProgramm()
    {
        proc.kill();
        proc.waitForFinished();
    }
};

// Opens the dialog with "Einstellungen" on the top bar; its window id.
inline QString dialogOeffnen(const QString &leiste)
{
    klickIn(leiste, kEinstellungen);
    return X11::warteAufFenster(kDialog);
}

}
