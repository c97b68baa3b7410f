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
    // A file that everyone may execute.
    QString ausfuehrbar(const QString &relativ, const QByteArray &inhalt = {});
    QByteArray lies(const QString &relativ) const;
    bool gibt(const QString &relativ) const;

private:
    QTemporaryDir dir_;
};

// A native path as a DOS path on C: = "/", upper-cased as the settings dialog
// stores it.
inline QString dosGross(const QString &nativ)
{
    return QStringLiteral("C:") + QString(nativ).replace(u'/', u'\\').toUpper();
}
