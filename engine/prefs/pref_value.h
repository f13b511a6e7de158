// One stored preference value (int, float or text) as both backends keep it in memory.
#pragma once

#include "engine/prefs/pref_store.h"

#include <bit>
#include <cstdint>
#include <string>
#include <variant>

namespace eng {

struct PrefValue {
    std::variant<int, float, std::string> data;

    PrefStore::type Type() const {
        switch (data.index()) {
        case 0: return PrefStore::type::integer;
        case 1: return PrefStore::type::real;
        default: return PrefStore::type::text;
        }
    }

    // Same type and same bits: a float compares by its bit pattern, so -0 differs from 0
    // and a NaN equals the same NaN (a repeated set of either is still a no-op).
    bool SameAs(const PrefValue& other) const {
        if (data.index() != other.data.index()) return false;
        if (const float* f = std::get_if<float>(&data))
            return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(other.data));
        return data == other.data;
    }
};

} // namespace eng
