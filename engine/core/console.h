// Developer console: named commands with one-line help and typed arguments. The console
// checks every argument before a handler runs, so a wrong argument gives a clear error
// and changes nothing. Subsystems register the few commands that reach their state
// through the game's own operations.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class ConsoleArgs {
public:
    explicit ConsoleArgs(std::vector<std::string> words) : mWords(std::move(words)) {}
    std::size_t size() const { return mWords.size(); }
    const std::string& Str(std::size_t i) const { return mWords.at(i); }
    int Int(std::size_t i) const;     // valid once the console checked the argument kinds
    float Float(std::size_t i) const; // valid once the console checked the argument kinds
    // Everything from word i on, joined by single spaces.
    std::string Rest(std::size_t i) const;

private:
    std::vector<std::string> mWords;
};

struct ConsoleResult {
    bool ok = true;
    std::string output;
    static ConsoleResult Ok(std::string text = {}) { return {true, std::move(text)}; }
    static ConsoleResult Fail(std::string text) { return {false, std::move(text)}; }
};

class Console {
public:
    // Argument kinds: 'i' int, 'f' float, 's' one word, 'r' the rest of the line.
    // A "?" splits the required kinds from the optional ones: "i?r" is an int, then any words.
    using Handler = std::function<ConsoleResult(const ConsoleArgs&)>;

    static void Register(const std::string& name, const std::string& usage, const std::string& help,
                         const std::string& argKinds, Handler handler);
    static bool Exists(const std::string& name);
    static ConsoleResult Execute(const std::string& line);
    static std::vector<std::string> History();

    // Splits a line into words; double quotes group words.
    static std::optional<std::vector<std::string>> Split(const std::string& line, std::string* error);

private:
    struct Command {
        std::string usage;
        std::string help;
        std::string kinds;
        Handler handler;
    };
    static std::map<std::string, Command>& Commands();
};

} // namespace eng
