// Chinese display forms of the English item names, descriptions and dialog captions
// shown by the item info panel and the build screen. Matches are exact and
// case-sensitive; a text without an entry is returned as it is. Results view static text
// or the argument itself.
#pragma once

#include <string_view>

class ItemText {
public:
    static std::string_view Title(std::string_view text);   // item names, dialog titles
    static std::string_view Message(std::string_view text); // descriptions, dialog questions
    static std::string_view LeftButton(std::string_view text);
    static std::string_view MidButton(std::string_view text);
    static std::string_view RightButton(std::string_view text);
};
