// The sound player: one audio source per child object, keyed by the child's name (the
// `Sound` names). Plays only while sound is switched on and its object is active.
#pragma once

#include "engine/core/singleton_dont_destroy.h"

#include <map>
#include <string>

namespace eng {
class AudioSource;
}

class SoundManager : public eng::SingletonDontDestroy<SoundManager> {
public:
    static void PlaySound(const std::string& name);
    static void MuteSound(const std::string& name);
    static void Mute();

    // Re-reads the children (the scene set-up calls it after adding them).
    void CollectSources();
    bool HasSource(const std::string& name) const { return mSources.count(name) != 0; }

protected:
    void Init() override { CollectSources(); }

private:
    std::map<std::string, eng::AudioSource*> mSources;
};
