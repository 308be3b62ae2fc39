#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace rb {

/**
 * The plain debug log: single lines without levels, written to stderr (each marked "[rollball] ",
 * so that a bare number reads as the game's) and to a file in the data folder. Tests capture
 * lines through a sink.
 */
class Log {
  public:
    using Sink = std::function<void(std::string_view line)>;

    /** Writes one line (a trailing newline is added; embedded newlines are kept as they are). */
    static void Write(std::string_view line);

    /** Also appends every line to this file from now on (empty path: stop). */
    static void SetFile(const std::string& path);

    /** Silences or restores stderr output (the file and the sinks still receive lines). */
    static void SetEcho(bool echo);

    /** Adds a sink that receives every line; returns an id for RemoveSink. */
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

}  // namespace rb
