// Synthesis recipes of the game's sounds: one short clip per `Sound` name and the music
// loop, made at start-up (no sound files ship with the game).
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
    // Registers every clip with the audio service.
    static void Register();
};
