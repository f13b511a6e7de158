// The text table: loading, look-up by id, formatting and the language setting.
#include "game/ui/text/texts.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"

#include <unordered_set>

namespace {
// Holds the text table and the present language. Init reads the file once and Load turns its lines
// into mRows; the look-ups then pick a column by mLang, and Format fills in values. SetLanguage
// changes mLang and raises OnChanged, on which listeners fetch their texts again. This set holds
// the ids reported as missing: it limits the log to one line per id, and its strings are what Get
// returns for ids without a row.
std::unordered_set<std::string>& Reported() {
    static std::unordered_set<std::string> ids;
    return ids;
}

// Lines split on "\n", a trailing "\r" dropped, a UTF-8 byte-order mark skipped.
template <class Fn>
void EachLine(std::string_view text, Fn fn) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        fn(++number, line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

// A text column's "\n" is a line break of the text.
std::string Unescape(std::string_view column) {
    std::string out;
    out.reserve(column.size());
    for (std::size_t i = 0; i < column.size(); ++i) {
        // Only a backslash directly before an n is replaced; any other backslash is copied as it
        // is, including one at the very end.
        if (column[i] == '\\' && i + 1 < column.size() && column[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += column[i];
        }
    }
    return out;
}
} // namespace

eng::Event<>& Texts::OnChanged() {
    // Built at the first call, so a listener can be added no matter in which order static objects
    // are set up.
    static eng::Event<> event;
    return event;
}

void Texts::Init() {
    if (mLoaded) return;
    // Set before the read, so a missing file is reported once and not tried again.
    mLoaded = true;
    std::optional<std::string> text = eng::Assets::ReadText(FILE);
    if (!text) {
        eng::Log::Error(std::string("the text table ") + FILE + " is missing: every text shows its id");
        return;
    }
    Load(*text);
}

int Texts::Load(std::string_view text) {
    // References that Get returned into the old rows are invalid from here on; texts must be
    // fetched again after a reload.
    mRows.clear();
    int taken = 0;
    EachLine(text, [&](int number, std::string_view line) {
        // Blank lines and comments are skipped but already counted, so the logged numbers match
        // the file as an editor shows it.
        if (line.empty() || line[0] == '#') return;
        const std::size_t a = line.find('\t');
        const std::size_t b = a == std::string_view::npos ? a : line.find('\t', a + 1);
        // A row needs exactly two tabs and three non-empty columns. For "id", "A", "B" the tabs
        // are at a = 2 and b = 4 in a line of 6 characters; b == a + 1 would mean no Chinese, b +
        // 1 == size no English.
        if (b == std::string_view::npos || line.find('\t', b + 1) != std::string_view::npos || a == 0 ||
            b == a + 1 || b + 1 == line.size()) {
            eng::Log::Warning(std::string(FILE) + " line " + std::to_string(number) +
                              ": needs id, Chinese and English separated by one tab each; skipped");
            return;
        }
        std::string id(line.substr(0, a));
        if (mRows.count(id)) {
            eng::Log::Warning(std::string(FILE) + " line " + std::to_string(number) + ": the id " + id +
                              " is there already; the first row stays");
            return;
        }
        mRows[id] = Row{Unescape(line.substr(a + 1, b - a - 1)), Unescape(line.substr(b + 1))};
        ++taken;
    });
    return taken;
}

const std::string& Texts::Get(std::string_view id) { return Get(id, mLang); }

const std::string& Texts::Get(std::string_view id, lang language) {
    auto it = mRows.find(std::string(id));
    if (it != mRows.end()) return language == lang::en ? it->second.en : it->second.zh;
    // The id stands in for its text; it is kept so the reference stays valid.
    auto [pos, fresh] = Reported().insert(std::string(id));
    if (fresh) eng::Log::Warning("text : " + std::string(id) + " doesn't exist !");
    // Elements of an unordered_set stay in place when it grows, so this reference holds until
    // ResetForTests clears the set.
    return *pos;
}

std::string Texts::Format(std::string_view id, std::initializer_list<std::string> args) {
    return Format(id, std::vector<std::string>(args));
}

std::string Texts::Format(std::string_view id, const std::vector<std::string>& args) {
    // One pass over the text, so a value that looks like a mark stays as it is.
    const std::string& text = Get(id);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            const std::size_t close = text.find('}', i);
            // Allows one or two characters between the braces: "{0}" has a distance of 2 and
            // "{10}" of 3. A longer mark such as "{100}" is copied as plain text.
            if (close != std::string::npos && close > i + 1 && close - i <= 3) {
                const std::string n = text.substr(i + 1, close - i - 1);
                // The digit test must come first, since stoul throws on text that is no number. An
                // index without an argument leaves its mark visible.
                if (n.find_first_not_of("0123456789") == std::string::npos && std::stoul(n) < args.size()) {
                    out += args[std::stoul(n)];
                    // The loop's own increment then steps past the closing brace.
                    i = close;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

bool Texts::Has(std::string_view id) { return mRows.count(std::string(id)) > 0; }

std::string Texts::ItemName(int iid) {
    const std::string id = "item." + std::to_string(iid) + ".name";
    // Asked before Get, which would show the whole id: item 7 without a name reads "7", not
    // "item.7.name".
    if (!Has(id)) {
        if (Reported().insert(id).second) eng::Log::Warning("item text : " + std::to_string(iid) + " doesn't exist !");
        return std::to_string(iid);
    }
    return Get(id);
}

std::string Texts::ItemDesc(int iid) {
    const std::string id = "item." + std::to_string(iid) + ".desc";
    // Checked first so that an item without a description is not logged as missing.
    return Has(id) ? Get(id) : std::string();
}

void Texts::SetLanguage(lang language, bool store) {
    // Stored before the early return, so a language that is active only through a run's override
    // can still be made the setting.
    if (store) eng::Prefs::SetString(PREF_KEY, Name(language));
    if (language == mLang) return;
    // Must change before the event is raised, because listeners read the present language while it
    // runs.
    mLang = language;
    OnChanged().Invoke();
}

void Texts::ApplyStartLanguage(std::optional<lang> runOverride) {
    if (runOverride) {
        // Not stored, so the override ends with the run and the player's setting is untouched.
        SetLanguage(*runOverride, false);
        return;
    }
    lang chosen = lang::zh;
    if (eng::Prefs::HasKey(PREF_KEY)) {
        const std::string stored = eng::Prefs::GetString(PREF_KEY);
        if (std::optional<lang> l = Parse(stored)) chosen = *l;
        else eng::Log::Warning("the stored language \"" + stored + "\" is neither zh nor en; showing Chinese");
    }
    SetLanguage(chosen, false);
}

std::optional<Texts::lang> Texts::Parse(std::string_view name) {
    if (name == "zh") return lang::zh;
    if (name == "en") return lang::en;
    return std::nullopt;
}

const char* Texts::Name(lang language) { return language == lang::en ? "en" : "zh"; }

void Texts::ResetForTests() {
    mRows.clear();
    mLang = lang::zh;
    // Lets Init read the file again. Listeners on OnChanged stay registered.
    mLoaded = false;
    Reported().clear();
}
