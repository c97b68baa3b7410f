#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <map>
#include <optional>

// The messages of the desktop's launch feedback on X11: a text such as
// `remove: ID="a b"`, sent to the root window in client messages of 20
// bytes, the first of type _NET_STARTUP_INFO_BEGIN, the others
// _NET_STARTUP_INFO, up to the text's terminating zero byte.
namespace Startnachricht {

struct Nachricht {
    QByteArray art;                      // "new", "change", "remove"
    QMap<QByteArray, QByteArray> werte;  // ID, NAME, ..., their quoting undone
};

using Werte = QList<QPair<QByteArray, QByteArray>>;

// The text of a message: the kind, ':', then KEY=value for each pair, in
// order, divided by blanks. A value with a blank, a quote, a backslash or a
// control character (a tab, a line break) in it is put in quotes ('"'), and
// each quote or backslash in it gets a backslash before it.
QByteArray Schreiben(const QByteArray &art, const Werte &werte);

// The text read as the protocol writes it: the kind up to the ':', then
// KEY=value pairs divided by blanks; a value may be quoted with '"', and a
// '\' takes the next character as it is, inside quotes or out. Nothing for
// a text without a ':' or with a quote left open.
std::optional<Nachricht> Lesen(const QByteArray &text);

// Puts the texts together from the client messages of each sending window.
//
// Any X client can send such pieces, under any window's name, and need never
// send the zero byte: what is held is bounded. A text longer than
// GrenzeNachricht is dropped, and while the texts begun but not ended take
// more than GrenzeGesamt, the one begun first goes. Real messages are a few
// hundred bytes and come whole within a moment, so neither bound meets one.
class Zusammensetzer {
public:
    static constexpr qsizetype GrenzeNachricht = 16 * 1024;
    static constexpr qsizetype GrenzeGesamt = 256 * 1024;

    // One client message's 20 bytes; the whole text once its zero byte has
    // come, nothing before.
    std::optional<QByteArray> Teil(quint32 fenster, bool beginn, const char *daten);
    // Drops every text begun, and the memory they held.
    void Leeren();
    // The bytes the texts begun hold now, with what keeping each costs.
    qsizetype Gehalten() const { return gehalten_; }

private:
    struct Offen {
        QByteArray text;
        quint64 folge = 0;  // when it began, for the order in which they go
    };

    void Entfernen(QHash<quint32, Offen>::iterator it);

    QHash<quint32, Offen> offen_;
    std::map<quint64, quint32> reihe_;  // begun first comes first
    quint64 folge_ = 0;
    qsizetype gehalten_ = 0;
};

}
