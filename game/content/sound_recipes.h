// Synthesis recipes of the game's sounds: one short clip per `Sound` name and the music
// loop (no sound files ship with the game), registered with their lengths and made the
// first time a device plays them.
#pragma once

#include "engine/audio/audio_clip.h"

#include <string>
#include <vector>

class SoundRecipes {
public:
    static constexpr const char* MUSIC = "Music";

    // Every name that gets a clip: the `Sound` names and MUSIC.
    static const std::vector<std::string>& Names();
    // The clip of one name (empty for an unknown name).
    static eng::AudioClip Synthesize(const std::string& name);
    // Its length in seconds without making it (0 for an unknown name).
    static float Length(const std::string& name);
    // Registers every clip with the audio service, to be made when first heard.
    static void Register();
};
