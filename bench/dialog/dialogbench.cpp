// dialogbench anlegen DIR
//     Fills the empty folder DIR with 100,000 files: 1,000 named *.exe in
//     mixed case (".exe", ".EXE", ".Exe"), the rest *.dat, a tenth of all
//     executable (10,000 *.dat, none of the *.exe); and 10 subfolders.
//
// dialogbench messen DIR LEER RUNS
//     Times, RUNS times each after one warm-up, how long the settings dialog
//     takes to fill its directory and file lists with DIR: the folder read,
//     the pattern, sorting, the models, the views' layout and their paint
//     (Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise). Once
//     with the file list's first pattern "*.EXE", once with "*.*". Between
//     two runs the lists go to the empty folder LEER, so each run is a real
//     change. Also times "ls -f DIR >/dev/null" as the yardstick of one pass
//     over the folder, and "find DIR -maxdepth 1 -type f -executable" as the
//     one of a pass that asks each file whether it may be executed, as
//     "*.EXE" does on Linux. The four are measured in turn in every round.
//
// Output: one line per figure, "name median min max" in milliseconds.
#include "bar/Leisten.h"
#include "dialog/DateiListe.h"
#include "dialog/EinstellDialog.h"
#include "dialog/EinstellForm.h"
#include "dialog/VerzeichnisListe.h"
#include "platform/desktop/EchterDesktop.h"
#include "settings/EinstellDaten.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStyleFactory>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

[[noreturn]] void Abbruch(const char *was)
{
    std::fprintf(stderr, "dialogbench: %s\n", was);
    std::exit(1);
}

void Anlegen(const QString &ordner)
{
    const char *endungen[] = {"exe", "EXE", "Exe"};
    for (int i = 0; i < 100000; ++i) {
        const QString name = i % 100 == 0
            ? QStringLiteral("Prog%1.%2").arg(i, 6, 10, QLatin1Char('0')).arg(QLatin1String(endungen[(i / 100) % 3]))
            : QStringLiteral("datei%1.dat").arg(i, 6, 10, QLatin1Char('0'));
        const int fd = ::open(QFile::encodeName(ordner + u'/' + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0)
            Abbruch("cannot create a file");
        if (i % 10 == 5 && ::fchmod(fd, 0755) != 0)
            Abbruch("cannot make a file executable");
        ::close(fd);
    }
    for (int i = 0; i < 10; ++i)
        if (!QDir(ordner).mkdir(QStringLiteral("Ordner%1").arg(i)))
            Abbruch("cannot create a folder");
}

struct Werte {
    std::vector<double> ms;
    void Zeigen(const char *name)
    {
        std::sort(ms.begin(), ms.end());
        const size_t n = ms.size();
        const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
        std::printf("%s %.2f %.2f %.2f\n", name, median, ms.front(), ms.back());
    }
};

// A command's time as a process, spawn included, its output to /dev/null.
double Prozess(std::vector<const char *> argumente)
{
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    argumente.push_back(nullptr);
    QElapsedTimer t;
    t.start();
    pid_t pid;
    if (posix_spawnp(&pid, argumente[0], &aktionen, nullptr, const_cast<char *const *>(argumente.data()), environ) != 0)
        Abbruch("cannot start a yardstick command");
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    posix_spawn_file_actions_destroy(&aktionen);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Abbruch("a yardstick command failed");
    return ms;
}

double LsF(const QByteArray &ordner)
{
    return Prozess({"ls", "-f", ordner.constData()});
}

double FindX(const QByteArray &ordner)
{
    return Prozess({"find", ordner.constData(), "-maxdepth", "1", "-type", "f", "-executable"});
}

int Messen(const QString &gross, const QString &leer, int runs)
{
    if (::chdir(QFile::encodeName(leer).constData()) != 0)
        Abbruch("cannot enter the empty folder");
    EchterDesktop desktop;
    EinstellDaten daten;
    daten.StartVerzeichnis = desktop.CurrentDirectory();
    Leisten leisten;
    EinstellDialog dialog(daten, desktop, leisten);
    dialog.Oeffnen();
    EinstellForm &form = dialog.Form();
    QApplication::processEvents();
    const Steuerelemente &c = form.Elemente();
    const QString grossDos = desktop.Drives().ZuDos(gross);
    const QString leerDos = desktop.Drives().ZuDos(leer);

    // What the user waits for: both lists read, filtered, laid out, painted.
    const auto fuellen = [&](const QString &pfad) {
        QElapsedTimer t;
        t.start();
        // As the user opens a folder.
        emit c.Directory->Geoeffnet(pfad);
        c.Directory->doItemsLayout();
        c.Dateien->doItemsLayout();
        c.Directory->viewport()->repaint();
        c.Dateien->viewport()->repaint();
        return double(t.nsecsElapsed()) / 1e6;
    };
    // Switches the file list between "*.EXE" and "*.*" with the EXE box, as
    // the user does; the lists stand on the empty folder meanwhile.
    const auto muster = [&](const QString &soll) {
        if (c.Dateien->Muster() != soll)
            c.EEXE->click();
        if (c.Dateien->Muster() != soll)
            Abbruch("the EXE box did not give the pattern");
    };
    const auto einmal = [&](qsizetype dateien) {
        const double ms = fuellen(grossDos);
        if (c.Dateien->model()->rowCount() != dateien || c.Directory->model()->rowCount() < 10)
            Abbruch("the lists do not show the folder");
        fuellen(leerDos);
        return ms;
    };

    // Interleaved, so that a change in the machine's load between runs
    // touches all three alike: ls, "*.EXE", "*.*" in every round.
    const QByteArray grossNativ = QFile::encodeName(gross);
    LsF(grossNativ);
    FindX(grossNativ);
    einmal(11000);
    muster(QStringLiteral("*.*"));
    einmal(100000);
    Werte ls, find, exe, alle;
    for (int r = 0; r < runs; ++r) {
        ls.ms.push_back(LsF(grossNativ));
        find.ms.push_back(FindX(grossNativ));
        muster(QStringLiteral("*.EXE"));
        exe.ms.push_back(einmal(11000));
        muster(QStringLiteral("*.*"));
        alle.ms.push_back(einmal(100000));
    }
    ls.Zeigen("ls_f");
    find.Zeigen("find_x");
    exe.Zeigen("fuellen_exe");
    alle.Zeigen("fuellen_alle");
    return 0;
}

}

int main(int argc, char *argv[])
{
    if (argc == 3 && std::string_view(argv[1]) == "anlegen") {
        Anlegen(QFile::decodeName(argv[2]));
        return 0;
    }
    if (argc != 5 || std::string_view(argv[1]) != "messen")
        Abbruch("usage: dialogbench anlegen DIR | dialogbench messen DIR LEER RUNS");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    const int runs = std::atoi(argv[4]);
    if (runs < 1)
        Abbruch("RUNS must be a positive number");
    return Messen(QDir(QFile::decodeName(argv[2])).absolutePath(), QDir(QFile::decodeName(argv[3])).absolutePath(), runs);
}
