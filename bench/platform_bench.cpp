// The SDK bridge's per-frame work (message hand-over, its clocks and timers) and a state
// query through the desktop stand-in plugin, as the placements make them.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "game/platform/bridge/ad_setting.h"
#include "game/platform/bridge/game_call_sdk.h"
#include "game/platform/offers/ad_pacing.h"
#include "game/platform/sdk/plugin_host.h"
#include "game/platform/sdk/stand_in_plugin.h"

#include <benchmark/benchmark.h>

namespace {

// Arg 0: the desktop default (advertisements off). Arg 1: advertisements on, with the
// banner, the timed and the periodic interstitial all counting.
void BM_BridgeFrame(benchmark::State& state) {
    eng::Log::SetQuiet(true);
    eng::MemoryPrefStore store;
    eng::Prefs::Install(&store);
    PluginHost::Use<StandInPlugin>();
    const bool on = state.range(0) == 1;
    AdSetting::SetOn(on);
    {
        eng::World world;
        GameCallSDK* sdk = world.CreateObject("GameCallSDK")->AddComponent<GameCallSDK>();
        if (on) {
            eng::Prefs::SetInt("CheckFirstInGame", 1);
            sdk->startTime = false;
            sdk->startAdsState = true;
        }
        bool hided = false, showed = false;
        for (auto _ : state) {
            world.clock().Advance(1.0f / 60.0f);
            GameCallSDK::DeliverMessages();
            sdk->Update();
            AdPacing::StartupStep(hided, showed);
        }
        world.Clear();
    }
    PluginHost::Install(nullptr);
    eng::Prefs::Install(nullptr);
}
BENCHMARK(BM_BridgeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// The hook interstitial's switch "303", which the stand-in answers "0".
void BM_StateQueryStandIn(benchmark::State& state) {
    eng::Log::SetQuiet(true);
    eng::MemoryPrefStore store;
    eng::Prefs::Install(&store);
    PluginHost::Use<StandInPlugin>();
    AdSetting::SetOn(true);
    const std::string code = "303";
    for (auto _ : state) {
        std::vector<std::string> answer = GameCallSDK::CallSDKReturnString(code);
        benchmark::DoNotOptimize(answer);
    }
    PluginHost::Install(nullptr);
    eng::Prefs::Install(nullptr);
}
BENCHMARK(BM_StateQueryStandIn)->Unit(benchmark::kNanosecond);

} // namespace
