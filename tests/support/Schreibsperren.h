#pragma once

#include <csignal>
#include <cstring>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// Fixtures that make writing fail for root as well as for anyone else, so
// that the tests of failed saves run in CI, which runs as root.

// While it lives, the process is held to the permission bits of files and
// folders: root loses the capabilities that let it write into a read-only
// folder or file (it keeps them in its permitted set and gets them back at
// the end). For anyone else it changes nothing. Capabilities belong to a
// thread: this one's file operations are the ones held.
class OhneDateiRechte {
public:
    OhneDateiRechte()
    {
        kopf_.version = _LINUX_CAPABILITY_VERSION_3;
        kopf_.pid = 0;
        if (::syscall(SYS_capget, &kopf_, vorher_) != 0)
            return;
        __user_cap_data_struct ohne[2];
        std::memcpy(ohne, vorher_, sizeof ohne);
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            ohne[cap / 32].effective &= ~(1u << (cap % 32));
        aktiv_ = ::syscall(SYS_capset, &kopf_, ohne) == 0;
    }
    ~OhneDateiRechte()
    {
        if (aktiv_)
            ::syscall(SYS_capset, &kopf_, vorher_);
    }
    OhneDateiRechte(const OhneDateiRechte &) = delete;
    OhneDateiRechte &operator=(const OhneDateiRechte &) = delete;

private:
    __user_cap_header_struct kopf_ {};
    __user_cap_data_struct vorher_[2] {};
    bool aktiv_ = false;
};

// While it lives, no regular file can grow beyond grenze bytes: a write past
// it fails with EFBIG (27), as a full disk fails with ENOSPC, for root too.
// Writing over bytes below the bound still works.
class DateiGroesseBegrenzt {
public:
    explicit DateiGroesseBegrenzt(rlim_t grenze)
    {
        ::getrlimit(RLIMIT_FSIZE, &vorher_);
        // Without this the kernel ends the process with SIGXFSZ.
        signalVorher_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = vorher_;
        neu.rlim_cur = grenze;
        ::setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~DateiGroesseBegrenzt()
    {
        ::setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, signalVorher_);
    }
    DateiGroesseBegrenzt(const DateiGroesseBegrenzt &) = delete;
    DateiGroesseBegrenzt &operator=(const DateiGroesseBegrenzt &) = delete;

private:
    rlimit vorher_ {};
    void (*signalVorher_)(int) = SIG_DFL;
};
