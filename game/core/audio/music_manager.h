// The music player: one looping track, played only on devices that can afford it.
#pragma once

#include "engine/core/singleton_dont_destroy.h"

#include <string>

class MusicManager : public eng::SingletonDontDestroy<MusicManager> {
public:
    static constexpr const char* kTrack = "Music";

    static void MusicOn(); // starts the track unless it is playing
    static void Mute();
    static bool IsPlaying();
};
