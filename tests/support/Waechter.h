#pragma once

#include <QByteArray>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <thread>
#include <unistd.h>

// Lets a test of a call that must not block (a read from a pipe with no
// writer, which would wait for ever) fail instead of hanging. Unless
// fertig() is called within the time given, the action runs on a thread of
// its own to set the blocked call free, and says whether it found one to
// free. The test then asks eingegriffen(): a call that did not block was
// never there to be freed, however slowly the machine ran it, so the
// verdict does not depend on how long the call took.
class Waechter {
public:
    Waechter(std::chrono::milliseconds frist, std::function<bool()> aktion)
        : faden_([this, frist, aktion = std::move(aktion)] {
            std::unique_lock sperre(mutex_);
            if (!bedingung_.wait_for(sperre, frist, [this] { return fertig_; }))
                eingegriffen_ = aktion();
        })
    {
    }
    ~Waechter()
    {
        fertig();
        faden_.join();
    }
    Waechter(const Waechter &) = delete;
    Waechter &operator=(const Waechter &) = delete;

    void fertig()
    {
        {
            std::lock_guard sperre(mutex_);
            fertig_ = true;
        }
        bedingung_.notify_all();
    }

    // Whether the action had to set a blocked call free. Call fertig() first:
    // it waits for an action already running, which holds the lock.
    bool eingegriffen()
    {
        std::lock_guard sperre(mutex_);
        return eingegriffen_;
    }

private:
    std::mutex mutex_;
    std::condition_variable bedingung_;
    bool fertig_ = false;
    bool eingegriffen_ = false;
    std::thread faden_;
};

// The action for a Waechter over a read from the pipe at pfad: opens it for
// writing, which sets a reader waiting in open() free, and writes inhalt for
// that reader to find. Without O_NONBLOCK the open would itself wait for a
// reader; with it, it fails (ENXIO) when no reader has the pipe open or
// waits to: then there was nothing to set free, and the answer is false.
inline bool pipeFreigeben(const QByteArray &pfad, const QByteArray &inhalt = {})
{
    const int fd = ::open(pfad.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (!inhalt.isEmpty())
        (void)!::write(fd, inhalt.constData(), size_t(inhalt.size()));
    ::close(fd);
    return true;
}
