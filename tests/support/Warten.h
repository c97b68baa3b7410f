#pragma once

#include <QDeadlineTimer>
#include <QTest>
#include <functional>

// The one way the desktop tests wait for something outside the test
// process: the X server, the window manager, the program under test. It
// looks and waits as QTRY_VERIFY_WITH_TIMEOUT does (50 ms steps, the test's
// own events handled in between), but answers with a bool, for helpers that
// wait and for conditions that must keep holding.

// Waits until bedingung holds; false if it never did within ms milliseconds.
inline bool warteBis(const std::function<bool()> &bedingung, int ms)
{
    const QDeadlineTimer frist(ms);
    while (!bedingung()) {
        if (frist.hasExpired())
            return false;
        QTest::qWait(50);
    }
    return true;
}

// True when bedingung holds all the time for ms milliseconds; some things
// must not happen, and only time shows that they do not.
inline bool bleibtSo(const std::function<bool()> &bedingung, int ms)
{
    return !warteBis([&] { return !bedingung(); }, ms);
}
