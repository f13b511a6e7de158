// The raft scene's cameras in the real binary, headless: behind the start screen the
// camera circles the world origin looking at it, a fixed angle a frame; both cameras
// widen or narrow their field of view with the screen's shape; entering play takes the
// start camera away.
#include "support/game_folder.h"
#include "support/run_process.h"
#include "support/state_dump.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using state_dump::FindObject;

glm::vec3 Vec(const nlohmann::json& a) { return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>()}; }

// Heading about +y in degrees: 0 along +z, 90 along +x (a positive turn turns right).
double Heading(glm::vec3 p) { return glm::degrees(std::atan2(p.x, p.z)); }

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    ProcessResult Run(const std::string& script, std::vector<std::string> extra = {}) {
        return dir.Run("script", script, extra);
    }
    GameFolder dir{"saltwake-camera"};
};

TEST_F(CameraTest, TheStartCameraCirclesTheOriginLookingAtItUntilPlayBegins) {
    ProcessResult r = Run("wait-frames 5\n" + dir.DumpLine("a") +
                          "wait-frames 120\n" + dir.DumpLine("b") +
                          "console guide-done\n"
                          "console continue\n"
                          "wait-frames 2\n" + dir.DumpLine("play") +
                          "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json a = dir.Dump("a"), b = dir.Dump("b");
    const nlohmann::json* camA = FindObject(a["objects"], "StartCamera");
    const nlohmann::json* camB = FindObject(b["objects"], "StartCamera");
    ASSERT_TRUE(camA && camB);
    ASSERT_TRUE((*camB).contains("camera"));
    EXPECT_TRUE((*camB)["camera"]["enabled"].get<bool>());
    const glm::vec3 pa = Vec((*camA)["position"]), pb = Vec((*camB)["position"]);
    // Same height and distance from the vertical through the origin, 120 frames of 0.1 degrees further right.
    EXPECT_NEAR(pa.y, pb.y, 1e-3);
    EXPECT_NEAR(glm::length(glm::vec2(pa.x, pa.z)), glm::length(glm::vec2(pb.x, pb.z)), 1e-2);
    EXPECT_GT(glm::length(glm::vec2(pb.x, pb.z)), 5.0f);
    double turned = Heading(pb) - Heading(pa);
    if (turned < -180) turned += 360;
    EXPECT_NEAR(turned, 12.0, 0.15);
    // Always facing the origin.
    for (const nlohmann::json* cam : {camA, camB}) {
        const glm::vec3 p = Vec((*cam)["position"]);
        const glm::vec3 f = Vec((*cam)["camera"]["forward"]);
        EXPECT_GT(glm::dot(glm::normalize(f), glm::normalize(-p)), 0.9999f);
    }

    const nlohmann::json play = dir.Dump("play");
    EXPECT_EQ(FindObject(play["objects"], "StartCamera"), nullptr);
    const nlohmann::json* main = FindObject(play["objects"], "Main Camera");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE((*main)["camera"]["enabled"].get<bool>());
}

TEST_F(CameraTest, FieldOfViewFollowsTheScreensShape) {
    struct Case {
        const char* window;
        double zoom; // (5 / 3) / (width / height)
    };
    const Case cases[] = {{"800x480", 1.0}, {"1024x768", 1.25}, {"1280x720", 0.9375}, {"2400x1080", 0.75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ProcessResult r = Run("wait-frames 2\n" + dir.DumpLine("start") +
                              "console guide-done\n"
                              "console continue\n"
                              "wait-frames 2\n" + dir.DumpLine("play") +
                              "quit\n",
                              {"--window", c.window});
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const nlohmann::json start = dir.Dump("start"), play = dir.Dump("play");
        const nlohmann::json* startCam = FindObject(start["objects"], "StartCamera");
        const nlohmann::json* main = FindObject(play["objects"], "Main Camera");
        ASSERT_TRUE(startCam && main);
        EXPECT_NEAR((*startCam)["camera"]["fieldOfView"].get<double>(), 50.0 * c.zoom, 1e-3);
        EXPECT_NEAR((*main)["camera"]["fieldOfView"].get<double>(), 60.0 * c.zoom, 1e-3);
    }
}

} // namespace
