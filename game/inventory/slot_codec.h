// Text forms of the bag and chest records: slot lists ("1001,5,,,3000,1") and pair lists
// ("3,17,5,40"), read with a per-slot fallback so one damaged field never costs the rest.
#pragma once

#include "game/inventory/item_info.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SlotCodec {
public:
    // The most one stored slot or overflow entry may hold. Stacks stop at their item's
    // limit (30 at most) and a reward enters a slot whole, so anything above this is a
    // damaged record; it is read as this many, so that no count or sum of counts can
    // leave the int range.
    static constexpr int kMaxCount = 9999;

    // Splits on "," keeping empty fields; "" gives no fields.
    static std::vector<std::string_view> Split(std::string_view text);

    // A whole decimal int (optional leading "-"), nothing else; none otherwise.
    static std::optional<int> ParseInt(std::string_view text);

    // Every slot as "iid,num", an empty slot as two empty fields.
    static std::string FormatSlots(const std::vector<std::optional<ItemInfo>>& slots);

    // Fills `slots` (already sized and empty) from the fields of a stored slot list. A slot whose id
    // field is empty stays empty; one with an unreadable or unknown id, or a count below 1,
    // stays empty and is logged under `what`. Too few fields leave the last slots empty,
    // extra fields are ignored (both logged). Returns false when anything was dropped.
    static bool ReadSlots(const std::vector<std::string_view>& fields, std::vector<std::optional<ItemInfo>>& slots,
                          const std::string& what);

    // "slot,hp" pairs in slot order; "" when there are none.
    static std::string FormatPairs(const std::map<int, int>& pairs);

    // Reads "slot,hp" pairs. A pair is kept only when its slot is in 0..slotCount-1, its
    // value is at least 1 and `slots` holds a tool with a row in the tools table there;
    // the first pair for a slot wins. Dropped pairs are logged under `what`. Returns false
    // when anything was dropped.
    static bool ReadToolPairs(const std::vector<std::string_view>& fields, const std::vector<std::optional<ItemInfo>>& slots,
                              std::map<int, int>& out, const std::string& what);

    // "iid,num" pairs in order (the overflow list); "" when empty.
    static std::string FormatItems(const std::vector<ItemInfo>& items);

    // Reads "iid,num" pairs, dropping (and logging) unknown ids and counts below 1.
    static bool ReadItems(const std::vector<std::string_view>& fields, std::vector<ItemInfo>& out, const std::string& what);
};
