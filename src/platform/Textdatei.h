#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes with the errno of a failure kept exact.
namespace Textdatei {

QByteArray LiesAlles(const QString &nativPfad);

// Writes a new file beside the old one and puts it in the old one's place in
// one step: a crash, a full disk or a kill leaves either the old file or the
// new one, never a truncated mix.
void SchreibeErsetzend(const QString &nativPfad, const QByteArray &inhalt);

bool Existiert(const QString &nativPfad);

// Renames, replacing what stands at nachher.
void Umbenennen(const QString &vorher, const QString &nachher);

}
