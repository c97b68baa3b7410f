#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Lets a test that might block for ever (a read waiting on a pipe) fail
// instead of hanging: unless fertig() is called within the time given, the
// action runs on a thread of its own, to set the blocked call free.
class Waechter {
public:
    Waechter(std::chrono::milliseconds frist, std::function<void()> aktion)
        : faden_([this, frist, aktion = std::move(aktion)] {
            std::unique_lock sperre(mutex_);
            if (!bedingung_.wait_for(sperre, frist, [this] { return fertig_; }))
                aktion();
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

private:
    std::mutex mutex_;
    std::condition_variable bedingung_;
    bool fertig_ = false;
    std::thread faden_;
};
