// Events, the message centre, singletons, the developer console and streaming assets.
#include "engine/core/assets.h"
#include "engine/core/console.h"
#include "engine/core/event.h"
#include "engine/core/msg_center.h"
#include "engine/core/s_singleton.h"
#include "engine/core/singleton.h"
#include "engine/core/singleton_auto_create.h"
#include "engine/core/singleton_dont_destroy.h"
#include "engine/core/world.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

using namespace eng;

// Tests each service on its own, without a common fixture: local handlers for events and messages,
// a private World for each singleton test, a table of lines for the console and a temporary folder
// for assets. MsgCenter and Assets are reached through static calls and keep state between tests,
// so the message test clears the centre first and the assets test puts the previous root back.
// LogCapture checks the messages that go with a refusal.
TEST(EventTest, EmptyInvokeAndRemovalDuringInvoke) {
    Event<int> ev;
    ev.Invoke(3);  // nothing happens
    std::vector<std::string> seen;
    // Declared before the first handler, which captures it by reference and reads the id only when
    // invoked, after the assignment further down.
    int second = 0;
    int first = ev.Add([&](int v) {
        seen.push_back("first" + std::to_string(v));
        ev.Remove(second);                                       // removes a later handler mid-call
        ev.Add([&](int) { seen.push_back("added"); });           // joins from the next call
    });
    second = ev.Add([&](int) { seen.push_back("second"); });
    ev.Invoke(1);
    // A handler removed during the call is skipped even though its turn had not come, and one
    // added during the call waits for the next.
    EXPECT_EQ(seen, (std::vector<std::string>{"first1"}));
    // Without this the next Invoke would run first again and add yet another handler.
    ev.Remove(first);
    seen.clear();
    ev.Invoke(2);
    // One entry, because first ran once and so added one handler.
    EXPECT_EQ(seen, (std::vector<std::string>{"added"}));
    ev.Clear();
    EXPECT_TRUE(ev.Empty());
}

TEST(MsgCenterTest, DefaultArgumentAndRemove) {
    MsgCenter::Clear();
    std::vector<int> got;
    int token = MsgCenter::AddListener("ShowAdd", [&](int v) { got.push_back(v); });
    // Sent without a value, the listener receives 1, the first entry expected below.
    MsgCenter::SendMsg("ShowAdd");
    MsgCenter::SendMsg("ShowAdd", 7);
    // A message without listeners is simply dropped.
    MsgCenter::SendMsg("Nobody", 9);
    MsgCenter::RemoveListener("ShowAdd", token);
    MsgCenter::SendMsg("ShowAdd", 8);
    EXPECT_EQ(got, (std::vector<int>{1, 7}));
}

// Each class passes itself to its base template, which gives it an Instance of its own type,
// separate from the other classes here.
class Manager : public SSingleton<Manager> {};
class Sounds : public SingletonDontDestroy<Sounds> {
public:
    void Init() override { ++inits; }
    int inits = 0;
};
class Auto : public SingletonAutoCreate<Auto> {};
class Plain : public Singleton<Plain> {
public:
    void InitOnAwake() override { awoken = true; }
    bool awoken = false;
};

TEST(SingletonTest, SceneSingletonDuplicateDestroysItsObject) {
    World world;
    LogCapture log;
    Manager* first = world.CreateObject("GameManager")->AddComponent<Manager>();
    GameObject* dupHost = world.CreateObject("GameManager2");
    dupHost->AddComponent<Manager>();
    // The second component is found out inside AddComponent, with no Step needed.
    EXPECT_TRUE(log.Contains("An instance has already created : GameManager2 . Destroy this one !"));
    // The whole host object is marked for destruction, not just the extra component, so anything
    // else on that object goes too.
    EXPECT_TRUE(dupHost->destroyed());
    EXPECT_EQ(Manager::Instance(), first);
    world.Destroy(&first->gameObject());
    world.Step(0.1f);
    // Once its holder is gone, Instance reads null instead of pointing at a destroyed component.
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST(SingletonTest, ProgramSingletonSurvivesScenesAndInitsOnce) {
    World world;
    LogCapture log;
    Sounds* s = world.CreateObject("SoundManager")->AddComponent<Sounds>();
    EXPECT_EQ(s->inits, 1);
    // Adding the component is enough to move its object to the persistent scene. No separate
    // DontDestroyOnLoad call is made.
    EXPECT_EQ(s->gameObject().sceneId(), SceneManager::kPersistentScene);
    GameObject* dup = world.CreateObject("SoundManager");
    dup->AddComponent<Sounds>();
    EXPECT_TRUE(log.Contains("SoundManageralready created, destroy this new one!"));
    EXPECT_TRUE(dup->destroyed());
    EXPECT_EQ(Sounds::Instance(), s);
}

TEST(SingletonTest, AutoCreateMakesItsHostAndPlainCallsInitOnAwake) {
    World world;
    // Nothing has created an Auto yet, so this first read builds the host and the component. The
    // second read has to return the same one.
    Auto* a = Auto::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject().name(), "_AutoCreate");
    EXPECT_EQ(Auto::Instance(), a);
    Plain* p = world.CreateObject("p")->AddComponent<Plain>();
    // No Step has run, so InitOnAwake was called from within AddComponent.
    EXPECT_TRUE(p->awoken);
    EXPECT_EQ(Plain::Instance(), p);
}

TEST(ConsoleTest, BadArgumentsFailWithUsageAndChangeNothing) {
    int total = 0;
    Console::Register("test-add", "test-add N [WORDS...]", "adds N", "i?r", [&](const ConsoleArgs& a) {
        // Arguments are checked before the handler runs. A bad line therefore never reaches this
        // addition, which the total at the end confirms.
        total += a.Int(0);
        return ConsoleResult::Ok(std::to_string(total) + (a.size() > 1 ? " " + a.Rest(1) : ""));
    });
    struct Case {
        const char* line;
        bool ok;
        const char* output;
    };
    // The rows depend on their order, since the total carries over: 2, then 2 + 3 = 5. In the
    // second row the quotes group two words into one argument and are gone from the output.
    const Case cases[] = {
        {"test-add 2", true, "2"},
        {"test-add 3 \"two words\" more", true, "5 two words more"},
        {"test-add x", false, "argument 1 \"x\" is not a whole number; usage: test-add N [WORDS...]"},
        {"test-add", false, "usage: test-add N [WORDS...]"},
        {"test-add 2.5", false, "argument 1 \"2.5\" is not a whole number; usage: test-add N [WORDS...]"},
        {"no-such-command", false, "unknown command: no-such-command (try help)"},
        {"test-add \"open", false, "unclosed quote"},
    };
    for (const Case& c : cases) {
        ConsoleResult r = Console::Execute(c.line);
        EXPECT_EQ(r.ok, c.ok) << c.line;
        EXPECT_EQ(r.output, c.output) << c.line;
    }
    EXPECT_EQ(total, 5);
    ConsoleResult help = Console::Execute("help");
    EXPECT_TRUE(help.ok);
    // The help entry is the usage, two spaces and the description.
    EXPECT_NE(help.output.find("test-add N [WORDS...]  adds N"), std::string::npos);
}

TEST(AssetsTest, ReadsInsideTheRootAndRefusesEscapes) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("saltwake-assets-" + std::to_string(::getpid()));
    fs::create_directories(root / "CSV");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(root / "CSV" / "item.csv") << "1,plank\r\n";
    // This file really exists beside the root, so an empty result for it below means the path was
    // refused, not that nothing was found.
    std::ofstream(root.parent_path() / "secret.txt") << "no";
    std::string previous = Assets::Root();
    Assets::SetRoot(root.string());
    // A leading slash means the assets root, not the file system's, and the line ending comes back
    // unchanged.
    EXPECT_EQ(Assets::ReadText("/CSV/item.csv"), std::optional<std::string>("1,plank\r\n"));
    EXPECT_EQ(Assets::ReadText("CSV/item.csv"), std::optional<std::string>("1,plank\r\n"));
    LogCapture log;
    // The second path goes down one folder and up two, so looking only at how a path begins would
    // not catch it.
    for (const char* bad : {"../secret.txt", "CSV/../../secret.txt", "//etc/passwd", ""}) {
        EXPECT_FALSE(Assets::ReadText(bad).has_value()) << bad;
    }
    EXPECT_TRUE(log.Contains("leaves the assets folder"));
    EXPECT_FALSE(Assets::ReadText("CSV/missing.csv").has_value());
    // A missing file is logged with its full path, root included.
    EXPECT_TRUE(log.Contains((root / "CSV" / "missing.csv").string()));
    Assets::SetRoot(previous);
    fs::remove_all(root);
}

} // namespace
