#pragma once

#include <QString>
#include <QStringList>

namespace ProgrammStart {

// Starts exactly the file at nativPfad, never through a shell, fully detached:
// own session and process group, standard input from /dev/null, no other
// descriptor of ours beyond standard output and error, and without the
// desktop's start-up notification variables, so that neither the end of the
// bar nor a desktop that ends the bar's process group takes it along.
// Returns as soon as the child runs the program. Throws PlatformError with the
// errno of the failed start (2 missing, 13 not executable, ...).
void StarteDatei(const QString &nativPfad, const QStringList &argumente = {});

// The program a bare command word names on the search path (a ':'-separated
// list of directories), found as Windows would: ignoring case. "" if none.
QString SucheImPfad(const QString &wort, const QString &suchPfad);

}
