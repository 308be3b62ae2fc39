/*
 * Sends each log line to stderr, an optional file and the registered sinks. All methods share one
 * LogState, created on first use, and lock its mutex before touching it. Write does its own output
 * under that lock but calls the sinks after releasing it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace rb {

namespace {
struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool echo = true;
    int nextId = 1;
    std::map<int, Log::Sink> sinks;
};
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

void Log::Write(std::string_view line) {
    auto& s = State();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.echo) {
            // The console shows whose line it is; the file and the sinks get the line itself.
            std::fputs("[rollball] ", stderr);
            std::fwrite(line.data(), 1, line.size(), stderr);
            std::fputc('\n', stderr);
        }
        if (s.file) {
            std::fwrite(line.data(), 1, line.size(), s.file);
            std::fputc('\n', s.file);
            // Empties the stdio buffer, so a later crash of the process does not lose the line.
            std::fflush(s.file);
        }
        // The copy lets a sink call Log itself, even RemoveSink, without locking the mutex twice;
        // a sink removed meanwhile can still get this line.
        sinks = s.sinks;
    }
    for (auto& [id, sink] : sinks) sink(line);
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::SetEcho(bool echo) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

}  // namespace rb
