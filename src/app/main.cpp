#include "app/Anwendung.h"
#include "platform/EchterDesktop.h"
#include "settings/EinstellDaten.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    // The bar ends only by its own buttons; a hidden dialog is no reason to quit.
    QApplication::setQuitOnLastWindowClosed(false);

    EchterDesktop desktop;
    EinstellDaten daten;
    Anwendung anwendung(desktop, daten);
    anwendung.StartAblauf();
    return app.exec();
}
