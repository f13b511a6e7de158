// Text forms of the bag and chest records.
#include "game/inventory/slot_codec.h"

#include "engine/core/log.h"
#include "engine/core/log_digest.h"
#include "game/core/tables/item_store.h"
#include "game/core/save/pref_text.h"
#include "game/core/tables/tool_store.h"

#include <charconv>

// Turns slots, durability pairs and item lists into comma-separated text and back. The writers put
// two fields per entry, and the readers take fields already split and step through them in twos. A
// bad entry is logged and skipped while the rest is still read, and the returned flag tells the
// caller that something was lost. Slots have to be read before their durabilities, because a pair
// is checked against the item in its slot.
std::vector<std::string_view> SlotCodec::Split(std::string_view text) { return PrefText::SplitViews(text); }

std::optional<int> SlotCodec::ParseInt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the end test is what rejects
    // "12a". A number outside the int range sets ec.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

namespace {
void AppendInt(std::string& out, int value) {
    // A 32-bit int takes at most 11 characters with its sign, so the conversion cannot run out of
    // room. No terminator is written, hence the append by range.
    char buf[16];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    (void)ec;
    out.append(buf, ptr);
}

// A stored slot (iid, num) is usable when the item table knows the id and the count is 1 or more.
std::optional<ItemInfo> ReadItem(std::string_view iidField, std::string_view numField, const std::string& what,
                                 int position, eng::LogDigest& log) {
    const auto iid = SlotCodec::ParseInt(iidField);
    const auto num = SlotCodec::ParseInt(numField);
    // Both values must be present before the checks below dereference them.
    if (!iid || !num) {
        log.Warning(what + " : entry " + std::to_string(position) + " is unreadable (\"" + eng::Log::Excerpt(iidField) +
                        "\", \"" + eng::Log::Excerpt(numField) + "\"), left empty",
                    "unreadable");
        return std::nullopt;
    }
    if (!ItemStore::HasItem(*iid)) {
        log.Warning(what + " : entry " + std::to_string(position) + " holds unknown item " + std::to_string(*iid) +
                        ", left empty",
                    "unknown");
        return std::nullopt;
    }
    if (*num < 1) {
        log.Warning(what + " : entry " + std::to_string(position) + " holds count " + std::to_string(*num) +
                        ", left empty",
                    "count");
        return std::nullopt;
    }
    // Too large a count is cut down rather than dropped. The caller gets an item back, so this
    // alone does not make its result false.
    if (*num > SlotCodec::kMaxCount) {
        log.Warning(what + " : entry " + std::to_string(position) + " holds count " + std::to_string(*num) +
                        ", more than a slot can hold ; using " + std::to_string(SlotCodec::kMaxCount),
                    "too many");
        return ItemInfo{*iid, SlotCodec::kMaxCount};
    }
    return ItemInfo{*iid, *num};
}
} // namespace

std::string SlotCodec::FormatSlots(const std::vector<std::optional<ItemInfo>>& slots) {
    std::string out;
    out.reserve(slots.size() * 8);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i > 0) out += ',';
        if (slots[i]) {
            AppendInt(out, slots[i]->iid);
            out += ',';
            AppendInt(out, slots[i]->num);
        } else {
            // Together with the separator above, an empty slot still yields two fields. Slots of
            // 1001 x 5, empty and 3000 x 1 become "1001,5,,,3000,1", which keeps slot j at fields
            // 2j and 2j+1.
            out += ',';
        }
    }
    return out;
}

bool SlotCodec::ReadSlots(const std::vector<std::string_view>& fields, std::vector<std::optional<ItemInfo>>& slots,
                          const std::string& what) {
    bool clean = true;
    eng::LogDigest log(what);
    const std::size_t want = slots.size() * 2;
    // A wrong length is reported but does not stop the read, so the slots that are present are
    // kept.
    if (fields.size() != want) {
        eng::Log::Warning(what + " : " + std::to_string(fields.size()) + " fields instead of " + std::to_string(want) +
                          ", missing slots left empty");
        clean = false;
    }
    for (std::size_t j = 0; j < slots.size(); ++j) {
        if (2 * j >= fields.size()) break;
        const std::string_view iidField = fields[2 * j];
        // The id field alone decides this: a count standing next to an empty id is ignored without
        // a warning.
        if (iidField.empty()) continue; // an empty slot
        // If the text ends right after an id, the count becomes an empty view, which ParseInt
        // rejects, so the slot is logged as unreadable.
        const std::string_view numField = 2 * j + 1 < fields.size() ? fields[2 * j + 1] : std::string_view{};
        slots[j] = ReadItem(iidField, numField, what, static_cast<int>(j), log);
        if (!slots[j]) clean = false;
    }
    return clean;
}

std::string SlotCodec::FormatPairs(const std::map<int, int>& pairs) {
    std::string out;
    // The map iterates by ascending key, so equal contents always give the same text.
    for (const auto& [slot, hp] : pairs) {
        if (!out.empty()) out += ',';
        AppendInt(out, slot);
        out += ',';
        AppendInt(out, hp);
    }
    return out;
}

// Expects slots to be filled already; against an empty list every pair would be dropped.
bool SlotCodec::ReadToolPairs(const std::vector<std::string_view>& fields,
                              const std::vector<std::optional<ItemInfo>>& slots, std::map<int, int>& out,
                              const std::string& what) {
    bool clean = true;
    eng::LogDigest log(what);
    if (fields.size() % 2 != 0) {
        eng::Log::Warning(what + " : odd number of fields, the last one ignored");
        clean = false;
    }
    // Comparing i + 1 skips an unpaired last field and also holds for an empty list, where size()
    // - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        const auto slot = ParseInt(fields[i]);
        const auto hp = ParseInt(fields[i + 1]);
        const bool inRange = slot && *slot >= 0 && *slot < static_cast<int>(slots.size());
        // The range test comes first in the chain, so slots is never indexed with a missing or bad
        // number.
        const bool holdsTool = inRange && slots[*slot] && ToolStore::GetTool(slots[*slot]->iid) != nullptr;
        // Given "3,17,3,40" with a tool in slot 3, the first pair stores 17 and the second is
        // dropped because the slot is taken.
        if (!holdsTool || !hp || *hp < 1 || out.count(*slot) > 0) {
            log.Warning(what + " : durability entry (\"" + eng::Log::Excerpt(fields[i]) + "\", \"" +
                        eng::Log::Excerpt(fields[i + 1]) + "\") dropped");
            clean = false;
            continue;
        }
        out[*slot] = *hp;
    }
    return clean;
}

std::string SlotCodec::FormatItems(const std::vector<ItemInfo>& items) {
    std::string out;
    for (const ItemInfo& item : items) {
        if (!out.empty()) out += ',';
        AppendInt(out, item.iid);
        out += ',';
        AppendInt(out, item.num);
    }
    return out;
}

// Appends to out without clearing it. Unlike in a slot list, an empty id is no valid gap here: it
// counts as unreadable and makes the result false.
bool SlotCodec::ReadItems(const std::vector<std::string_view>& fields, std::vector<ItemInfo>& out,
                          const std::string& what) {
    bool clean = true;
    eng::LogDigest log(what);
    if (fields.size() % 2 != 0) {
        eng::Log::Warning(what + " : odd number of fields, the last one ignored");
        clean = false;
    }
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        if (auto item = ReadItem(fields[i], fields[i + 1], what, static_cast<int>(i / 2), log)) {
            out.push_back(*item);
        } else {
            clean = false;
        }
    }
    return clean;
}
