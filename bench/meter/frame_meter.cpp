// A frame meter preloaded into an unmodified rollball (LD_PRELOAD), so that any build (today's
// main beside a branch) is measured the same way. It counts SDL_GL_SwapWindow calls and, after
// a warm-up, measures a fixed stretch of real time: frames per second, the process's CPU time
// per frame (every thread, the rasteriser's included), the cores that makes, and anonymous
// resident memory. It prints one line to stderr and ends the process.
//
//   ROLLBALL_METER_WARMUP   seconds after the first swap before measuring (default 3)
//   ROLLBALL_METER_SECONDS  seconds measured (default 10)
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double Monotonic() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& v) {
        return static_cast<double>(v.tv_sec) + static_cast<double>(v.tv_usec) * 1e-6;
    };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

/** A "Name:   123 kB" line of /proc/self/status, in MiB; -1 when absent. */
double StatusMib(const char* name) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    double mib = -1;
    size_t n = std::strlen(name);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, name, n) == 0 && line[n] == ':')
            mib = std::atof(line + n + 1) / 1024;
    std::fclose(f);
    return mib;
}

double EnvSeconds(const char* name, double fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atof(v) : fallback;
}

struct Meter {
    double loaded = Monotonic();
    double warmup = EnvSeconds("ROLLBALL_METER_WARMUP", 3);
    double length = EnvSeconds("ROLLBALL_METER_SECONDS", 10);
    long swaps = 0;
    double firstSwaps[3] = {0, 0, 0};
    double startWall = 0, startCpu = 0;
    long startSwaps = -1;

    void Report(double now) {
        double wall = now - startWall;
        double cpu = CpuSeconds() - startCpu;
        long frames = swaps - startSwaps;
        std::fprintf(stderr,
                     "meter: fps %.1f cpu_ms_per_frame %.1f cores %.2f rss_anon_mib %.1f "
                     "rss_mib %.1f swap1_ms %.0f swap2_ms %.0f swap3_ms %.0f\n",
                     static_cast<double>(frames) / wall, cpu * 1000 / static_cast<double>(frames),
                     cpu / wall, StatusMib("RssAnon"), StatusMib("VmRSS"), firstSwaps[0] * 1000,
                     firstSwaps[1] * 1000, firstSwaps[2] * 1000);
        std::fflush(stderr);
        _exit(0);
    }

    void OnSwap() {
        double now = Monotonic();
        if (swaps < 3) firstSwaps[swaps] = now - loaded;
        ++swaps;
        if (startSwaps < 0 && now - loaded - firstSwaps[0] >= warmup) {
            startSwaps = swaps;
            startWall = now;
            startCpu = CpuSeconds();
        } else if (startSwaps >= 0 && now - startWall >= length) {
            Report(now);
        }
    }
};

Meter& TheMeter() {
    static Meter meter;
    return meter;
}

[[gnu::constructor]] void StartMeter() {
    TheMeter();
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
    using Swap = void (*)(void*);
    static auto real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    real(window);
    TheMeter().OnSwap();
}
