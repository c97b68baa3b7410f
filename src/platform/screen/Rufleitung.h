#pragma once

#include <QByteArray>

// The line on which a later copy of the bar calls the one that runs: a local
// stream socket at a path in the user's private runtime folder. The call is
// the connection itself; nothing is sent on it.
//
// A path, not the abstract namespace: an abstract name can be bound by any
// user of the machine first, while only this user can put a file into the
// private folder. Everything here works on plain system calls, so the bar
// needs no network library to answer a call.
namespace Rufleitung {

// A listening socket at pfad, after removing a socket file a killed copy
// left there (call it only while holding the lock that owns the name).
// Close-on-exec, so the programs the bar starts do not inherit it; not
// blocking, so taking calls never waits. -1 when the path does not fit into
// a socket address or the socket cannot be made.
int Lauschen(const QByteArray &pfad);

// Calls the copy listening at pfad: true when it took the connection within
// ms milliseconds; it need not be accepting yet, its system takes the call.
bool Anrufen(const QByteArray &pfad, int ms);

// Takes every call waiting on the listening socket lauscher, without
// waiting for more. Returns how many came from this user; those of other
// users are hung up and not counted. Sets gestoert when a call cannot be
// taken now (out of file descriptors): its watcher would report the same
// call again at once, so it must rest before it tries again.
int Abholen(int lauscher, bool &gestoert);

}
