// The use action on a production structure opens its production screen, on a crop plot
// the crop screen, in the raft scene as the game builds it.
#include "engine/core/console.h"
#include "game/core/ids/sid.h"
#include "game/raft/build/build_mode.h"
#include "tests/game/ocean/raft_play_fixture.h"

#include <glm/gtc/quaternion.hpp>

#include <string>

namespace {

class UseStctTest : public RaftPlayTest {
protected:
    static void Run(const std::string& line) {
        const eng::ConsoleResult r = eng::Console::Execute(line);
        ASSERT_TRUE(r.ok) << line << ": " << r.output;
    }
    // Looks at the structure standing at (x, z) from 1 unit to its -z side and uses it.
    void UseAt(float x, float z) {
        cam->transform().SetPosition({x, 0.8f, z - 1.0f});
        cam->transform().SetRotation(glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0)));
        eng::Physics::Step();
        BuildMode* bm = BuildMode::Instance();
        ASSERT_NE(bm, nullptr);
        bm->OpenStct();
        ASSERT_NE(bm->HitTrans(), nullptr) << "nothing usable in view at " << x << ", " << z << "\n"
                                           << eng::Console::Execute("raft").output << " hints " << hub.hints().size();
        bm->UseStct();
    }
};

TEST_F(UseStctTest, APurifierOpensTheProductionScreenAndAPlotTheCropScreen) {
    for (const char* give : {"give 1001 60", "give 1010 60", "give 4002 1", "give 4009 1"}) Run(give);
    Run("build 6 4.5 0.5");
    Run("build 6 6.5 0.5");
    Run("build " + std::to_string(Sid::WATER_PURIFIER) + " 4.5 0.5");
    Run("build " + std::to_string(Sid::SIMPLE_CROPPLOT) + " 6.5 0.5");
    Frame();
    UseAt(4.0f, 0.0f); // where the purifier stands on its tile
    EXPECT_TRUE(hub.IsOpen("production"));
    EXPECT_FALSE(hub.IsOpen("plantation"));
    UseAt(6.0f, 0.0f);
    EXPECT_TRUE(hub.IsOpen("plantation"));
}

} // namespace
