// The navigation mesh cache: built once, read back while the geometry holds, rebuilt when it
// changes, and a damaged or foreign file is logged and replaced, never trusted.
#include "engine/nav/nav_mesh_cache.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

using eng::NavMeshCache;

// Load always passes the same folder and name along with the fixture's current geo and settings. A
// test therefore changes one of those members, or the bytes at file(), between two loads, and
// reads from Result::from whether the mesh was built or read.
class NavCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests running side by side out of each other's
        // folders. Clearing the folder first removes what an interrupted run may have left, which
        // could otherwise turn an expected build into a cache hit.
        dir = fs::temp_directory_path() / ("saltwake-nav-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Ten by ten unit quads cover -5 to 5 on both axes. The two triangles of a quad share a
        // diagonal and are both wound to face up.
        for (float x = -5; x < 5; ++x)
            for (float z = -5; z < 5; ++z) {
                geo.AddTriangle({x, 0, z}, {x, 0, z + 1}, {x + 1, 0, z + 1});
                geo.AddTriangle({x, 0, z}, {x + 1, 0, z + 1}, {x + 1, 0, z});
            }
    }
    void TearDown() override { fs::remove_all(dir); }
    NavMeshCache::Result Load() { return NavMeshCache::LoadOrBuild(dir.string(), "Island_01", geo, settings); }
    std::string file() const { return NavMeshCache::PathFor(dir.string(), "Island_01"); }

    fs::path dir;
    eng::NavGeometry geo;
    eng::NavSettings settings;
};

TEST_F(NavCacheTest, BuiltOnceThenReadWhileTheGeometryHolds) {
    auto first = Load();
    ASSERT_TRUE(first.mesh);
    EXPECT_EQ(first.from, NavMeshCache::source::built);
    EXPECT_TRUE(fs::exists(file()));
    EXPECT_FALSE(fs::exists(file() + ".tmp"));
    auto second = Load();
    ASSERT_TRUE(second.mesh);
    EXPECT_EQ(second.from, NavMeshCache::source::cache);
    EXPECT_EQ(second.mesh->data(), first.mesh->data());
    // Another name is another file.
    EXPECT_EQ(NavMeshCache::LoadOrBuild(dir.string(), "Island_03", geo, settings).from, NavMeshCache::source::built);
}

// The cache file keeps its name throughout, so a stale mesh can be noticed only through what went
// into it. Hash takes the settings as well as the geometry, and the test changes first one, then
// the other.
TEST_F(NavCacheTest, ChangedGeometryOrSettingsRebuild) {
    ASSERT_EQ(Load().from, NavMeshCache::source::built);
    const std::uint64_t before = geo.Hash(settings);
    geo.AddObstacleBox({0, 1, 0}, {1, 1, 1});
    EXPECT_NE(geo.Hash(settings), before);
    auto changed = Load();
    EXPECT_EQ(changed.from, NavMeshCache::source::built);
    ASSERT_TRUE(changed.mesh);
    // The box covers -1 to 1 in x and z, and the search reaches just 0.1 to each side of its
    // centre. Finding nothing proves the box is in the new mesh; the old flat one had ground
    // there.
    EXPECT_FALSE(changed.mesh->NearestPoint({0, 0, 0}, {0.1f, 0.5f, 0.1f}));
    // The rebuild also replaced the file, so the same geometry is now a cache hit.
    EXPECT_EQ(Load().from, NavMeshCache::source::cache);
    settings.agentRadius = 0.8f;
    EXPECT_EQ(Load().from, NavMeshCache::source::built);
}

TEST_F(NavCacheTest, DamagedFilesAreLoggedAndRebuilt) {
    struct Damage {
        const char* name;
        std::function<void(std::string&)> apply;
    };
    // The flipped bytes and the newer format leave the file's length as it was, so a length check
    // alone cannot find them. Offsets 8 and 24 must follow the header's layout: if its fields
    // move, these cases no longer damage what they name.
    const std::vector<Damage> damages = {
        {"empty", [](std::string& b) { b.clear(); }},
        {"cut in its header", [](std::string& b) { b.resize(10); }},
        {"cut in its mesh", [](std::string& b) { b.resize(b.size() / 2); }},
        {"a byte flipped in the mesh", [](std::string& b) { b[b.size() - 7] ^= 0x40; }},
        {"a byte flipped in the header's size", [](std::string& b) { b[24] ^= 0x01; }},
        {"padded", [](std::string& b) { b += "tail"; }},
        {"another file", [](std::string& b) { b = "PK\x03\x04 not a mesh at all, but long enough to be read"; }},
        {"a newer format", [](std::string& b) { b[8] = 9; }},
    };
    auto good = Load();
    ASSERT_TRUE(good.mesh);
    // Each round damages a good file, because the load at the end of the round before has shown
    // that the rebuild replaced the bad one.
    for (const Damage& d : damages) {
        std::string bytes;
        {
            std::ifstream in(file(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        d.apply(bytes);
        {
            // The inner scope closes the stream, so the bytes are on file before Load opens it.
            std::ofstream out(file(), std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        // A fresh capture for each round keeps an earlier round's message from satisfying the
        // check.
        LogCapture log;
        auto r = Load();
        EXPECT_EQ(r.from, NavMeshCache::source::built) << d.name;
        ASSERT_TRUE(r.mesh) << d.name;
        EXPECT_EQ(r.mesh->data(), good.mesh->data()) << d.name;
        EXPECT_TRUE(log.Contains("is damaged")) << d.name;
        // Replaced by a good one.
        EXPECT_EQ(Load().from, NavMeshCache::source::cache) << d.name;
    }
}

TEST_F(NavCacheTest, AFolderThatCannotBeWrittenOnlyLosesTheCache) {
    // A file where the cache folder should be.
    std::ofstream(dir / "nav") << "in the way";
    LogCapture log;
    // A plain file in the path stops the folder from being created whatever rights the user has,
    // so the test also works for an administrator.
    auto r = Load();
    ASSERT_TRUE(r.mesh);
    EXPECT_EQ(r.from, NavMeshCache::source::built);
    EXPECT_TRUE(log.Contains("cannot keep"));
    // No folder at all: built, nothing written.
    auto bare = NavMeshCache::LoadOrBuild("", "Island_01", geo, settings);
    EXPECT_EQ(bare.from, NavMeshCache::source::built);
    // Nothing walkable: failed, logged, and nothing cached.
    eng::NavGeometry none;
    LogCapture log2;
    auto f = NavMeshCache::LoadOrBuild(dir.string(), "Nothing", none, settings);
    // A failed result carries no mesh, so callers must test the pointer before using it.
    EXPECT_FALSE(f.mesh);
    EXPECT_EQ(f.from, NavMeshCache::source::failed);
    EXPECT_TRUE(log2.Contains("builds no mesh"));
}

} // namespace
