// Development log: stderr, a rotated file and listeners.
#include "engine/core/log.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>

namespace eng {
namespace {

// Writes each log line to stderr and, when open, to a file that is rotated by size, then hands the
// bare text to the listeners. The state is one shared LogState, whose mutex guards the file, the
// byte count and the listener map. Write drops the lock before it calls the listeners.
struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::string path;
    std::size_t bytes = 0;
    bool quiet = false;
    int nextListener = 1;
    std::map<int, Log::Listener> listeners;
};

LogState& State() {
    static LogState s;
    return s;
}

const char* LevelName(Log::level lvl) {
    switch (lvl) {
    case Log::level::info: return "info";
    case Log::level::warning: return "warning";
    case Log::level::error: return "error";
    }
    return "?";
}

// The caller must hold the mutex. The reopened file starts empty, so the count restarts at 0; if
// opening fails, file stays null and later lines skip it.
void RotateLocked(LogState& s) {
    if (!s.file) return;
    std::fclose(s.file);
    std::error_code ec;
    std::filesystem::rename(s.path, s.path + ".1", ec);
    s.file = std::fopen(s.path.c_str(), "w");
    s.bytes = 0;
}

} // namespace

std::string Log::Excerpt(std::string_view text, std::size_t max) {
    if (text.size() <= max) return std::string(text);
    // Example with max 2: "aé" is 3 bytes and text[2] is a continuation byte, so cut falls to 1
    // and the result is "a... (3 bytes)".
    std::size_t cut = max;
    // Back to the start of a character: continuation bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

void Log::Info(std::string_view text) { Write(level::info, text); }
void Log::Warning(std::string_view text) { Write(level::warning, text); }
void Log::Error(std::string_view text) { Write(level::error, text); }

void Log::Write(level lvl, std::string_view text) {
    LogState& s = State();
    std::map<int, Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
        std::string line = std::string(stamp) + " [" + LevelName(lvl) + "] " + std::string(text) + "\n";
        if (lvl != level::info || !s.quiet) std::fputs(line.c_str(), stderr);
        if (s.file) {
            // The check includes the line about to be written: 1048500 bytes plus a 100-byte line
            // passes 1048576, so the file rotates first.
            if (s.bytes + line.size() > kRotateBytes) RotateLocked(s);
            if (s.file) {
                std::fputs(line.c_str(), s.file);
                std::fflush(s.file);
                s.bytes += line.size();
            }
        }
        // Copied so the handlers run without the lock; the mutex is not recursive, and a listener
        // that logs or removes itself would otherwise deadlock.
        listeners = s.listeners;
    }
    std::string copy(text);
    for (auto& [id, fn] : listeners) fn(lvl, copy);
}

void Log::OpenFile(const std::string& dir) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.path = (std::filesystem::path(dir) / "saltwake.log").string();
    s.file = std::fopen(s.path.c_str(), "a");
    if (!s.file) {
        // Goes straight to stderr, since Log::Warning would lock the mutex already held here.
        std::fprintf(stderr, "[warning] cannot write the log file %s; logging to stderr only\n", s.path.c_str());
        return;
    }
    std::error_code ec;
    auto size = std::filesystem::file_size(s.path, ec);
    // Append mode keeps earlier lines, so their size counts towards rotation.
    s.bytes = ec ? 0 : static_cast<std::size_t>(size);
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Log::SetQuiet(bool quiet) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.quiet = quiet;
}

int Log::AddListener(Listener fn) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextListener++;
    s.listeners.emplace(id, std::move(fn));
    return id;
}

void Log::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

} // namespace eng
