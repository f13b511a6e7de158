// Sound player over the engine's audio sources.
#include "game/core/audio/sound_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/platform/quill_pref.h"

// Maps child names to audio sources and plays or stops sounds through that map. CollectSources
// must run again when children change, since unknown names are silently ignored. Among children of
// the same name the first wins.
void SoundManager::CollectSources() {
    mSources.clear();
    for (eng::Transform* child : transform().children()) {
        const std::string& name = child->gameObject().name();
        if (mSources.count(name)) {
            eng::Log::Warning("two child have same name as :" + name);
            continue;
        }
        mSources[name] = &eng::Audio::Source(name);
    }
}

void SoundManager::PlaySound(const std::string& name) {
    SoundManager* sm = Instance();
    if (!sm || !sm->isActiveAndEnabled() || !QuillPref::IsSoundOn()) return;
    auto it = sm->mSources.find(name);
    if (it == sm->mSources.end()) return;
    // A sound still playing is not restarted by a second request.
    if (!it->second->IsPlaying()) it->second->Play();
}

// Does not ask for the sound setting, so a sound can still be stopped after sound was switched
// off.
void SoundManager::MuteSound(const std::string& name) {
    SoundManager* sm = Instance();
    if (!sm) return;
    auto it = sm->mSources.find(name);
    if (it != sm->mSources.end()) it->second->Stop();
}

void SoundManager::Mute() {
    SoundManager* sm = Instance();
    if (!sm) return;
    for (auto& [name, src] : sm->mSources) src->Stop();
}
