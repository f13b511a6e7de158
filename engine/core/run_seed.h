// Seeds for the game's random draws (crates, debris, nets): fresh from the system each time,
// or, once a run asks for replayable draws (monkey mode), a fixed sequence from one number,
// so that a fault the monkey finds can be played again with the same seed.
#pragma once

#include <cstdint>

namespace eng {

class RunSeed {
public:
    // Every later Next() comes from `seed`, in order.
    static void Fix(std::uint64_t seed);
    static bool Fixed();
    // A seed for one generator.
    static std::uint32_t Next();
};

} // namespace eng
