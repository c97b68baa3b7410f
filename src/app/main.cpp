#include "app/Anwendung.h"
#include "platform/EchterDesktop.h"
#include "platform/FensterErneuerung.h"
#include "platform/Sitzung.h"
#include "settings/EinstellDaten.h"

#include <QApplication>
#include <QStyleFactory>
#include <thread>
#include <vector>

#include <dlfcn.h>

namespace {

// The first font a program asks for makes fontconfig read its whole
// configuration, the XML under /etc/fonts: the largest single piece of the
// start-up. This bar asks for its font only when it paints, after the map, so
// the user waits for that reading between the window and its captions. Done
// here on a second thread, it runs while the application and the bar are
// set up. FcInit keeps what it loads as fontconfig's default configuration,
// which Qt's font database takes at its own FcInit instead of reading it
// again. fontconfig is looked up by name: it is Qt's library, loaded with
// it; where it is not there, nothing is read ahead.
std::jthread SchriftkonfigurationVorladen()
{
    using FcInitFunktion = int (*)();
    const auto fcInit = reinterpret_cast<FcInitFunktion>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!fcInit)
        return {};
    return std::jthread([fcInit] { fcInit(); });
}

}

int main(int argc, char *argv[])
{
    std::jthread schriftkonfiguration = SchriftkonfigurationVorladen();

    // Chosen on the command line Qt reads, not in the environment: the
    // programs the bar starts inherit its environment and must not be pushed
    // onto X11 with it.
    std::vector<char *> argumente(argv, argv + argc);
    QStringList worte;
    for (int i = 1; i < argc; ++i)
        worte << QString::fromLocal8Bit(argv[i]);
    const QByteArray plattform = Sitzung::Plattform([](const char *name) { return qEnvironmentVariable(name); }, worte).toLatin1();
    char plattformSchalter[] = "-platform";
    if (!plattform.isEmpty()) {
        argumente.push_back(plattformSchalter);
        argumente.push_back(const_cast<char *>(plattform.constData()));
    }
    int anzahl = int(argumente.size());
    argumente.push_back(nullptr);

    QApplication app(anzahl, argumente.data());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    // The bar ends only by its own buttons; a hidden dialog is no reason to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    FensterErneuerung erneuerung;
    app.installNativeEventFilter(&erneuerung);

    EchterDesktop desktop;
    EinstellDaten daten;
    Anwendung anwendung(desktop, daten);
    anwendung.StartAblauf();
    // Before the first paint: a font asked for while the reading is still
    // under way would make fontconfig read it a second time.
    if (schriftkonfiguration.joinable())
        schriftkonfiguration.join();
    return app.exec();
}
