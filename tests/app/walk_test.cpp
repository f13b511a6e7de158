// The real binary, headless: the castaway walks off the starting boat with the forward
// key held, is still unhurt six seconds into the sea, and drowns from the tenth second on;
// the dumped state has it in the sea with less health.
#include "support/game_folder.h"
#include "support/run_process.h"
#include "support/state_dump.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

namespace {

using state_dump::Load;
using state_dump::PrefNumber;

std::optional<glm::vec3> SavedPos(const nlohmann::json& dump) {
    const auto& p = dump["prefs"];
    if (!p.contains("playerPos")) return std::nullopt;
    std::stringstream ss(p["playerPos"]["value"].get<std::string>());
    glm::vec3 v;
    char comma = 0;
    if (!(ss >> v.x >> comma >> v.y >> comma >> v.z)) return std::nullopt;
    return v;
}

const nlohmann::json* Root(const nlohmann::json& dump, const std::string& name) {
    for (const auto& o : dump["objects"])
        if (o["name"] == name) return &o;
    return nullptr;
}

TEST(WalkTest, WalkingOffTheRaftDrownsAfterTenSecondsInTheSea) {
    const GameFolder dir("saltwake-walk");
    ASSERT_FALSE(dir.empty());
    ProcessResult r = dir.Run("walk",
                              "# off the front of the boat and into the sea\n"
                              "wait 3\n" + dir.DumpLine("aboard") +
                              "key w down\n"
                              "wait 7.5\n" + dir.DumpLine("swimming") +
                              "wait 17\n"
                              "key w up\n" + dir.DumpLine("drowned") +
                              "quit\n",
                              {"--exec", "guide-done", "--exec", "continue"});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    nlohmann::json aboard = dir.Dump("aboard");
    ASSERT_EQ(aboard["scene"], "Start");
    ASSERT_NE(Root(aboard, "RaftControlsHud"), nullptr) << "the raft scene lost its castaway controls";
    const double hp0 = PrefNumber(aboard, "hp", 100);
    ASSERT_GT(hp0, 0);
    const auto p0 = SavedPos(aboard);
    ASSERT_TRUE(p0);
    EXPECT_NEAR(p0->y, 0.7, 0.1); // standing on the planks
    EXPECT_LT(p0->z, 3.5);

    // About six seconds in the sea (the edge is under two seconds away): no harm yet.
    nlohmann::json swimming = dir.Dump("swimming");
    const auto p1 = SavedPos(swimming);
    ASSERT_TRUE(p1);
    EXPECT_LT(p1->y, -0.2);
    EXPECT_GT(p1->z, 3.5);
    EXPECT_EQ(PrefNumber(swimming, "hp", 100), hp0);
    // Drowning shows on the screen too, not by its sound alone; aboard it does not.
    EXPECT_FALSE(aboard["hub"]["drowningCue"].get<bool>());
    EXPECT_TRUE(swimming["hub"]["drowningCue"].get<bool>());

    // Twenty-odd seconds in: drowning since the tenth, a quarter point a tick.
    nlohmann::json drowned = dir.Dump("drowned");
    const auto p2 = SavedPos(drowned);
    ASSERT_TRUE(p2);
    EXPECT_LT(p2->y, -0.2);
    EXPECT_GT(p2->z, p1->z + 10.0); // still swimming out, one unit a second
    EXPECT_LE(p2->z, 40.0);
    const double lost = hp0 - PrefNumber(drowned, "hp", 100);
    EXPECT_GE(lost, 0.25 * 10);
    EXPECT_LE(lost, 0.25 * 16);
}

} // namespace
