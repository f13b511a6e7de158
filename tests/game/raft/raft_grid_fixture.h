// Shared set-up for the raft grid tests: a fresh boat-only grid, tile helpers and a log catcher.
#pragma once

#include "engine/core/log.h"
#include "game/core/ids/sid.h"
#include "game/raft/grid_math.h"
#include "game/raft/grid_store.h"
#include "game/raft/wall_store.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace raft_test {

inline const glm::vec3 kForward = GridMath::Forward();
inline const glm::vec3 kBack = GridMath::Back();
inline const glm::vec3 kRight = GridMath::Right();
inline const glm::vec3 kLeft = GridMath::Left();

// World centre of the floor tile whose first cell is (y, z) on `layer`.
inline glm::vec3 TileAt(int y, int z, int layer = 0) {
    return {static_cast<float>(y - 32) + 0.5f, 2.5f * static_cast<float>(layer), static_cast<float>(z - 32) + 0.5f};
}

// Collects the warnings logged while it lives.
class LogCatcher {
public:
    LogCatcher() {
        mId = eng::Log::AddListener([this](eng::Log::level lvl, const std::string& text) {
            if (lvl != eng::Log::level::info) lines.push_back(text);
        });
    }
    ~LogCatcher() { eng::Log::RemoveListener(mId); }
    LogCatcher(const LogCatcher&) = delete;
    LogCatcher& operator=(const LogCatcher&) = delete;

    std::vector<std::string> lines;

private:
    int mId = 0;
};

class RaftGridTest : public ::testing::Test {
protected:
    void SetUp() override { GridStore::Reload(); }
    void TearDown() override { GridStore::Reload(); }

    // Registers a floor tile by its first cell; the rules are not asked.
    static void Floor(int y, int z, int layer = 0) {
        ASSERT_TRUE(GridStore::RegistStct(Sid::BASE, TileAt(y, z, layer), kForward, true)) << y << "," << z;
    }
    static void Put(int sid, const glm::vec3& pos, const glm::vec3& dir = kForward) {
        ASSERT_TRUE(GridStore::RegistStct(sid, pos, dir, true)) << sid;
    }
    // Every cell of the grid holding v.
    static int CountCells(std::uint8_t v) {
        int n = 0;
        for (int x = 0; x < GridStore::LEVELS; ++x)
            for (int y = 0; y < GridStore::LINES; ++y)
                for (int z = 0; z < GridStore::LINES; ++z) n += GridStore::GetSid(x, y, z) == v ? 1 : 0;
        return n;
    }
};

// Exact comparison of positions (every value here is a sum of halves), printing both.
inline ::testing::AssertionResult SamePos(const glm::vec3& a, const glm::vec3& b) {
    if (a.x == b.x && a.y == b.y && a.z == b.z) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") != (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

} // namespace raft_test

// Lets gtest print coordinates in failure messages.
inline void PrintTo(const CoOrds& co, std::ostream* os) { *os << co.ToString(); }
