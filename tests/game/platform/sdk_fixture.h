// A fresh program for the platform tests: an empty preference store, a world with the
// SDK bridge on it, the scripted plugin installed, advertisements on, and every
// class-wide piece of bridge state back at its start.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "game/core/state/game_clock.h"
#include "game/platform/bridge/ad_setting.h"
#include "game/platform/bridge/game_call_sdk.h"
#include "game/platform/bridge/platform.h"
#include "game/platform/offers/ad_pacing.h"
#include "game/platform/offers/offer_periods.h"
#include "game/platform/offers/purchase_delivery.h"
#include "game/platform/platform_texts.h"
#include "game/platform/sdk/plugin_host.h"
#include "game/platform/sdk/plugin_inbox.h"
#include "game/platform/sdk/scripted_plugin.h"
#include "game/ui/text/texts.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class SdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Prefs::Install(&mStore);
        ResetStatics();
        mPlugin = &PluginHost::Use<ScriptedPlugin>();
        AdSetting::SetOn(true);
        Texts::Init(); // the messages the player reads come from the text table
        PlatformTexts::Install([](const std::string& id, const std::vector<std::string>& args) {
            return Texts::Format(id, args);
        });
        PurchaseDelivery::Install();
        GameCallSDK::hooks().showText = [this](const std::string& text, float) { mPopups.push_back(text); };
        mWorld = std::make_unique<eng::World>();
        mSdk = MakeBridge();
    }
    void TearDown() override {
        mWorld->Clear();
        mWorld.reset();
        ResetStatics();
        PluginHost::Install(nullptr);
        PlatformTexts::Install(nullptr);
        Texts::SetLanguage(Texts::lang::zh, false);
        eng::Prefs::Install(nullptr);
    }
    static void ResetStatics() {
        PluginInbox::Clear();
        GameCallSDK::hooks() = {};
        GameCallSDK::timer = 0.0f;
        GameCallSDK::timeDone = false;
        Platform::OnVideoClosed = nullptr;
        PurchaseDelivery::FreePack = nullptr;
        PurchaseDelivery::OnGold500Changed.Clear();
        OfferPeriods::ResetForTests();
        AdPacing::ResetForTests();
        GameClock::SetSourceForTests({});
    }
    GameCallSDK* MakeBridge() { return mWorld->CreateObject("Bridge")->AddComponent<GameCallSDK>(); }

    // One frame as the application runs it: plugin messages first, then the world.
    void Frame(float dt = 1.0f / 60.0f) {
        GameCallSDK::DeliverMessages();
        mWorld->Step(dt);
    }
    // Frames of `dt` for `seconds` of unscaled time.
    void Run(float seconds, float dt = 0.1f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) Frame(dt);
    }
    std::size_t Sent(const std::string& prefix) const { return mPlugin->Count(prefix); }

    eng::MemoryPrefStore mStore;
    std::unique_ptr<eng::World> mWorld;
    ScriptedPlugin* mPlugin = nullptr;
    GameCallSDK* mSdk = nullptr;
    std::vector<std::string> mPopups;
    LogCapture mLog;
};
