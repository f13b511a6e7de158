// Scancode names and US labels.
#include "engine/input/scancode.h"

#include <cctype>
#include <iterator>

namespace eng {
namespace {
// Translates key positions to stable names and US labels, and names back to positions. Letters and
// digits are computed from runs of consecutive codes, while the other keys come from one table
// searched from the top. Name and FromName must agree on both parts to undo each other. Names in
// the table must be unique, because the first match wins, and longer than one character, because
// UsLabel treats a one-character name as a letter or digit and skips the table's label.
struct Named {
    int code;
    // Ends up in binding text through InputBinding::Text, so renaming an entry stops text stored
    // earlier from parsing.
    const char* name;
    // For display only, so two codes may share one: 49 and 100 both show a backslash.
    const char* label;
};
// Letters and digits are worked out; these are the rest.
constexpr Named kNamed[] = {
    {40, "return", "Enter"},        {41, "escape", "Esc"},         {42, "backspace", "Backspace"},
    {43, "tab", "Tab"},             {44, "space", "Space"},        {45, "minus", "-"},
    {46, "equals", "="},            {47, "leftbracket", "["},      {48, "rightbracket", "]"},
    {49, "backslash", "\\"},        {51, "semicolon", ";"},        {52, "apostrophe", "'"},
    {53, "grave", "`"},             {54, "comma", ","},            {55, "period", "."},
    {56, "slash", "/"},             {57, "capslock", "CapsLock"},  {58, "f1", "F1"},
    {59, "f2", "F2"},               {60, "f3", "F3"},              {61, "f4", "F4"},
    {62, "f5", "F5"},               {63, "f6", "F6"},              {64, "f7", "F7"},
    {65, "f8", "F8"},               {66, "f9", "F9"},              {67, "f10", "F10"},
    {68, "f11", "F11"},             {69, "f12", "F12"},            {73, "insert", "Insert"},
    {74, "home", "Home"},           {75, "pageup", "PageUp"},      {76, "delete", "Delete"},
    {77, "end", "End"},             {78, "pagedown", "PageDown"},  {79, "right", "Right"},
    {80, "left", "Left"},           {81, "down", "Down"},          {82, "up", "Up"},
    {84, "kp_divide", "Keypad /"},  {85, "kp_multiply", "Keypad *"}, {86, "kp_minus", "Keypad -"},
    {87, "kp_plus", "Keypad +"},    {88, "kp_enter", "Keypad Enter"}, {89, "kp_1", "Keypad 1"},
    {90, "kp_2", "Keypad 2"},       {91, "kp_3", "Keypad 3"},      {92, "kp_4", "Keypad 4"},
    {93, "kp_5", "Keypad 5"},       {94, "kp_6", "Keypad 6"},      {95, "kp_7", "Keypad 7"},
    {96, "kp_8", "Keypad 8"},       {97, "kp_9", "Keypad 9"},      {98, "kp_0", "Keypad 0"},
    {99, "kp_period", "Keypad ."},  {100, "nonusbackslash", "\\"}, {224, "leftctrl", "Left Ctrl"},
    {225, "leftshift", "Left Shift"}, {226, "leftalt", "Left Alt"}, {227, "leftgui", "Left Super"},
    {228, "rightctrl", "Right Ctrl"}, {229, "rightshift", "Right Shift"}, {230, "rightalt", "Right Alt"},
    {231, "rightgui", "Right Super"}, {270, "ac_back", "Back"},
};
} // namespace

std::string Scancode::Name(int code) {
    // Codes 4 to 29 are the 26 letters in order: 13 gives 'a' + 9, which is "j".
    if (code >= 4 && code <= 29) return std::string(1, static_cast<char>('a' + code - 4));
    if (code >= 30 && code <= 38) return std::string(1, static_cast<char>('1' + code - 30));
    // Zero follows nine in the codes but precedes one in the character set, so it needs its own
    // case.
    if (code == 39) return "0";
    for (const Named& n : kNamed)
        if (n.code == code) return n.name;
    return "";
}

std::optional<int> Scancode::FromName(const std::string& name) {
    // Only lower-case letters match here; "J" falls through to the table, finds nothing and gives
    // none.
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'a' && c <= 'z') return 4 + (c - 'a');
        if (c >= '1' && c <= '9') return 30 + (c - '1');
        if (c == '0') return 39;
    }
    for (const Named& n : kNamed)
        if (name == n.name) return n.code;
    return std::nullopt;
}

std::string Scancode::UsLabel(int code) {
    const std::string n = Name(code);
    // The cast to unsigned char keeps the argument in the range toupper accepts; digits come back
    // unchanged.
    if (n.size() == 1) return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(n[0]))));
    for (const Named& e : kNamed)
        if (e.code == code) return e.label;
    // An unknown position still gets a visible label: 300 shows as "#300".
    return "#" + std::to_string(code);
}

} // namespace eng
