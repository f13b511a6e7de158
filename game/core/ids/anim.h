// Animation clip names of the castaway, the tools and the creatures.
#pragma once

// Gives the animation clip names one place to live, as compile-time C strings with no state. The
// values are case-sensitive text and do not follow one pattern, so they cannot be worked out from
// the constant's name. Compare them by content, since two equal C strings may have different
// addresses.
class Anim {
public:
    static constexpr const char* PICKUP = "pickUp";
    static constexpr const char* BITE = "bite";
    static constexpr const char* GOBACK = "goback";
    static constexpr const char* SWIM = "swim";
    static constexpr const char* ATTACK = "attack";
    // Numbered variants put an underscore before the number in the value, though the constant has
    // none.
    static constexpr const char* ATTACK02 = "attack_02";
    static constexpr const char* THROW = "throw";
    static constexpr const char* IDLE = "idle";
    static constexpr const char* IDLE02 = "idle_02";
    static constexpr const char* COLLECT = "collect";
    static constexpr const char* FFORCE = "fforce";
    static constexpr const char* TFORCE = "tforce";
    static constexpr const char* FISH = "fish";
    static constexpr const char* FISH02 = "fish_02";
    static constexpr const char* USE = "use";
    static constexpr const char* DIE = "die";
    static constexpr const char* WALK = "walk";
    static constexpr const char* RUN = "run";
    static constexpr const char* LOGGING = "logging";
    static constexpr const char* UP = "up";
    static constexpr const char* MINING = "mining";
    static constexpr const char* FETCH = "fetch";
    // Here it is the other way round: the underscore is in the constant and the value is camel
    // case.
    static constexpr const char* COLLECT_GUN = "collectGun";
    static constexpr const char* DOWN = "down";
};
