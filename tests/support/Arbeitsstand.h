#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QtGlobal>

// What a launch test changes in the process and must give back: the working
// directory, which a launch enters, and the search path, which a test sets
// to its own folders. Taken when made, given back when it goes.
class Arbeitsstand {
public:
    Arbeitsstand() : verzeichnis_(QDir::currentPath()), suchPfad_(qgetenv("PATH")) {}
    ~Arbeitsstand()
    {
        QDir::setCurrent(verzeichnis_);
        qputenv("PATH", suchPfad_);
    }
    Arbeitsstand(const Arbeitsstand &) = delete;
    Arbeitsstand &operator=(const Arbeitsstand &) = delete;

private:
    QString verzeichnis_;
    QByteArray suchPfad_;
};
