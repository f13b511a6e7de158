// Development log: warnings and errors for developers, never shown to the player.
// Lines go to stderr and, once a data folder is known, to saltwake.log there
// (rotated at 1 MiB, the previous file kept as saltwake.log.1). Main thread and
// the store's checkpoint thread may both log; writes are serialised.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class Log {
public:
    enum class level { info, warning, error };

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(level lvl, std::string_view text);

    // Starts writing to DIR/saltwake.log as well. An unwritable file is reported
    // once on stderr and the log goes on to stderr only.
    static void OpenFile(const std::string& dir);
    static void CloseFile();

    // Quiet mode keeps info lines off stderr (tests, benchmarks); warnings still show.
    static void SetQuiet(bool quiet);

    // Listeners see every line; tests use them to check what was logged.
    using Listener = std::function<void(level, const std::string&)>;
    static int AddListener(Listener fn);
    static void RemoveListener(int id);

    static constexpr std::size_t kRotateBytes = 1024 * 1024;

    // TEXT for a line that echoes a stored or loaded value: as it is up to MAX bytes,
    // else its first bytes (whole UTF-8 characters) and "... (N bytes)". A damaged save
    // may hold megabytes where a few bytes were expected.
    static constexpr std::size_t kExcerptBytes = 80;
    static std::string Excerpt(std::string_view text, std::size_t max = kExcerptBytes);
};

} // namespace eng
