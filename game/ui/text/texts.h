// The game's text table: every string a screen shows, by a stable id, in Chinese and in
// English, read from "Text/texts.tsv" in the streaming-assets folder. Chinese is the
// default; the language is a stored setting ("lang": "zh" or "en") that a run may override
// (--lang). Switching tells every open screen at once (OnChanged). Main thread only.
#pragma once

#include "engine/core/event.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Texts {
public:
    enum class lang { zh, en };
    static constexpr const char* FILE = "Text/texts.tsv";
    static constexpr const char* PREF_KEY = "lang";

    // Reads the table once per run (later calls return at once); a missing file logs and
    // leaves the table empty, so every text shows its id.
    static void Init();
    // Replaces the table with rows of `text` (tab-separated: id, Chinese, English); a bad
    // row is logged with its line number and skipped. Returns the number of rows taken.
    static int Load(std::string_view text);

    // The text of `id` in the present language; an id without a row gives the id itself
    // (logged once per id), never an empty label.
    static const std::string& Get(std::string_view id);
    static const std::string& Get(std::string_view id, lang language);
    // Get with "{0}", "{1}"... replaced by `args` in order.
    static std::string Format(std::string_view id, std::initializer_list<std::string> args);
    static std::string Format(std::string_view id, const std::vector<std::string>& args);
    static bool Has(std::string_view id);

    // Item names and descriptions ("item.<iid>.name", "item.<iid>.desc"). An item without
    // a name row shows its id as a number (logged once); without a description, nothing.
    static std::string ItemName(int iid);
    static std::string ItemDesc(int iid);

    static lang Language() { return mLang; }
    // Switches the language and tells the open screens; `store` keeps it as the setting.
    static void SetLanguage(lang language, bool store);
    // At program start: `runOverride` (the command line) if given, else the stored
    // setting, else Chinese. A stored value that is neither "zh" nor "en" is logged and
    // read as Chinese (the key is left for the player to change).
    static void ApplyStartLanguage(std::optional<lang> runOverride);
    static std::optional<lang> Parse(std::string_view name); // "zh" | "en"
    static const char* Name(lang language);

    // Raised after every language switch.
    static eng::Event<>& OnChanged();

    static std::size_t size() { return mRows.size(); }
    static void ResetForTests();

private:
    struct Row {
        std::string zh, en;
    };
    static inline std::unordered_map<std::string, Row> mRows;
    static inline lang mLang = lang::zh;
    static inline bool mLoaded = false;
};
