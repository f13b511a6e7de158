// Monkey mode (--monkey SEED): random but valid input for soak runs. Every frame it goes on
// with one action at a time, chosen by a seeded generator: taps anywhere or on a visible
// touchable widget, holds, drags with the left or the right button, two-finger pinches,
// key taps and key holds, and the wheel, with short idle gaps between them. It goes through
// the same input path as the platform and the script runner, so the game cannot tell it
// from a player. The developer console is never opened (the backquote key is never
// pressed) and no text is typed. The same seed on the same build makes the same choices;
// the game under it decides what they hit.
//
// While it runs it samples, once a minute of unscaled time, the process's resident memory
// and the world's object count; `Dump()` (the state dump's "monkey" field) and `Summary()`
// (printed and logged when the run ends) report what it did.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace eng {

class Application;

class Monkey {
public:
    // Starts playing on the application's frames (before the world frame, like a script).
    static void Attach(Application& app, std::uint64_t seed);
    static void Detach();
    static bool Attached();

    // {"seed", "seconds", "actions": {kind: count}, "hash", "samples": [{"t", "rssKB", "objects"}]}
    static nlohmann::json Dump();
    // One line: the seed, the time played, the count of each kind of action and the hash
    // of every choice made.
    static std::string Summary();

    // Resident memory of this process in KB (0 where the system does not say).
    static long ResidentKB();

    static constexpr double kSampleSeconds = 60.0;
};

} // namespace eng
