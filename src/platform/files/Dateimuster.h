#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// A file list pattern: one or more masks joined by ";" ("*.EXE;*.COM"). A name
// is listed when it matches any mask, ignoring case: "*" stands for any run of
// characters, "?" for one. As on DOS, a mask ending in ".*" also takes names
// without a dot, so "*.*" takes every name.
//
// Names are matched in the file system's encoding (UTF-8), so a folder of many
// files is filtered without turning every name into a QString first. Case is
// ignored for A to Z; the patterns the file list gets are plain ASCII.
// Hand-written: fnmatch folds case by the locale and has no DOS '.*'; QRegularExpression needs a QString per name.
//
// No Linux program ends in ".exe", so the masks also take what their DOS
// names meant here: "*.EXE" the application entries ("*.desktop") and every
// file the user may execute, "*.BAT" the shell scripts ("*.sh"). Whether a
// file may be executed its name cannot tell: that is for whoever can ask the
// file system (Ordnerinhalt), and only where Passt says no.
class Dateimuster {
public:
    explicit Dateimuster(const QString &muster);

    const QString &Text() const { return text_; }
    // By the name alone.
    bool Passt(QByteArrayView name) const;
    // Also every file the user may execute ("*.EXE" among the masks).
    bool NimmtAusfuehrbare() const { return ausfuehrbare_; }

private:
    // A mask that takes every name, one that is "*" and a fixed ending, or
    // any other, matched in full.
    enum class Maskenart { Alles, Endung, Allgemein };
    struct Maske {
        QByteArray text;
        Maskenart art;
    };

    QString text_;
    QList<Maske> masken_;
    bool ausfuehrbare_ = false;
};

// The pattern of the file list for the three file type boxes "EXE-Dateien",
// "COM-Dateien" and "BAT-Dateien".
QString Dateimaske(bool exe, bool com, bool bat);
