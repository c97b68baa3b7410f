#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <sys/types.h>

namespace ProgrammStart {

// Starts exactly the file at nativPfad, never through a shell, fully detached:
// own session and process group, standard input from /dev/null, no other
// descriptor of ours beyond standard output and error, so that neither the
// end of the bar nor a desktop that ends the bar's process group takes it
// along. Returns the child's process id as soon as it runs the program.
// Throws PlatformError with the errno of the failed start (2 missing, 13 not
// executable, ...).
// arbeitsverzeichnis: where the program starts; "" keeps the current
// directory. The child enters it, so the bar's own stays where it is.
// startId: the child's DESKTOP_STARTUP_ID, the launch's own; the bar's own
// start-up ids are never handed on, also where startId is "".
pid_t StarteDatei(const QString &nativPfad, const QStringList &argumente = {}, const QString &arbeitsverzeichnis = {},
                  const QByteArray &startId = {});

// When the process began, in the kernel's clock ticks since boot; 0 where
// it has ended (a zombie too) or cannot be seen. A process id is handed out
// again once its process has gone: the same id with the same beginning is
// the same process.
quint64 Prozessbeginn(pid_t pid);

enum class Schreibung {
    Egal,  // as Windows finds a tool: any case, the exact name first
    Genau, // as execvp finds a program: the exact name only
};

// The program a bare command word names on the search path (a ':'-separated
// list of directories; empty entries are skipped): the first folder that holds
// an executable regular file of that name wins. "" if none.
QString SucheImPfad(const QString &wort, const QString &suchPfad, Schreibung schreibung = Schreibung::Egal);

}
