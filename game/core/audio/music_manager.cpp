// Music player over the engine's audio sources.
#include "game/core/audio/music_manager.h"

#include "engine/audio/audio.h"
#include "game/core/state/global_define.h"

// Starts and stops one looping track through the singleton; without an instance nothing sounds and
// IsPlaying is false. A running track is left alone, so repeated starts do not restart it.
void MusicManager::MusicOn() {
    MusicManager* mm = Instance();
    if (!mm || !mm->isActiveAndEnabled() || !GlobalDefine::IsNewPhone()) return;
    eng::AudioSource& src = eng::Audio::Source(kTrack);
    if (src.IsPlaying()) return;
    src.SetLoop(true);
    src.Play();
}

void MusicManager::Mute() {
    if (!Instance()) return;
    eng::Audio::Source(kTrack).Stop();
}

bool MusicManager::IsPlaying() { return Instance() && eng::Audio::Source(kTrack).IsPlaying(); }
