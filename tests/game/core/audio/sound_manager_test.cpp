// The sound and music players: one source per child name, the sound switch, the music loop.
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "game/content/sound_recipes.h"
#include "game/core/audio/music_manager.h"
#include "game/core/ids/sound.h"
#include "game/core/audio/sound_manager.h"
#include "game/platform/quill_pref.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace {

// Gives each test its own world and an in-memory preference store, so a sound switch set in one
// test can't carry over to the next. Audio sources are looked up by name through the static
// eng::Audio, outside the world, so playback is stopped both before and after a test.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Prefs::Install(&store);
        SoundRecipes::Register();
        eng::Audio::StopAll();
    }
    void TearDown() override {
        eng::Audio::StopAll();
        world.Clear();
        // The store is a member of the fixture and dies with it, so it is uninstalled here, after
        // the world has been cleared.
        eng::Prefs::Install(nullptr);
    }
    eng::MemoryPrefStore store;
    eng::World world;
};

TEST_F(SoundManagerTest, PlaysNamedChildrenOnlyWhileSoundIsOn) {
    eng::GameObject* sound = world.CreateObject("Sound");
    world.CreateObject(Sound::EAT, sound);
    world.CreateObject(Sound::EAT, sound);
    world.CreateObject(Sound::DRINK, sound);
    // Capture starts before the component is added, since the duplicate-name line is checked right
    // after, with no world step between.
    LogCapture log;
    sound->AddComponent<SoundManager>();
    EXPECT_TRUE(log.Contains(std::string("two child have same name as :") + Sound::EAT));
    EXPECT_TRUE(SoundManager::Instance()->HasSource(Sound::DRINK));

    SoundManager::PlaySound(Sound::CRAFT); // no such child: nothing
    EXPECT_FALSE(eng::Audio::Source(Sound::CRAFT).IsPlaying());
    // DRINK has a source, as checked above, so its silence here comes from the switch alone.
    QuillPref::SetSoundOn(false);
    SoundManager::PlaySound(Sound::DRINK);
    EXPECT_FALSE(eng::Audio::Source(Sound::DRINK).IsPlaying());
    QuillPref::SetSoundOn(true);
    SoundManager::PlaySound(Sound::DRINK);
    EXPECT_TRUE(eng::Audio::Source(Sound::DRINK).IsPlaying());
    SoundManager::MuteSound(Sound::DRINK);
    EXPECT_FALSE(eng::Audio::Source(Sound::DRINK).IsPlaying());

    // Sound is still switched on and EAT has a child, which leaves the inactive object as the
    // reason for silence.
    sound->SetActive(false); // the player is off until the program switches it on
    SoundManager::PlaySound(Sound::EAT);
    EXPECT_FALSE(eng::Audio::Source(Sound::EAT).IsPlaying());
}

TEST_F(SoundManagerTest, MusicLoopsOnACapableDeviceAndMutes) {
    world.CreateObject("Music")->AddComponent<MusicManager>();
    MusicManager::MusicOn();
    EXPECT_TRUE(MusicManager::IsPlaying());
    EXPECT_TRUE(eng::Audio::Source(MusicManager::kTrack).loop());
    MusicManager::Mute();
    EXPECT_FALSE(MusicManager::IsPlaying());
}

} // namespace
