// Audio: the mixer sums, loops and clips voices; sources report playing for their
// clip's length on the unscaled clock without a device; recipes are made only when a
// device is to play them, once; every game sound has a clip of its registered length.
#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/world.h"
#include "game/content/sound_recipes.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

eng::AudioClipPtr Constant(float v, int n, int rate = 100) {
    auto c = std::make_shared<eng::AudioClip>();
    c->sampleRate = rate;
    c->samples.assign(static_cast<std::size_t>(n), v);
    return c;
}

TEST(AudioMixerTest, SumsVoicesWithVolumeAndClips) {
    eng::AudioMixer m(100);
    m.Play(1, Constant(0.5f, 10), false, 1.0f);
    m.Play(2, Constant(0.25f, 10), false, 0.5f);
    float out[4];
    m.Mix(out, 2);
    EXPECT_FLOAT_EQ(out[0], 0.625f);
    EXPECT_FLOAT_EQ(out[1], 0.625f); // both channels
    m.Play(3, Constant(0.9f, 10), false, 1.0f);
    m.Mix(out, 2);
    EXPECT_FLOAT_EQ(out[0], 1.0f); // clipped
}

TEST(AudioMixerTest, OneShotsEndAndLoopsWrap) {
    eng::AudioMixer m(100);
    m.Play(1, Constant(0.5f, 3), false, 1.0f);
    m.Play(2, Constant(0.25f, 3), true, 1.0f);
    float out[16];
    m.Mix(out, 8);
    EXPECT_FALSE(m.IsVoiceActive(1));
    EXPECT_TRUE(m.IsVoiceActive(2));
    EXPECT_FLOAT_EQ(out[2 * 7], 0.25f); // only the loop is left at frame 7
    m.Stop(2);
    EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(AudioSourceTest, WithoutADeviceASourcePlaysForItsClipLength) {
    eng::World world;
    eng::AudioClip clip;
    clip.sampleRate = 1000;
    clip.samples.assign(500, 0.1f); // half a second
    eng::Audio::RegisterClip("test-half-second", clip);
    eng::AudioSource& s = eng::Audio::Source("test-half-second");
    ASSERT_FALSE(eng::Audio::deviceOpen());
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
    for (int i = 0; i < 20; ++i) world.Step(0.02f); // 0.4 s
    EXPECT_TRUE(s.IsPlaying());
    for (int i = 0; i < 10; ++i) world.Step(0.02f); // 0.6 s
    EXPECT_FALSE(s.IsPlaying());
    s.SetLoop(true);
    s.Play();
    for (int i = 0; i < 60; ++i) world.Step(0.02f);
    EXPECT_TRUE(s.IsPlaying());
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
}

TEST(AudioSourceTest, UnknownClipIsLoggedAndDoesNotPlay) {
    eng::World world;
    LogCapture log;
    eng::AudioSource& s = eng::Audio::Source("no-such-clip-here");
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(log.Contains("no-such-clip-here"));
}

TEST(SoundRecipesTest, EveryGameSoundHasAnAudibleBoundedClip) {
    for (const std::string& name : SoundRecipes::Names()) {
        eng::AudioClip c = SoundRecipes::Synthesize(name);
        ASSERT_FALSE(c.samples.empty()) << name;
        float peak = 0;
        for (float v : c.samples) {
            ASSERT_TRUE(std::isfinite(v)) << name;
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_LE(peak, 1.0f) << name;
        EXPECT_GT(peak, 0.05f) << name << " is silent";
        EXPECT_LT(c.Length(), name == SoundRecipes::MUSIC ? 60.0f : 2.0f) << name;
        // Sources time a clip by its registered length before it is made.
        EXPECT_NEAR(c.Length(), SoundRecipes::Length(name), 1e-3f) << name;
    }
    EXPECT_TRUE(SoundRecipes::Synthesize("nothing").samples.empty());
}

TEST(AudioClipRecipeTest, MadeOnlyWhenTheSamplesAreNeededAndOnce) {
    eng::World world;
    int calls = 0;
    eng::Audio::RegisterClip("test-recipe", 0.25f, [&calls] {
        ++calls;
        eng::AudioClip c;
        c.sampleRate = 1000;
        c.samples.assign(250, 0.2f);
        return c;
    });
    EXPECT_TRUE(eng::Audio::HasClip("test-recipe"));
    EXPECT_FLOAT_EQ(eng::Audio::ClipLength("test-recipe"), 0.25f);
    EXPECT_LT(eng::Audio::ClipLength("no-such-recipe"), 0.0f);
    // Without a device a source plays for the length and nothing is made.
    eng::AudioSource& s = eng::Audio::Source("test-recipe");
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
    for (int i = 0; i < 15; ++i) world.Step(0.02f);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(calls, 0);
    // The samples themselves: made the first time, kept after.
    const int before = eng::Audio::clipsMade();
    eng::AudioClipPtr a = eng::Audio::FindClip("test-recipe");
    eng::AudioClipPtr b = eng::Audio::FindClip("test-recipe");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->samples.size(), 250u);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(eng::Audio::clipsMade(), before + 1);
}

TEST(SoundRecipesTest, RegisteredGameSoundsPlaySilentlyWithoutBeingMade) {
    eng::World world;
    SoundRecipes::Register();
    const int made = eng::Audio::clipsMade();
    for (const std::string& name : SoundRecipes::Names()) {
        EXPECT_FLOAT_EQ(eng::Audio::ClipLength(name), SoundRecipes::Length(name)) << name;
        eng::Audio::Source(name).Play();
        EXPECT_TRUE(eng::Audio::Source(name).IsPlaying()) << name;
        eng::Audio::Source(name).Stop();
    }
    EXPECT_EQ(eng::Audio::clipsMade(), made) << "a run without a device makes no sound";
}

} // namespace
