// Key bindings as settings: the defaults of the controls table, a rebinding stored and
// read back as a new run would, entries naming no key falling back with a log line,
// conflicts only between actions live at the same time, reset, a new game keeping them,
// and the bound keys driving the actions through the input service.
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/scancode.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "game/core/controls/binding_store.h"
#include "game/core/controls/control_settings.h"
#include "game/core/controls/game_input.h"
#include "game/core/save/save_and_load.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {
using A = ControlAction::id;
using eng::InputBinding;

InputBinding K(const char* name) { return InputBinding::Key(*eng::Scancode::FromName(name)); }

class BindingStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Prefs::Install(&store);
        eng::Input::Reset();
        BindingStore::Init();
    }
    void TearDown() override {
        eng::Input::Reset();
        eng::Prefs::Install(nullptr);
        BindingStore::Init(); // later tests see the defaults
    }
    void NextFrame() {
        world.Step(1.0f / 60.0f);
        eng::Input::Poll();
    }
    eng::MemoryPrefStore store;
    eng::World world;
};

TEST_F(BindingStoreTest, DefaultsFollowTheControlsTableWithoutConflicts) {
    EXPECT_EQ(BindingStore::Label(A::moveForward), "W / Up");
    EXPECT_EQ(BindingStore::Label(A::jump), "Space");
    EXPECT_EQ(BindingStore::Label(A::main), "Mouse Left");
    EXPECT_EQ(BindingStore::Label(A::bag), "Tab");
    EXPECT_EQ(BindingStore::Label(A::buildTurn), "R / Q / E");
    std::set<std::string> names;
    for (const ControlAction::Row& r : ControlAction::Rows()) {
        EXPECT_TRUE(BindingStore::IsDefault(r.action)) << r.key;
        EXPECT_TRUE(BindingStore::Conflicts(r.action).empty()) << r.key << " conflicts by default";
        EXPECT_TRUE(names.insert(r.key).second) << "two actions named " << r.key;
        EXPECT_EQ(&ControlAction::Of(r.action), &r) << "rows are in the order of the ids";
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(A::Count));
}

TEST_F(BindingStoreTest, ARebindingIsStoredAndReadBackByTheNextRun) {
    BindingStore::Set(A::jump, K("j"));
    EXPECT_EQ(store.GetString("bind_jump"), "key:j");
    BindingStore::Set(A::vice, InputBinding::Mouse(eng::MouseButton::Middle));
    BindingStore::Init(); // the next run reads the store afresh
    EXPECT_EQ(BindingStore::Get(A::jump), std::vector<InputBinding>{K("j")});
    EXPECT_EQ(BindingStore::Label(A::vice), "Mouse Middle");
    EXPECT_FALSE(BindingStore::IsDefault(A::jump));

    // A new game wipes the progress, never the settings.
    store.SetInt("xp", 10);
    SaveAndLoad::DeleteAll();
    EXPECT_FALSE(store.HasKey("xp"));
    BindingStore::Init();
    EXPECT_EQ(BindingStore::Label(A::jump), "J");

    // The engine's own keys are listed for their conflicts but keep their keys.
    EXPECT_FALSE(BindingStore::Set(A::console, K("j")));
    store.SetString("bind_fullscreen", "key:f5");
    BindingStore::Init();
    EXPECT_EQ(BindingStore::Label(A::console), "`");
    EXPECT_EQ(BindingStore::Label(A::fullscreen), "F11");

    BindingStore::Reset(A::jump);
    EXPECT_FALSE(store.HasKey("bind_jump"));
    EXPECT_EQ(BindingStore::Label(A::jump), "Space");
    BindingStore::ResetAll();
    EXPECT_FALSE(store.HasKey("bind_vice"));
    EXPECT_TRUE(BindingStore::IsDefault(A::vice));
}

TEST_F(BindingStoreTest, EntriesNamingNoKeyFallBackToTheDefaultWithALogLine) {
    store.SetString("bind_jump", "key:hyperspace");
    store.SetString("bind_use", "key:g,mouse:seventh");
    store.SetInt("bind_bag", 43);
    store.SetString("bind_eat", "key:g,key:g"); // a repeat is read once
    LogCapture log;
    BindingStore::Init();
    EXPECT_EQ(BindingStore::Label(A::jump), "Space");
    EXPECT_EQ(BindingStore::Label(A::use), "E");
    EXPECT_EQ(BindingStore::Label(A::bag), "Tab");
    EXPECT_EQ(BindingStore::Label(A::eat), "G");
    EXPECT_TRUE(log.Contains("bind_jump : \"key:hyperspace\" names no known key; the default is used"));
    EXPECT_TRUE(log.Contains("bind_use"));
    EXPECT_TRUE(log.Contains("bind_bag : not a key binding"));
    EXPECT_EQ(store.GetString("bind_jump"), "key:hyperspace") << "what was stored is left as it was";
}

TEST_F(BindingStoreTest, ConflictsAreBetweenActionsLiveAtTheSameTime) {
    // E turns the piece in build mode and uses in play: never both at once.
    EXPECT_TRUE(BindingStore::Conflicts(A::use).empty());
    BindingStore::Set(A::jump, K("e"));
    EXPECT_EQ(BindingStore::Conflicts(A::jump), std::vector<A>{A::use});
    EXPECT_EQ(BindingStore::Conflicts(A::use), std::vector<A>{A::jump});
    EXPECT_TRUE(BindingStore::Conflicts(A::buildTurn).empty());
    // The back key counts everywhere, so a build key on it conflicts too.
    BindingStore::Set(A::buildSettle, K("escape"));
    EXPECT_EQ(BindingStore::Conflicts(A::buildSettle), std::vector<A>{A::pause});
    BindingStore::Reset(A::jump);
    EXPECT_TRUE(BindingStore::Conflicts(A::use).empty());
}

TEST_F(BindingStoreTest, BoundKeysDriveTheActionsAndTheOldOnesNoLonger) {
    BindingStore::Set(A::jump, K("j"));
    BindingStore::Set(A::moveRight, K("l"));
    eng::Input::PushScancode(*eng::Scancode::FromName("space"), true);
    NextFrame();
    EXPECT_FALSE(BindingStore::Pressed(A::jump)) << "the old key";
    eng::Input::PushScancode(*eng::Scancode::FromName("j"), true);
    eng::Input::PushScancode(*eng::Scancode::FromName("l"), true);
    eng::Input::PushScancode(*eng::Scancode::FromName("d"), true);
    NextFrame();
    EXPECT_TRUE(BindingStore::Pressed(A::jump));
    EXPECT_EQ(GameInput::MoveVector(), glm::vec2(1.0f, 0.0f)) << "l walks right, d no longer does";
    eng::Input::PushScancode(*eng::Scancode::FromName("l"), false);
    NextFrame();
    EXPECT_EQ(GameInput::MoveVector(), glm::vec2(0.0f));
    // The left stick walks too; the larger of the two wins.
    eng::Input::PushPadAxis(eng::PadAxis::LeftY, -1.0f);
    NextFrame();
    EXPECT_NEAR(GameInput::MoveVector().y, 1.0f, 1e-4f);
}

TEST_F(BindingStoreTest, PadLookFollowsSpeedAndInversionAndTriggersHaveEdges) {
    eng::Input::PushPadAxis(eng::PadAxis::RightX, 1.0f);
    eng::Input::PushPadAxis(eng::PadAxis::RightY, -1.0f); // pushed up
    NextFrame();
    GameInput::NewFrame();
    const glm::vec2 base = GameInput::PadLook(0.1f);
    EXPECT_GT(base.x, 0.0f);
    EXPECT_GT(base.y, 0.0f) << "up looks up";
    ControlSettings::SetLookInverted(true);
    ControlSettings::SetLookSpeed(2.0f);
    const glm::vec2 fast = GameInput::PadLook(0.1f);
    EXPECT_NEAR(fast.x, 2.0f * base.x, 1e-3f);
    EXPECT_NEAR(fast.y, -2.0f * base.y, 1e-3f);
    ControlSettings::SetLookSpeed(50.0f);
    EXPECT_EQ(ControlSettings::LookSpeed(), ControlSettings::kMaxLookSpeed);
    store.SetFloat(ControlSettings::LOOK_SPEED, -4.0f);
    EXPECT_EQ(ControlSettings::LookSpeed(), 1.0f);
    ControlSettings::SetTextSize(400);
    EXPECT_EQ(ControlSettings::TextSize(), 150);
    EXPECT_TRUE(ControlSettings::PauseOnFocusLoss());

    eng::Input::PushPadAxis(eng::PadAxis::RightTrigger, 0.9f);
    NextFrame();
    EXPECT_TRUE(GameInput::TriggerPressed(true));
    NextFrame();
    EXPECT_FALSE(GameInput::TriggerPressed(true));
    eng::Input::PushPadAxis(eng::PadAxis::RightTrigger, 0.2f);
    NextFrame();
    EXPECT_TRUE(GameInput::TriggerReleased(true));
}

} // namespace
