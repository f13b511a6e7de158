// The text table: the shipped rows, bad rows, missing ids, formatting, and the language
// setting with its at-once switch of labels already on the screen.
#include "game/ui/text/texts.h"
#include "game/ui/text/ui_text.h"

#include "engine/core/assets.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/ui_label.h"
#include "tests/game/core/tables/table_fixture.h"

#include <gtest/gtest.h>

namespace {

// Gives each test an empty preference store and a freshly reset text table. TearDown goes in the
// reverse order, so Texts is reset while the store is still installed.
class TextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Prefs::Install(&store);
        Texts::ResetForTests();
    }
    void TearDown() override {
        Texts::ResetForTests();
        eng::Prefs::Install(nullptr);
    }
    eng::MemoryPrefStore store;
};

TEST_F(TextsTest, ShippedTableHasThePlayersWordsInBothLanguages) {
    // Only this test reads the real asset folder; the others that need rows pass them to Load as
    // text. The root must be set before Init, and the recorder must exist by then to catch what
    // loading logs.
    eng::Assets::SetRoot(SALTWAKE_TEST_ASSETS);
    LogRecorder log;
    Texts::Init();
    EXPECT_EQ(log.Count({"texts.tsv"}), 0) << "the shipped table has no bad row";
    struct Case {
        const char* id;
        const char* zh;
        const char* en;
    };
    // Compared exactly, spacing included: "Warning !" has a space before its mark and "The bag is
    // full!" has none.
    const Case cases[] = {
        {"item.2012.name", "棕榈籽", "Palm seed"}, // the item table writes "palm seed " with a space
        {"item.1001.name", "木板", "Plank"},
        {"info.warning", "警告", "Warning !"},
        {"info.delete_ask", "是否确实要删除此物品 ?", "Do you really want to delete this item ?"},
        {"info.split", "分裂", "Split"},
        {"info.build", "建造", "Build"},
        {"info.no", "否", "No"},
        {"warn.hungry", "我太饿了 !", "I'm too hungry !"},
        {"hint.bag_full", "库存满了！", "The bag is full!"},
        {"hint.death", "因为死亡，你失去了一些东西。", "Because of the death, you lost some things."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Texts::Get(c.id, Texts::lang::zh), c.zh) << c.id;
        EXPECT_EQ(Texts::Get(c.id, Texts::lang::en), c.en) << c.id;
    }
    // Format takes no language and uses the current one, which is still Chinese because nothing
    // has switched it since the reset.
    EXPECT_EQ(Texts::Format("hud.day", {"3"}), "3 天");
    EXPECT_EQ(Texts::Format("hud.xp_gain", {"5"}), "+ 5 经验值");
}

TEST_F(TextsTest, BadRowsAreLoggedAndSkippedAndMissingIdsShowThemselves) {
    LogRecorder log;
    const int taken = Texts::Load("\xEF\xBB\xBF# comment\r\n"
                                  "a.one\t一\tOne\r\n"
                                  "\n"
                                  "a.two\t二\n"          // line 4: no English
                                  "\t三\tThree\n"        // line 5: no id
                                  "a.one\t壹\tUno\n"     // line 6: a repeated id
                                  "a.four\t四\tFour\tx\n" // line 7: a fourth column
                                  "a.five\t{0} 与 {1}\t{0} and {1}, {0}");
    // Only "a.one" and "a.five" are taken.
    EXPECT_EQ(taken, 2);
    for (int line : {4, 5, 6, 7}) EXPECT_EQ(log.Count({"texts.tsv line " + std::to_string(line) + ":"}), 1) << line;
    EXPECT_EQ(Texts::Get("a.one"), "一"); // the first row stays
    EXPECT_EQ(Texts::Get("a.two"), "a.two");
    // Asked a second time on purpose: the count below then tells one message per id from one per
    // call.
    EXPECT_EQ(Texts::Get("a.two"), "a.two");
    EXPECT_EQ(log.Count({"text : a.two doesn't exist !"}), 1) << "logged once, shown every time";
    EXPECT_EQ(Texts::Format("a.five", {"A", "B"}), "A 与 B");
    // With false the choice is not stored; with true it is written under PREF_KEY.
    Texts::SetLanguage(Texts::lang::en, false);
    // A mark may repeat, and each language may use the marks a different number of times.
    EXPECT_EQ(Texts::Format("a.five", {"A", "B"}), "A and B, A");
    // The filled-in text is not scanned again. If it were, the "{1}" passed as a value would turn
    // into "B" and give "B and B, B".
    EXPECT_EQ(Texts::Format("a.five", {"{1}", "B"}), "{1} and B, {1}") << "values are not read as marks";
    // Items without rows show their id; without a description, nothing.
    EXPECT_EQ(Texts::ItemName(4242), "4242");
    EXPECT_EQ(Texts::ItemDesc(4242), "");
    // The name and the description were both asked for, yet together they log one line.
    EXPECT_EQ(log.Count({"item text : 4242 doesn't exist !"}), 1);
}

TEST_F(TextsTest, StartLanguageComesFromTheRunThenTheSettingThenChinese) {
    // An empty optional means that the run named no language, which leaves the choice to the
    // setting and then to the default.
    Texts::ApplyStartLanguage(std::nullopt);
    EXPECT_EQ(Texts::Language(), Texts::lang::zh);
    EXPECT_FALSE(eng::Prefs::HasKey(Texts::PREF_KEY)) << "the default is not written";

    eng::Prefs::SetString(Texts::PREF_KEY, "en");
    Texts::ApplyStartLanguage(std::nullopt);
    EXPECT_EQ(Texts::Language(), Texts::lang::en);

    // The run's choice wins over the stored "en" for this run only.
    Texts::ApplyStartLanguage(Texts::lang::zh);
    EXPECT_EQ(Texts::Language(), Texts::lang::zh);
    EXPECT_EQ(eng::Prefs::GetString(Texts::PREF_KEY), "en") << "a run's choice is not stored";

    LogRecorder log;
    eng::Prefs::SetString(Texts::PREF_KEY, "klingon");
    // Moves away from Chinese first. Otherwise the fallback to Chinese could not be told from a
    // call that changed nothing.
    Texts::SetLanguage(Texts::lang::en, false);
    Texts::ApplyStartLanguage(std::nullopt);
    EXPECT_EQ(Texts::Language(), Texts::lang::zh);
    EXPECT_EQ(log.Count({"klingon"}), 1);
    EXPECT_EQ(eng::Prefs::GetString(Texts::PREF_KEY), "klingon") << "left for the player to change";

    // Storing a choice replaces the unknown value that the start left alone.
    Texts::SetLanguage(Texts::lang::en, true);
    EXPECT_EQ(eng::Prefs::GetString(Texts::PREF_KEY), "en");
}

TEST_F(TextsTest, OpenLabelsFollowASwitchAtOnce) {
    // "hud.nothing" has no row here, so its label must show the id itself.
    Texts::Load("hud.day\t{0} 天\tDay {0}\nitem.1001.name\t木板\tPlank\nitem.1001.desc\t简单的木板。\tA simple plank.\n");
    eng::World world;
    eng::GameObject* a = world.CreateObject("Day");
    auto* dayLabel = a->AddComponent<eng::UILabel>();
    auto* day = a->AddComponent<UIText>();
    // UIText writes into the label on its own object and keeps the id and values, which is what
    // lets a later switch rebuild the text without a new Set.
    day->Set("hud.day", {"4"});
    eng::GameObject* b = world.CreateObject("Name");
    auto* nameLabel = b->AddComponent<eng::UILabel>();
    b->AddComponent<UIText>()->SetItemName(1001);
    eng::GameObject* c = world.CreateObject("Missing");
    auto* missingLabel = c->AddComponent<eng::UILabel>();
    c->AddComponent<UIText>()->Set("hud.nothing");
    EXPECT_EQ(dayLabel->textValue(), "4 天");
    EXPECT_EQ(nameLabel->textValue(), "木板");
    EXPECT_EQ(missingLabel->textValue(), "hud.nothing");

    int changes = 0;
    // The callback refers to the local `changes`, so the token is needed to remove it before this
    // function returns.
    const int token = Texts::OnChanged().Add([&] { ++changes; });
    Texts::SetLanguage(Texts::lang::en, false);
    EXPECT_EQ(dayLabel->textValue(), "Day 4");
    EXPECT_EQ(nameLabel->textValue(), "Plank");
    // New values keep the id and show at once in the current language.
    day->SetArgs({"5"});
    EXPECT_EQ(dayLabel->textValue(), "Day 5");
    Texts::SetLanguage(Texts::lang::en, false);
    EXPECT_EQ(changes, 1) << "setting the same language again is no switch";

    // A destroyed label no longer listens.
    world.Destroy(a);
    // Ends the frame so that the destroyed object is gone before the next switch. A listener left
    // behind would then write to a label that no longer exists.
    world.EndFrame();
    Texts::SetLanguage(Texts::lang::zh, false);
    EXPECT_EQ(nameLabel->textValue(), "木板");
    EXPECT_EQ(changes, 2);
    Texts::OnChanged().Remove(token);
}

} // namespace
