// The raft's floor plan: structure codes per cell, snapping, placement rules and raft queries.
#pragma once

#include "game/core/ids/sid.h"
#include "game/raft/co_ords.h"
#include "game/raft/grid_math.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace eng {
class GameObject;
}

// Static store, main thread only. The grid is rebuilt on every raft-scene start: Init
// resets it to the starting boat and the saved structures are registered again; the
// island scenes leave it alone. Cells outside the grid read as empty and are never written.
class GridStore {
public:
    static constexpr int LEVELS = 16;
    static constexpr int LINES = 64;
    static constexpr int CELLS = LEVELS * LINES * LINES; // 65,536 bytes, [x][y][z]

    // Sentinels the searches return: nothing placeable found / no suggestion.
    static constexpr glm::vec3 NOT_FOUND{1.0f, 1.0f, 1.0f};
    static constexpr glm::vec3 NO_SUGGESTION{0.0f, 0.0f, 0.0f};

    using Vector3Delegate = glm::vec3 (*)(const CoOrds&);
    using Run = std::vector<glm::vec3>;

    // Lifecycle.
    static void Init();   // raft-scene start: the bare boat, no walls, no stairs or nets
    static void ReInit(); // bare boat; forgets the last two floor registrations
    static void Reload(); // new game: ReInit and empty wall grid, stairs and nets

    // Layer and cell access.
    static int GetLayer(float y); // floor(y / 2.5) clamped to 0..7
    static int GetLayer(const glm::vec3& pos) { return GetLayer(pos.y); }
    static int GetLayer(const eng::GameObject& obj); // by the object's world position
    static std::uint8_t GetSid(int x, int y, int z);
    static std::uint8_t GetSid(const CoOrds& co) { return GetSid(co.x, co.y, co.z); }
    // 0 <= x <= 15, 4 <= y <= 59, 4 <= z <= 59: where anchors of placed structures may lie.
    static bool IsAvailableCo(const CoOrds& co);

    // Standard positions: where a structure of each footprint near pos stands.
    static glm::vec3 ToStdPos1x1(const glm::vec3& pos);
    static glm::vec3 ToStdBasePos(const glm::vec3& pos);
    static glm::vec3 ToStdPos2x2(const glm::vec3& pos);
    static glm::vec3 ToStdPos1x2(const glm::vec3& pos, const glm::vec3& dir);
    static glm::vec3 ToStdPos2x3(const glm::vec3& pos, const glm::vec3& dir);
    static glm::vec3 BaseToStairs(const glm::vec3& pos, const glm::vec3& dir);
    static glm::vec3 ToStdPos(int sid, const glm::vec3& pos, const glm::vec3& dir);

    // Anchor coordinates from standard positions, and back.
    static CoOrds ToStdCo1x1(const glm::vec3& pos);
    static CoOrds ToStdCo2x2(const glm::vec3& pos);
    static CoOrds ToDefaultStdCo1x2Or2x3(const glm::vec3& pos);
    static CoOrds ToStdCo2x3(const glm::vec3& pos, const glm::vec3& dir);
    static glm::vec3 CoTo1x1Pos(const CoOrds& co);
    static glm::vec3 CoTo2x2Pos(const CoOrds& co);
    static glm::vec3 CoToDefault1x2Or2x3Pos(const CoOrds& co);

    // Placement rules. CanSettle is the entry point; the others are its pieces. A facing
    // other than the four axis directions is refused by the rules that depend on it.
    static bool CanSettle(int sid, const glm::vec3& pos, const glm::vec3& dir);
    static bool CanSettleFloor(const glm::vec3& pos); // floor rule (BASE)
    static bool CanSettleFloor(const CoOrds& co);     // support rule, co = first cell of a tile
    static bool AboveTree(const CoOrds& co);
    static bool CanSettleNet(const glm::vec3& pos);
    static bool CanSettleShipway(const glm::vec3& pos);
    static bool CanSettle1x1(const glm::vec3& pos);
    static bool CanSettle1x2(const glm::vec3& pos, const glm::vec3& dir);
    static bool CanSettle2x2(const glm::vec3& pos);
    static bool CanSettle2x2(const CoOrds& co);
    static bool CanSettleTree(const glm::vec3& pos);
    static bool CanSettleStairs(const glm::vec3& pos, const glm::vec3& dir);
    // Whether the floor tile at pos may be picked up.
    static bool CanMoveFloor(const glm::vec3& pos);

    // Writes (isSettle) or clears the cells of a structure of kind sid standing at pos
    // with facing dir; wall pieces go to WallStore. No placement rule is applied (build
    // mode tests CanSettle first), but bad input is refused with a logged warning and
    // false: an unknown structure code, a position off the grid, a facing that is not one
    // of the four directions (for kinds that have one), cells already taken by another
    // structure when settling, and cells holding another structure when clearing.
    static bool RegistStct(int sid, const glm::vec3& pos, const glm::vec3& dir, bool isSettle);
    // The same with a saved facing: 0 +z, 1 +x, 2 -z, 3 -x; other values are refused.
    static bool RegistStct(int sid, const glm::vec3& pos, int face, bool isSettle);
    // The same for a placed object: its world position and forward vector.
    static bool RegistStct(int sid, const eng::GameObject& obj, bool isSettle);
    // Whether sid names a structure that can be registered (not EMPTY, not BOAT).
    static bool IsKnownSid(int sid);

    // Placement searches.
    static glm::vec3 GetBuildPos(int sid, const glm::vec3& pos);
    static glm::vec3 GetNearestBuildPos(int sid, int factor, const CoOrds& co, Vector3Delegate coToPos);
    static glm::vec3 NextPos(int sid, int layer);
    static glm::vec3 NextBasePos(int layer);
    static glm::vec3 ToRotatePos(int sid, const glm::vec3& pos, const glm::vec3& dir);

    // Raft queries.
    static int GetBorder(const glm::vec3& dir);
    static int GetBorder(const CoOrds& start, int vx, int vz);
    static void UpdateRightBorder(float dst);
    static float GetRightBorder() { return mRightBorder; }
    static void SetRightBorder(float v) { mRightBorder = v; }
    static glm::vec3 GetWaterPos();
    static glm::vec3 GetOctopusPos(const glm::vec3& playerPos);
    static std::vector<Run> GetLeft();  // runs of edge tiles along the raft's -z side
    static std::vector<Run> GetRight(); // and along its +z side

    // The last and the previous floor or net registration (placing or clearing).
    static std::optional<CoOrds> LastCo() { return mLastCo; }
    static std::optional<CoOrds> PreCo() { return mPreCo; }

private:
    static bool InGrid(int x, int y, int z) {
        return static_cast<unsigned>(x) < LEVELS && static_cast<unsigned>(y) < LINES &&
               static_cast<unsigned>(z) < LINES;
    }
    static int Index(int x, int y, int z) { return ((x * LINES) + y) * LINES + z; }
    static void Set(int x, int y, int z, std::uint8_t v);
    static bool IsBase(int x, int y, int z) { return GetSid(x, y, z) == Sid::BASE; }

    // Cells y0..y1 x z0..z1 of one level: every footprint is such a block.
    struct Rect {
        int level, y0, y1, z0, z1;
    };
    static bool RectInGrid(const Rect& r);
    static bool RectAll(const Rect& r, std::uint8_t v);  // every cell holds v
    static bool RectEmpty(const Rect& r) { return RectAll(r, 0); }
    static Rect Rect2x2(const CoOrds& co, int level) { return {level, co.y, co.y + 1, co.z, co.z + 1}; }
    // Footprints by facing, at the standing level; none for a facing off the four axes.
    static std::optional<Rect> Rect1x2(const CoOrds& co, GridMath::facing f);
    static std::optional<Rect> Rect2x3(const CoOrds& co, GridMath::facing f);
    // The rule shared by 1 x 2, 2 x 2 and 2 x 3 structures, wall test aside.
    static bool StandsOnFloor(const CoOrds& co, const Rect& r);

    static std::optional<CoOrds> NextComPos(int dy, int dz);
    static std::optional<CoOrds> NextSimPos(int dy, int dz);
    static std::vector<Run> EdgeRuns(bool isLeft);

    static std::array<std::uint8_t, CELLS> mGrids;
    static std::optional<CoOrds> mLastCo;
    static std::optional<CoOrds> mPreCo;
    static float mRightBorder;
};
