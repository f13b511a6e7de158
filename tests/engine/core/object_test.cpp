// Objects, transforms, component call-backs and deferred destruction.
#include "engine/core/go_tools.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "support/log_capture.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace eng;

// Drives a World through its public calls and checks the outcome in two ways: by reading objects
// back, and by comparing the strings that Recorder components append when the engine calls them.
// gCalls joins the two sides. The fixture points it at its own vector for the length of one test,
// so a Recorder needs no reference to the fixture. Adding a component already records its awake,
// so tests interested in later calls clear the vector first.
std::vector<std::string>* gCalls = nullptr;

// Turns each engine call-back into one "id:what" entry. The id tells several recorders apart, and
// the position in the vector gives the order across all of them.
class Recorder : public Component {
public:
    explicit Recorder(std::string id) : mId(std::move(id)) {}
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }
    void OnTriggerEnter(GameObject& o) override { Note("enter:" + o.name()); }
    void OnTriggerExit(GameObject& o) override { Note("exit:" + o.name()); }
    void OnApplicationPause(bool p) override { Note(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

private:
    // TearDown clears gCalls before the fixture's World member is destroyed, so a call-back made
    // during that destruction must find null here and record nothing.
    void Note(const std::string& what) {
        if (gCalls) gCalls->push_back(mId + ":" + what);
    }
    std::string mId;
};

class ObjectTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls = &calls; }
    void TearDown() override { gCalls = nullptr; }
    std::vector<std::string> calls;
    // Declared after calls, so it is destroyed first and the vector outlives every object in the
    // world.
    World world;
};

// Compares by distance because rotations leave rounding errors: the cosine of a quarter turn in
// floats is close to zero, not exactly zero.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-4f; }

TEST_F(ObjectTest, WorldTransformFollowsParentAndCacheInvalidates) {
    GameObject* parent = world.CreateObject("parent");
    GameObject* child = world.CreateObject("child", parent);
    child->transform().SetLocalPosition({1, 0, 0});
    parent->transform().SetLocalPosition({10, 0, 0});
    // The child's own offset was set before the parent moved, so the sum 10 + 1 = 11 shows that
    // the later parent change is picked up. Each read that follows would return an old value if a
    // parent change did not invalidate the cached one.
    EXPECT_TRUE(Near(child->transform().position(), {11, 0, 0}));

    // Rotating the parent a quarter turn about y moves the child's +x offset to -z.
    parent->transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    EXPECT_TRUE(Near(child->transform().position(), {10, 0, -1}));
    parent->transform().SetLocalScale({2, 2, 2});
    // Scale applies to the child's offset before rotation and translation: {1, 0, 0} doubles to
    // {2, 0, 0}, turns to {0, 0, -2}, then moves by 10 along x.
    EXPECT_TRUE(Near(child->transform().position(), {10, 0, -2}));

    // Setting a world position under a transformed parent lands exactly there.
    child->transform().SetPosition({3, 4, 5});
    EXPECT_TRUE(Near(child->transform().position(), {3, 4, 5}));

    // Re-parenting keeps the world position by default and not when asked.
    GameObject* other = world.CreateObject("other");
    other->transform().SetLocalPosition({-5, 0, 0});
    // Keeping the world position means rewriting the local one: under a parent at -5 the child's
    // local position has to become {8, 4, 5}.
    child->transform().SetParent(&other->transform());
    EXPECT_TRUE(Near(child->transform().position(), {3, 4, 5}));
    // With false the world position may change, so only the links are checked: the new parent is
    // set and the old one no longer counts the child.
    child->transform().SetParent(&parent->transform(), false);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(other->transform().childCount(), 0);
}

TEST_F(ObjectTest, ParentCannotBecomeItsOwnDescendant) {
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b", a);
    // Accepting this would close a loop, a under b under a, with no root above either. The call
    // has to leave both links as they were.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
}

TEST_F(ObjectTest, CallbackOrderAcrossFrames) {
    GameObject* g = world.CreateObject("g");
    g->AddComponent<Recorder>("r");
    // Awake runs inside AddComponent, before any Step.
    EXPECT_EQ(calls, (std::vector<std::string>{"r:awake"}));
    world.Step(0.1f);
    world.Step(0.1f);
    // Start comes once, in the first step and ahead of that step's update. Late follows update in
    // both steps.
    EXPECT_EQ(calls, (std::vector<std::string>{"r:awake", "r:start", "r:update", "r:late", "r:update", "r:late"}));
}

TEST_F(ObjectTest, InactiveObjectsNeitherStartNorUpdateUntilActive) {
    GameObject* parent = world.CreateObject("p");
    GameObject* child = world.CreateObject("c", parent);
    child->AddComponent<Recorder>("c");
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // Deactivating the parent leaves the child's own flag alone. Only the combined state in the
    // hierarchy turns false, so reactivating the parent is enough to bring the child back.
    EXPECT_TRUE(child->activeSelf());
    world.Step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"c:awake"}));
    parent->SetActive(true);
    world.Step(0.1f);
    // Start was held back rather than lost: it runs in the first step in which the object is
    // active, before its first update.
    EXPECT_EQ(calls, (std::vector<std::string>{"c:awake", "c:start", "c:update", "c:late"}));
}

TEST_F(ObjectTest, DestructionIsDeferredAndWeakRefsReadNone) {
    GameObject* parent = world.CreateObject("p");
    GameObject* child = world.CreateObject("c", parent);
    auto* rec = child->AddComponent<Recorder>("c");
    WeakRef<GameObject> parentRef(parent), childRef(child);
    WeakRef<Component> compRef(rec);
    world.Step(0.1f);
    // Drops the awake, start, update and late entries, so that the comparison below sees only what
    // destruction causes.
    calls.clear();

    world.Destroy(parent);
    EXPECT_TRUE(parentRef);              // still there until the end of the frame
    EXPECT_TRUE(childRef->destroyed());  // children go with their parent
    world.Step(0.1f);                    // the dying component is not updated
    // A single entry shows both that OnDestroy ran once and that no update or late call came
    // between Destroy and the end of the step.
    EXPECT_EQ(calls, (std::vector<std::string>{"c:destroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(ObjectTest, DestroyingOneComponentKeepsTheObject) {
    GameObject* g = world.CreateObject("g");
    auto* a = g->AddComponent<Recorder>("a");
    g->AddComponent<Recorder>("b");
    world.Destroy(a);
    world.Step(0.1f);
    EXPECT_EQ(g->GetComponents<Recorder>().size(), 1u);
    // Searches instead of comparing the whole vector, because b's entries from the same step are
    // mixed in.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "a:destroy"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "b:update"), calls.end());
}

TEST_F(ObjectTest, TriggerPauseAndQuitReachEnabledComponents) {
    GameObject* g = world.CreateObject("g");
    GameObject* other = world.CreateObject("shark");
    auto* off = g->AddComponent<Recorder>("off");
    g->AddComponent<Recorder>("on");
    off->SetEnabled(false);
    calls.clear();
    g->SendTriggerEnter(*other);
    g->SendTriggerExit(*other);
    // Trigger calls skip the disabled component.
    EXPECT_EQ(calls, (std::vector<std::string>{"on:enter:shark", "on:exit:shark"}));
    calls.clear();
    world.BroadcastPause(true);
    world.BroadcastQuit();
    // Pause and quit reach the disabled component too, in the order the components were added.
    EXPECT_EQ(calls, (std::vector<std::string>{"off:pause", "on:pause", "off:quit", "on:quit"}));
}

TEST_F(ObjectTest, LayerOutsideRangeIsRefused) {
    GameObject* g = world.CreateObject("g");
    // A valid value goes in first, so the check below can tell a refused change from a reset to
    // some default.
    g->SetLayer(11);
    LogCapture log;
    // The two values lie just outside either end of the range, 0 to 31.
    g->SetLayer(32);
    g->SetLayer(-1);
    EXPECT_EQ(g->layer(), 11);
    EXPECT_TRUE(log.Contains("outside 0..31"));
}

TEST_F(ObjectTest, FindByPathAndTagSkipInactive) {
    GameObject* ui = world.CreateObject("UI");
    GameObject* bag = world.CreateObject("Bag", ui);
    bag->SetTag("Stct_Open");
    EXPECT_EQ(world.Find("UI/Bag"), bag);
    EXPECT_EQ(world.FindWithTag("Stct_Open"), bag);
    bag->SetActive(false);
    // World lookups by path and by tag both pass over an inactive object, so callers must be ready
    // for null even though the object exists.
    EXPECT_EQ(world.Find("UI/Bag"), nullptr);
    EXPECT_EQ(world.FindWithTag("Stct_Open"), nullptr);
    EXPECT_EQ(ui->transform().Find("Bag"), &bag->transform()); // transforms find inactive ones
}

TEST_F(ObjectTest, AddChildCopiesTemplateWithUnitScaleAndParentLayer) {
    // The scale of 3 and layer of 2 differ on purpose from what the copy should have, so the
    // checks fail unless AddChild overwrites both. The lid shows that children are copied as well.
    Templates::Register("test/Crate", [](World& w) {
        GameObject* g = w.CreateObject("Crate");
        g->transform().SetLocalScale({3, 3, 3});
        g->SetLayer(2);
        w.CreateObject("Lid", g);
        return g;
    });
    GameObject* parent = world.CreateObject("raft");
    parent->SetLayer(12);
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* copy = GOTools::AddChild(parent, "test/Crate", {1, 0, 0});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(copy->layer(), 12);
    // The position given to AddChild is local: 1 unit under a parent scaled by 2 is 2 units in the
    // world.
    EXPECT_TRUE(Near(copy->transform().position(), {2, 0, 0}));
    EXPECT_NE(copy->transform().Find("Lid"), nullptr);

    LogCapture log;
    EXPECT_EQ(GOTools::AddChild(parent, "test/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Prefab dosen't exist !"));

    GOTools::SetGOVisible(copy, false);
    // Hiding sets the scale to zero and leaves the active flag alone, which is why the object
    // keeps running.
    EXPECT_EQ(copy->transform().localScale(), glm::vec3(0.0f));
    EXPECT_TRUE(copy->activeInHierarchy()); // hidden, still running
    // The null return lets a caller clear its pointer in the same statement. The child count is
    // read without a Step in between, so detaching cannot wait for the deferred destruction.
    EXPECT_EQ(GOTools::Destroy(copy), nullptr);
    EXPECT_EQ(parent->transform().childCount(), 0); // detached at once
}

} // namespace
