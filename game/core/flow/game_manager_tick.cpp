// The raft scene's once-a-second tick: the clock, the drains, day and night, death.
#include "game/core/flow/game_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "game/core/state/global_define.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/ids/key.h"
#include "game/core/save/save_and_load.h"
#include "game/core/state/game_store.h"
#include "game/platform/bridge/flurry_key.h"
#include "game/ui/hub/ui_hub.h"

void GameManager::UpdateTime() {
    ++mTicks;
    const int day = GameStore::PresentDay();
    GameStore::Clock();
    if (!GameStore::HasAttack() && GameStore::PresentDay() > day) MonsterAttack();
    SaveAndLoad::SetInt(Key::LAST_HOME_TIME, static_cast<double>(GameStore::PresentTime()));
    UIHub::Current().SetClock(GameStore::PresentTime());
    SwitchTime();
    AddVP(-GameStore::FactorVP() * 0.5f);
    AddTP(-GameStore::FactorTP() * 0.5f);
    if (GameStore::VP() <= 0.0f || GameStore::TP() <= 0.0f || mIsDrown) AddHP(GameStore::FactorHP() * -0.5f);
    if (GameStore::HP() <= 0.0f) {
        // Death: the tick stops and game time stands still while the death screen is up.
        CancelInvoke();
        eng::Time::SetTimeScale(0.0f);
        UIHub::Current().OnDeath();
        return;
    }
    if (auto* p = PlayerTrans.get()) {
        glm::vec3 pos = p->transform().position();
        SaveAndLoad::SetPos(Key::PLAYER_POS, pos.x, pos.y, pos.z);
    }
    // The spear lesson on the first night of a castaway who has grown a little.
    if (GameStore::IsNight() && GameStore::PresentDay() == 0 && !mSpearShowed && !NoviceGuide::HasStep(NoviceGuide::SPEAR) &&
        GameStore::Level() > 2) {
        mSpearShowed = true;
        NoviceGuide::SpearShow();
        UIHub::Current().ShowSpearGuide();
        // The lesson's shark comes 20 seconds later.
        Invoke("SharkAttack", 20.0f, [this] { SharkAttack(); });
    }
}

void GameManager::SwitchTime() {
    if (mIsNight == GameStore::IsNight()) return;
    mIsNight = GameStore::IsNight();
    if (!StartCamera) UIHub::Current().ShowDayNight(mIsNight);
    if (mIsNight) FlurryKey::FlurryLogEvent(FlurryKey::MISSION, FlurryKey::MISSION_NIGHT);
    ApplyLighting(mIsNight);
}

void GameManager::ApplyLighting(bool night) {
    // Night: sun 0.5 (0.2431, 0.3647, 0.6118), the night sky and, on capable devices, fog
    // (0.0667, 0.0667, 0.0667). Day: sun 0.6 (1, 0.9725, 0.8431), the day sky, no fog.
    eng::RenderSettings::Get().sun = Sun;
    if (DayNightLighting) DayNightLighting(world(), night, GlobalDefine::IsNewPhone());
    if (Day && !night) eng::RenderSettings::Get().skybox = Day;
    if (Night && night) eng::RenderSettings::Get().skybox = Night;
}
