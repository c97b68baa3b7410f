/*
 * Creates files and folders by relative path under one temporary directory, and reads them back;
 * datei makes missing parent folders, and ausfuehrbar builds on datei.
 */
#include "TestVerzeichnis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestVerzeichnis::TestVerzeichnis()
{
    dir_.setAutoRemove(true);
}

QString TestVerzeichnis::datei(const QString &relativ, const QByteArray &inhalt)
{
    const QString p = pfad(relativ);
    // Parent folders first, so "a/b/c.txt" works when a/b does not exist yet.
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    // If the open fails, nothing is written but the path is still returned.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(inhalt);
    return p;
}

QString TestVerzeichnis::ausfuehrbar(const QString &relativ, const QByteArray &inhalt)
{
    const QString p = datei(relativ, inhalt);
    QFile::setPermissions(p, QFile::permissions(p) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return p;
}

QString TestVerzeichnis::ordner(const QString &relativ)
{
    const QString p = pfad(relativ);
    QDir().mkpath(p);
    return p;
}

QByteArray TestVerzeichnis::lies(const QString &relativ) const
{
    QFile f(pfad(relativ));
    // A missing or unreadable file gives an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool TestVerzeichnis::gibt(const QString &relativ) const
{
    return QFileInfo::exists(pfad(relativ));
}
