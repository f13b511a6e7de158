// Run seeds: the system's entropy, or splitmix64 over a fixed number.
#include "engine/core/run_seed.h"

#include <optional>
#include <random>

namespace eng {
namespace {
std::optional<std::uint64_t>& State() {
    static std::optional<std::uint64_t> state;
    return state;
}
} // namespace

void RunSeed::Fix(std::uint64_t seed) { State() = seed; }

bool RunSeed::Fixed() { return State().has_value(); }

std::uint32_t RunSeed::Next() {
    if (!State()) return std::random_device{}();
    std::uint64_t z = (*State() += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

} // namespace eng
