#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temp directory that tests fill with files and folders by relative path.
class TestVerzeichnis {
public:
    TestVerzeichnis();
    QString pfad() const { return dir_.path(); }
    QString pfad(const QString &relativ) const { return dir_.path() + '/' + relativ; }

    // Creates the folders on the way. Returns the native path.
    QString datei(const QString &relativ, const QByteArray &inhalt = {});
    QString ordner(const QString &relativ);
    QByteArray lies(const QString &relativ) const;
    bool gibt(const QString &relativ) const;

private:
    QTemporaryDir dir_;
};
