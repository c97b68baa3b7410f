// A slot's program for the benchmark: writes into the file $KTF_STEMPEL the
// moment it runs (ns since the epoch) and the milliseconds since the key
// press or click that started it, by the X server's clock (the server counts
// CLOCK_MONOTONIC milliseconds; the bar hands the event's time to the program
// at the end of DESKTOP_STARTUP_ID, "…_TIME<time>"); -1 without one.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

int main()
{
    timespec jetzt{}, monoton{};
    clock_gettime(CLOCK_REALTIME, &jetzt);
    clock_gettime(CLOCK_MONOTONIC, &monoton);
    const char *id = std::getenv("DESKTOP_STARTUP_ID");
    const char *zeit = id ? std::strstr(id, "_TIME") : nullptr;
    long long seitEreignis = -1;
    if (zeit) {
        const unsigned long ereignis = std::strtoul(zeit + 5, nullptr, 10);
        const unsigned long ms = static_cast<unsigned long>(monoton.tv_sec) * 1000 + monoton.tv_nsec / 1000000;
        // The server's time is 32 bits of milliseconds and wraps.
        seitEreignis = static_cast<unsigned int>(ms - ereignis);
    }
    const char *datei = std::getenv("KTF_STEMPEL");
    FILE *f = datei ? std::fopen(datei, "w") : nullptr;
    if (!f)
        return 1;
    std::fprintf(f, "%lld%09ld %lld\n", static_cast<long long>(jetzt.tv_sec), jetzt.tv_nsec, seitEreignis);
    return std::fclose(f) == 0 ? 0 : 1;
}
