#include "app/Anwendung.h"
#include "bar/LeistenZugang.h"
#include "platform/desktop/EchterDesktop.h"
#include "platform/screen/EinzigeKopie.h"
#include "platform/screen/FensterErneuerung.h"
#include "platform/screen/Sitzung.h"
#include "settings/EinstellDaten.h"

#include <QApplication>
#include <QStyleFactory>
#include <vector>

int main(int argc, char *argv[])
{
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
    // Decided before the settings are read: a second copy in this folder
    // only tells the first one to show its bar, and ends having written
    // nothing.
    EinzigeKopie kopie;
    if (!kopie.Beanspruchen())
        return 0;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    LeistenZugangEinrichten();
    // The bar ends only by its own buttons; a hidden dialog is no reason to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    FensterErneuerung erneuerung;
    app.installNativeEventFilter(&erneuerung);

    EchterDesktop desktop;
    EinstellDaten daten;
    Anwendung anwendung(desktop, daten);
    anwendung.StartAblauf();
    QObject::connect(&kopie, &EinzigeKopie::Gerufen, &anwendung, &Anwendung::Vorholen);
    kopie.Annehmen();
    return app.exec();
}
