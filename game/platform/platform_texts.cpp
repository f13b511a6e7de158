// The platform side's words.
#include "game/platform/platform_texts.h"

std::string PlatformTexts::Get(const std::string& id, const std::vector<std::string>& args) {
    return sLookup ? sLookup(id, args) : id;
}
