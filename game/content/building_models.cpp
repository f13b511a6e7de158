// The building parts' models and their distance models.
#include "game/content/building_models.h"

#include "game/content/model_palette.h"
#include "game/content/model_parts.h"
#include "game/content/structure_models.h"

#include <cmath>

using namespace palette;

namespace {

// Measurements a model and its distance model share.
constexpr glm::vec4 kWindow{-0.6f, 0.6f, 0.95f, 1.85f}; // the window's opening: x0, x1, y0, y1
constexpr int kSteps = 5;                               // the stairs' steps, up to the next floor

// Five upright boards across the edge, x = -1..1, with battens on the back; the boards
// whose x range meets [hole.x, hole.y] leave out heights hole.z..hole.w.
void WallBoards(ModelParts& p, const glm::vec4& hole) {
    const float t = StructureModels::WALL_THICKNESS, top = 2.42f;
    for (int i = 0; i < 5; ++i) {
        const float x = -0.8f + 0.4f * static_cast<float>(i);
        const glm::vec4 c = (i % 2 == 0) ? kWood : Shade(kWood, 0.9f);
        // A board covers x - 0.2 to x + 0.2, and a board that merely touches the hole stays whole.
        // The window's -0.6..0.6 cuts the three middle boards and leaves the outer two; widening
        // it past 0.6 would cut those as well.
        const bool cut = x + 0.2f > hole.x && x - 0.2f < hole.y;
        if (!cut) {
            p.Plank({x, top * 0.5f, 0}, {0.38f, top, t}, c, 0.03f);
            continue;
        }
        // What is left below the hole, none when it starts at the floor as a door's does. For the
        // window it is 0.95 high, centred at 0.475.
        if (hole.z > 0.0f) p.Plank({x, hole.z * 0.5f, 0}, {0.38f, hole.z, t}, c, 0.03f);
        // What is left above the hole: for the window 2.42 - 1.85 = 0.57 high, centred at 2.135. A
        // hole reaching the top leaves nothing.
        if (hole.w < top) p.Plank({x, (top + hole.w) * 0.5f, 0}, {0.38f, top - hole.w, t}, c, 0.03f);
    }
    // Each height gets a batten on both faces, set out by half its thickness so it lies against
    // the boards. They cover 0.27..0.43 and 1.97..2.13, clear of the window's 0.95..1.85.
    for (float y : {0.35f, 2.05f}) {
        p.Box({0, y, -t * 0.5f - 0.03f}, {1.96f, 0.16f, 0.06f}, kWoodDark);
        p.Box({0, y, t * 0.5f + 0.03f}, {1.96f, 0.16f, 0.06f}, kWoodDark);
    }
    // The cap spans 2.42 to 2.50: it rests on the boards and brings the wall to the height of the
    // next floor.
    p.Box({0, 2.46f, 0}, {2.0f, 0.08f, t + 0.1f}, kWoodDark);
}

// The wall's boards as WallBoards lays them, each a plain block, the battens through
// both faces and the cap.
void FarWallBoards(ModelParts& p, const glm::vec4& hole) {
    const float t = StructureModels::WALL_THICKNESS, top = 2.42f;
    for (int i = 0; i < 5; ++i) {
        const float x = -0.8f + 0.4f * static_cast<float>(i);
        const glm::vec4 c = (i % 2 == 0) ? kWood : Shade(kWood, 0.9f);
        // The same test as in WallBoards, written the other way round. The two must change
        // together, or the opening would jump when the models swap.
        if (!(x + 0.2f > hole.x && x - 0.2f < hole.y)) {
            p.Block({x, top * 0.5f, 0}, {0.38f, top, t}, c);
            continue;
        }
        if (hole.z > 0.0f) p.Block({x, hole.z * 0.5f, 0}, {0.38f, hole.z, t}, c);
        if (hole.w < top) p.Box({x, (top + hole.w) * 0.5f, 0}, {0.38f, top - hole.w, t}, c);
    }
    // One block as thick as the boards and both battens together (t + 2 * 0.06), so the outline
    // matches the near model with half the pieces.
    for (float y : {0.35f, 2.05f}) p.Box({0, y, 0}, {1.96f, 0.16f, t + 0.12f}, kWoodDark);
    p.Block({0, 2.46f, 0}, {2.0f, 0.08f, t + 0.1f}, kWoodDark);
}

} // namespace

eng::MeshPtr BuildingModels::Wall() {
    ModelParts p;
    // A hole at x = 9 lies beyond every board (the last ends at 1.0), so nothing is cut and the
    // two heights are never read.
    WallBoards(p, {9, 9, 0, 0});
    return p.Done();
}

eng::MeshPtr BuildingModels::FarWall() {
    ModelParts p;
    FarWallBoards(p, {9, 9, 0, 0});
    return p.Done();
}

eng::MeshPtr BuildingModels::Window() {
    ModelParts p;
    const float x0 = kWindow.x, x1 = kWindow.y, y0 = kWindow.z, y1 = kWindow.w;
    WallBoards(p, {x0, x1, y0, y1});
    // Slightly thicker than the boards, so the frame stands 0.02 out on each face and does not
    // share a plane with them.
    const float t = StructureModels::WALL_THICKNESS + 0.04f;
    // Frame, sill and a cross of glazing bars.
    p.Box({0, y0 - 0.03f, 0.04f}, {x1 - x0 + 0.2f, 0.08f, t + 0.12f}, kWoodDark);
    p.Box({0, y1 + 0.03f, 0}, {x1 - x0 + 0.12f, 0.08f, t}, kWoodDark);
    // The side posts run from 0.02 inside the opening to 0.06 outside it, hiding the cut edges of
    // the boards.
    for (float x : {x0 - 0.02f, x1 + 0.02f}) p.Box({x, (y0 + y1) * 0.5f, 0}, {0.08f, y1 - y0, t}, kWoodDark);
    p.Box({0, (y0 + y1) * 0.5f, 0}, {0.05f, y1 - y0, 0.05f}, kWoodDark);
    p.Box({0, (y0 + y1) * 0.5f, 0}, {x1 - x0, 0.05f, 0.05f}, kWoodDark);
    // Shutters folded open on the front.
    for (float s : {-1.0f, 1.0f}) p.Plank({s * (x1 + 0.22f), (y0 + y1) * 0.5f, 0.13f}, {0.36f, y1 - y0, 0.05f},
                                          kWoodRed, 0.015f);
    return p.Done();
}

// Repeats Window piece by piece with the same sizes, only the boards and shutters in simpler
// shapes. A change to the frame there has to be made here too.
eng::MeshPtr BuildingModels::FarWindow() {
    ModelParts p;
    const float x0 = kWindow.x, x1 = kWindow.y, y0 = kWindow.z, y1 = kWindow.w;
    FarWallBoards(p, {x0, x1, y0, y1});
    const float t = StructureModels::WALL_THICKNESS + 0.04f;
    p.Box({0, y0 - 0.03f, 0.04f}, {x1 - x0 + 0.2f, 0.08f, t + 0.12f}, kWoodDark);
    p.Box({0, y1 + 0.03f, 0}, {x1 - x0 + 0.12f, 0.08f, t}, kWoodDark);
    for (float x : {x0 - 0.02f, x1 + 0.02f}) p.Box({x, (y0 + y1) * 0.5f, 0}, {0.08f, y1 - y0, t}, kWoodDark);
    p.Box({0, (y0 + y1) * 0.5f, 0}, {0.05f, y1 - y0, 0.05f}, kWoodDark);
    p.Box({0, (y0 + y1) * 0.5f, 0}, {x1 - x0, 0.05f, 0.05f}, kWoodDark);
    for (float s : {-1.0f, 1.0f}) p.Box({s * (x1 + 0.22f), (y0 + y1) * 0.5f, 0.13f}, {0.36f, y1 - y0, 0.05f}, kWoodRed);
    return p.Done();
}

eng::MeshPtr BuildingModels::DoorFrame() {
    ModelParts p;
    // The opening ends 0.02 above the nominal leaf height, while DoorLeaf stops at that height,
    // which leaves a gap for the door to move in.
    const float half = StructureModels::DOOR_LEAF_WIDTH * 0.5f, top = StructureModels::DOOR_LEAF_HEIGHT + 0.02f;
    WallBoards(p, {-half, half, 0.0f, top});
    const float t = StructureModels::WALL_THICKNESS + 0.06f;
    // The posts stand wholly outside the opening, from half to half + 0.1, and the lintel's extra
    // 0.2 of width reaches their outer edges.
    for (float x : {-half - 0.05f, half + 0.05f}) p.Box({x, top * 0.5f, 0}, {0.1f, top, t}, kWoodDark);
    p.Box({0, top + 0.05f, 0}, {2 * half + 0.2f, 0.1f, t}, kWoodDark);
    p.Box({0, 0.02f, 0}, {2 * half, 0.04f, t}, kWoodDark); // threshold
    return p.Done();
}

// Leaves out the threshold; the rest keeps the sizes of DoorFrame.
eng::MeshPtr BuildingModels::FarDoorFrame() {
    ModelParts p;
    const float half = StructureModels::DOOR_LEAF_WIDTH * 0.5f, top = StructureModels::DOOR_LEAF_HEIGHT + 0.02f;
    FarWallBoards(p, {-half, half, 0.0f, top});
    const float t = StructureModels::WALL_THICKNESS + 0.06f;
    for (float x : {-half - 0.05f, half + 0.05f}) p.Block({x, top * 0.5f, 0}, {0.1f, top, t}, kWoodDark);
    p.Box({0, top + 0.05f, 0}, {2 * half + 0.2f, 0.1f, t}, kWoodDark);
    return p.Done();
}

eng::MeshPtr BuildingModels::DoorLeaf() {
    ModelParts p;
    // The leaf runs from x = 0.01 towards +x, unlike the frame, which is centred on x = 0. Its
    // origin is thus at one edge, and turning the model about it swings the door as on a hinge.
    const float w = StructureModels::DOOR_LEAF_WIDTH - 0.02f, h = StructureModels::DOOR_LEAF_HEIGHT - 0.02f;
    for (int i = 0; i < 4; ++i) {
        const float bw = w / 4.0f;
        // Each board is 0.02 narrower than its quarter of the width, which shows as a gap between
        // neighbours.
        p.Plank({0.01f + bw * (static_cast<float>(i) + 0.5f), h * 0.5f + 0.02f, 0}, {bw - 0.02f, h, 0.07f},
                (i % 2 == 0) ? kWoodRed : Shade(kWoodRed, 0.9f), 0.02f);
    }
    // Ledges and the brace on the front, a ring handle on both sides.
    for (float y : {0.3f, 1.75f}) p.Box({0.01f + w * 0.5f, y, 0.06f}, {w - 0.08f, 0.14f, 0.05f}, kWoodDark);
    // The brace spans the 1.45 between the ledges at 0.3 and 1.75, and its centre 1.025 is their
    // middle. Length and angle both come from the same two sides, so they have to change together.
    const float diag = std::sqrt((w - 0.2f) * (w - 0.2f) + 1.45f * 1.45f);
    p.Box({0.01f + w * 0.5f, 1.025f, 0.06f}, {diag, 0.12f, 0.045f}, kWoodDark,
          ModelParts::TurnZ(glm::degrees(std::atan2(1.45f, w - 0.2f))));
    // The handles sit near the edge away from the origin, where the door opens.
    for (float z : {0.09f, -0.09f}) p.Sphere({w - 0.14f, 1.0f, z}, 0.045f, kIron);
    return p.Done();
}

eng::MeshPtr BuildingModels::Rail() {
    ModelParts p;
    const float h = StructureModels::RAIL_HEIGHT;
    // The outer posts end at 0.98, just inside the 2.0 wide edge, while the top rail runs its full
    // width.
    for (float x : {-0.92f, 0.0f, 0.92f}) {
        p.Plank({x, h * 0.5f, 0}, {0.12f, h, 0.12f}, kWoodDark, 0.02f);
        p.Cone({x, h, 0}, 0.06f, 0.08f, kWoodDark, 4);
    }
    p.Plank({0, h - 0.08f, 0.0f}, {2.0f, 0.1f, 0.14f}, kWood, 0.03f);
    p.Plank({0, h * 0.5f, 0.07f}, {1.96f, 0.08f, 0.05f}, kWood, 0.015f);
    // Rope lashings at the posts.
    for (float x : {-0.92f, 0.0f, 0.92f}) p.Box({x, h * 0.5f, 0.0f}, {0.15f, 0.06f, 0.15f}, kRope);
    return p.Done();
}

eng::MeshPtr BuildingModels::FarRail() {
    ModelParts p;
    const float h = StructureModels::RAIL_HEIGHT;
    // The post is made 0.08 taller to stand in for the pointed cap of the near model; the rope
    // lashings are left out.
    for (float x : {-0.92f, 0.0f, 0.92f}) p.Block({x, (h + 0.08f) * 0.5f, 0}, {0.12f, h + 0.08f, 0.12f}, kWoodDark);
    p.Box({0, h - 0.08f, 0.0f}, {2.0f, 0.1f, 0.14f}, kWood);
    p.Box({0, h * 0.5f, 0.07f}, {1.96f, 0.08f, 0.05f}, kWood);
    return p.Done();
}

eng::MeshPtr BuildingModels::Stairs() {
    ModelParts p;
    // Five steps climbing toward -z: the top tread is flush with the next floor (2.5 up).
    const int steps = kSteps;
    // Each step is 3.0 / 5 = 0.6 deep and 2.5 / 5 = 0.5 high, so the treads centre on z = 1.2 down
    // to -1.2 with their tops at 0.5 up to 2.5.
    const float depth = 3.0f / steps, rise = 2.5f / steps;
    for (int i = 0; i < steps; ++i) {
        const float z = 1.5f - depth * (static_cast<float>(i) + 0.5f);
        const float y = rise * static_cast<float>(i + 1);
        p.Plank({0, y - 0.06f, z}, {1.7f, 0.12f, depth - 0.04f}, (i % 2 == 0) ? kWood : Shade(kWood, 0.92f), 0.03f);
        // The riser fills the space from under its tread down to the top of the step below: for
        // the first step 0 to 0.38, for the second 0.5 to 0.88.
        p.Box({0, y - 0.12f - (rise - 0.12f) * 0.5f, z + depth * 0.5f - 0.03f}, {1.66f, rise - 0.12f, 0.04f},
              kWoodDark); // riser
    }
    // Stringers along the slope, and a hand rail on the +x side.
    const float ang = glm::degrees(std::atan2(2.5f, 3.0f));
    for (float x : {-0.9f, 0.9f}) p.Box({x, 1.25f, 0.0f}, {0.12f, 0.24f, 3.6f}, kWoodDark, ModelParts::TurnX(ang));
    // The slope's height at z is 1.25 - z * 2.5 / 3, which gives 0.125 at 1.35 and 1.333 at -0.1;
    // the post tops lie 1.05 above it. If a post moves in z, its height must be worked out again.
    const glm::vec2 low{1.35f, 0.125f + 1.05f}, high{-0.1f, 1.333f + 1.05f}; // (z, y) of the post tops
    for (const glm::vec2& top : {low, high}) p.Box({0.9f, top.y - 0.5f, top.x}, {0.08f, 1.0f, 0.08f}, kWoodDark);
    // Centred between the post tops and 0.1 longer than their distance, so it sticks out 0.05 past
    // each.
    p.Box({0.9f, (low.y + high.y) * 0.5f, (low.x + high.x) * 0.5f}, {0.07f, 0.07f, glm::distance(low, high) + 0.1f},
          kWood, ModelParts::TurnX(glm::degrees(std::atan2(high.y - low.y, low.x - high.x))));
    return p.Done();
}

// Keeps the treads, risers and stringers of Stairs at the same places and drops the hand rail with
// its posts.
eng::MeshPtr BuildingModels::FarStairs() {
    ModelParts p;
    const int steps = kSteps;
    const float depth = 3.0f / steps, rise = 2.5f / steps;
    for (int i = 0; i < steps; ++i) {
        const float z = 1.5f - depth * (static_cast<float>(i) + 0.5f);
        const float y = rise * static_cast<float>(i + 1);
        p.Box({0, y - 0.06f, z}, {1.7f, 0.12f, depth - 0.04f}, (i % 2 == 0) ? kWood : Shade(kWood, 0.92f));
        p.Box({0, y - 0.12f - (rise - 0.12f) * 0.5f, z + depth * 0.5f - 0.03f}, {1.66f, rise - 0.12f, 0.04f},
              kWoodDark);
    }
    const float ang = glm::degrees(std::atan2(2.5f, 3.0f));
    for (float x : {-0.9f, 0.9f}) p.Box({x, 1.25f, 0.0f}, {0.12f, 0.24f, 3.6f}, kWoodDark, ModelParts::TurnX(ang));
    return p.Done();
}
