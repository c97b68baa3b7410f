#pragma once

#include "FakeDesktop.h"
#include "TestVerzeichnis.h"

#include "app/Anwendung.h"
#include "settings/EinstellDaten.h"

#include <QCoreApplication>
#include <QtTest>
#include <memory>

// The whole program on a fake desktop, not yet started: drive C: is a temp
// folder, the program starts in C:\start, which holds the settings file
// given (none when empty, so that a test can put one there itself).
struct AnwendungUmgebung {
    TestVerzeichnis tmp;
    std::unique_ptr<FakeDesktop> desktop;
    EinstellDaten daten;
    std::unique_ptr<Anwendung> anwendung;

    explicit AnwendungUmgebung(const QByteArray &einstellungen = {})
    {
        tmp.ordner(QStringLiteral("start"));
        if (!einstellungen.isEmpty())
            schreibe(einstellungen);
        desktop = std::make_unique<FakeDesktop>(QList<Laufwerk>{{QLatin1Char('C'), tmp.pfad(), {}}},
                                                tmp.pfad(QStringLiteral("start")));
        anwendung = std::make_unique<Anwendung>(*desktop, daten);
    }

    Leisten &leisten() { return anwendung->LeistenFuerTests(); }
    void schreibe(const QByteArray &inhalt) { tmp.datei(QStringLiteral("start/KtFlinko.ini"), inhalt); }
    QByteArray datei() const { return tmp.lies(QStringLiteral("start/KtFlinko.ini")); }

    // Started, and the start-up's own tick, a posted event, run: what a
    // test does next is seen by no tick but those its own events ask for.
    void starten()
    {
        anwendung->StartAblauf();
        QCoreApplication::processEvents();
    }
};
