// Developer console: parsing, checking and the built-in help.
#include "engine/core/console.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace eng {
namespace {

// Turns a typed line into a checked call of a registered handler. Execute records the line, splits
// it into words, looks the first one up in the command table and tests the others against the
// command's kind string; the handler runs only if all of that succeeds. The same two number
// parsers serve the check and ConsoleArgs, so a checked argument later converts to the same value.
// The table and the history are function statics, built on first use.
bool ParseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool ParseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    // strtof stops at the first character it cannot use, so "1.5x" fails the end test; it also
    // accepts "inf" and "nan", which isfinite turns away.
    return end == s.c_str() + s.size() && std::isfinite(out);
}

std::vector<std::string>& HistoryRef() {
    static std::vector<std::string> history;
    return history;
}

} // namespace

int ConsoleArgs::Int(std::size_t i) const {
    int v = 0;
    // The parse result is ignored because Execute has checked the word. at() throws when an
    // optional argument was left out, so a handler must test size() first.
    ParseInt(mWords.at(i), v);
    return v;
}

float ConsoleArgs::Float(std::size_t i) const {
    float v = 0;
    ParseFloat(mWords.at(i), v);
    return v;
}

std::string ConsoleArgs::Rest(std::size_t i) const {
    std::string out;
    for (std::size_t k = i; k < mWords.size(); ++k) {
        if (!out.empty()) out += ' ';
        out += mWords[k];
    }
    return out;
}

std::map<std::string, Console::Command>& Console::Commands() {
    // The initialiser runs once, on first access, so help is present before Register adds to the
    // table.
    static std::map<std::string, Command> commands = [] {
        std::map<std::string, Command> m;
        m["help"] = {"help [COMMAND]", "lists the commands, or shows one command's usage", "?s",
                     [](const ConsoleArgs& a) {
                         auto& all = Console::Commands();
                         if (a.size() == 1) {
                             auto it = all.find(a.Str(0));
                             if (it == all.end()) return ConsoleResult::Fail("unknown command: " + a.Str(0));
                             return ConsoleResult::Ok(it->second.usage + "  " + it->second.help);
                         }
                         std::string out;
                         for (const auto& [name, c] : all) out += c.usage + "  " + c.help + "\n";
                         return ConsoleResult::Ok(out);
                     }};
        return m;
    }();
    return commands;
}

void Console::Register(const std::string& name, const std::string& usage, const std::string& help,
                       const std::string& argKinds, Handler handler) {
    // A second registration under the same name replaces the first.
    Commands()[name] = {usage, help, argKinds, std::move(handler)};
}

bool Console::Exists(const std::string& name) { return Commands().count(name) != 0; }

std::vector<std::string> Console::History() { return HistoryRef(); }

std::optional<std::vector<std::string>> Console::Split(const std::string& line, std::string* error) {
    std::vector<std::string> words;
    std::string cur;
    bool inQuotes = false, have = false;
    for (char ch : line) {
        if (ch == '"') {
            inQuotes = !inQuotes;
            // Marks a word even with nothing between the quotes, so "" gives an empty argument.
            // Quotes may also sit inside a word: a"b c"d gives the single word ab cd.
            have = true;
        } else if (!inQuotes && (ch == ' ' || ch == '\t')) {
            if (have) words.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += ch;
            have = true;
        }
    }
    if (inQuotes) {
        if (error) *error = "unclosed quote";
        return std::nullopt;
    }
    if (have) words.push_back(cur);
    return words;
}

ConsoleResult Console::Execute(const std::string& line) {
    // Recorded before parsing, so blank, unknown and malformed lines are in the history too.
    HistoryRef().push_back(line);
    std::string err;
    auto words = Split(line, &err);
    if (!words) return ConsoleResult::Fail(err);
    if (words->empty()) return ConsoleResult::Ok();
    auto it = Commands().find(words->front());
    if (it == Commands().end()) return ConsoleResult::Fail("unknown command: " + words->front() + " (try help)");
    const Command& cmd = it->second;
    std::vector<std::string> args(words->begin() + 1, words->end());

    // Check the arguments against the kinds before anything runs.
    const std::string& k = cmd.kinds;
    std::string kinds;
    for (char c : k)
        if (c != '?') kinds += c;
    // For "i?r", kinds is "ir", required is 1, rest is true and fixed is 1: "5" and "5 a b" pass,
    // no arguments fail, and only the 5 is checked as a number.
    const std::size_t required = k.find('?') == std::string::npos ? kinds.size() : k.find('?');
    const bool rest = !kinds.empty() && kinds.back() == 'r';
    const std::size_t fixed = rest ? kinds.size() - 1 : kinds.size();
    auto usage = [&] { return "usage: " + cmd.usage; };
    if (args.size() < required || (!rest && args.size() > kinds.size())) return ConsoleResult::Fail(usage());
    for (std::size_t i = 0; i < args.size() && i < fixed; ++i) {
        if (kinds[i] == 'i') {
            int v;
            if (!ParseInt(args[i], v)) return ConsoleResult::Fail("argument " + std::to_string(i + 1) + " \"" + args[i] + "\" is not a whole number; " + usage());
        } else if (kinds[i] == 'f') {
            float v;
            if (!ParseFloat(args[i], v)) return ConsoleResult::Fail("argument " + std::to_string(i + 1) + " \"" + args[i] + "\" is not a number; " + usage());
        }
    }
    return cmd.handler(ConsoleArgs(std::move(args)));
}

} // namespace eng
