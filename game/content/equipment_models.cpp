// The raft equipment's models and their distance models.
#include "game/content/equipment_models.h"

#include "engine/render/mesh_kit.h"
#include "game/content/model_palette.h"
#include "game/content/model_parts.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

using namespace palette;

namespace {

// Measurements a model and its distance model share: the planters' width and board height.
constexpr glm::vec2 kSimplePlot{0.92f, 0.32f};
// At 1.9 wide this plot passes the 1.2 limit at which both planter builders go from two furrows to
// four. Only the planters share constants; the other pairs repeat their numbers, so a change to
// one model has to be made in its distance model too.
constexpr glm::vec2 kTreePlot{1.9f, 0.46f};

// A ring of n stones of radius r around `centre`.
void StoneRing(ModelParts& p, const glm::vec3& centre, float r, int n, float size) {
    // Seven stones leave two light ones side by side, since the first and last index are both
    // even; eight alternate all the way round.
    for (int i = 0; i < n; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
        // The lift is half the stone's height (0.35 of 0.7 size), so the stones stand on the
        // centre's y. The turn is minus the angle because a positive turn about y swings +x
        // towards -z; this way each stone's longest side points outwards.
        p.Plank(centre + glm::vec3(r * std::cos(a), size * 0.35f, r * std::sin(a)), {size, size * 0.7f, size * 0.8f},
                (i % 2 == 0) ? kStone : kStoneDark, size * 0.25f, ModelParts::TurnY(-glm::degrees(a)));
    }
}

// A planter box of boards with soil and furrows, w x w, boards h high.
void Planter(ModelParts& p, float w, float h) {
    // Half of w less one board puts the outer faces exactly at w / 2: for w = 0.92 the boards
    // centre on 0.42 and end at 0.46.
    for (float s : {-1.0f, 1.0f}) {
        p.Plank({s * (w - 0.08f) * 0.5f, h * 0.5f, 0}, {0.08f, h, w}, kWood, 0.02f);
        // Shorter by two board thicknesses, so this pair fits between the full-length pair instead
        // of overlapping it at the corners.
        p.Plank({0, h * 0.5f, s * (w - 0.08f) * 0.5f}, {w - 0.16f, h, 0.08f}, Shade(kWood, 0.9f), 0.02f);
    }
    // The soil ends at h - 0.04 and the furrows at h - 0.01, so both stay below the rim.
    p.Box({0, h - 0.06f, 0}, {w - 0.16f, 0.04f, w - 0.16f}, kSoil);
    const int rows = w > 1.2f ? 4 : 2;
    for (int i = 0; i < rows; ++i) {
        // Rows sit in the middle of equal shares of w - 0.3. For w = 0.92 that gives z = -0.155
        // and 0.155; for w = 1.9 it gives -0.6, -0.2, 0.2 and 0.6.
        const float z = (w - 0.3f) * ((static_cast<float>(i) + 0.5f) / static_cast<float>(rows) - 0.5f);
        p.Box({0, h - 0.03f, z}, {w - 0.26f, 0.04f, 0.08f}, kSoilDark);
    }
}

// The planter as a box of boards with the soil on top.
void FarPlanter(ModelParts& p, float w, float h) {
    // Solid up to h - 0.06; the rim blocks fill the last 0.06, which leaves a shallow tray for the
    // soil and the same full height as the detailed planter.
    p.Block({0, (h - 0.06f) * 0.5f, 0}, {w, h - 0.06f, w}, kWood);
    for (float s : {-1.0f, 1.0f}) {
        p.Block({s * (w - 0.08f) * 0.5f, h - 0.03f, 0}, {0.08f, 0.06f, w}, kWood);
        p.Block({0, h - 0.03f, s * (w - 0.08f) * 0.5f}, {w - 0.16f, 0.06f, 0.08f}, Shade(kWood, 0.9f));
    }
    // Lies on the solid block and ends at h - 0.04, level with the detailed soil. The furrows
    // start exactly there, so the layers stack without overlapping.
    p.Block({0, h - 0.05f, 0}, {w - 0.16f, 0.02f, w - 0.16f}, kSoil);
    // Has to stay the same rule as in Planter, or the number of furrows would change when the
    // distance model takes over.
    const int rows = w > 1.2f ? 4 : 2;
    for (int i = 0; i < rows; ++i) {
        const float z = (w - 0.3f) * ((static_cast<float>(i) + 0.5f) / static_cast<float>(rows) - 0.5f);
        p.Block({0, h - 0.03f, z}, {w - 0.26f, 0.02f, 0.08f}, kSoilDark);
    }
}

} // namespace

eng::MeshPtr EquipmentModels::WaterPurifier() {
    ModelParts p;
    // A small fire in a ring of stones, a pot of water hung over it with a cloth on top.
    StoneRing(p, glm::vec3(0.0f), 0.3f, 7, 0.16f);
    p.LogX({0, 0.05f, 0}, 0.04f, 0.4f, kWoodDark);
    p.LogZ({0, 0.09f, 0}, 0.04f, 0.4f, kWoodDark);
    // Cones and cylinders are placed by their base, boxes by their centre. The flame runs from
    // 0.08 to 0.3 and so just reaches the underside of the pot.
    p.Cone({0, 0.08f, 0}, 0.12f, 0.22f, kFire, 6);
    for (float x : {-0.38f, 0.38f}) p.Box({x, 0.4f, 0}, {0.05f, 0.8f, 0.05f}, kWoodDark);
    p.Box({0, 0.78f, 0}, {0.84f, 0.05f, 0.05f}, kWoodDark);
    p.Cylinder({0, 0.3f, 0}, 0.2f, 0.26f, kIron, 10);
    p.Cylinder({0, 0.52f, 0}, 0.17f, 0.03f, kWater, 10);
    // Starts at the pot's top edge (0.3 + 0.26) and is wider than the pot, 0.24 against 0.2, so it
    // covers the opening.
    p.Cone({0, 0.56f, 0}, 0.24f, 0.12f, kCloth, 10);
    // Spans 0.57 to 0.77: the lower end is inside the cloth and the upper end inside the crossbar,
    // so no gap shows.
    p.Box({0, 0.67f, 0}, {0.03f, 0.2f, 0.03f}, kRope);
    return p.Done();
}

eng::MeshPtr EquipmentModels::FarWaterPurifier() {
    ModelParts p;
    // One six-sided disc for the seven stones, nearly as wide as the ring with its stones (0.3 +
    // 0.08). Fire, logs, water and rope are dropped.
    p.Cylinder({0, 0, 0}, 0.36f, 0.12f, kStone, 6);
    for (float x : {-0.38f, 0.38f}) p.Box({x, 0.4f, 0}, {0.05f, 0.8f, 0.05f}, kWoodDark);
    p.Box({0, 0.78f, 0}, {0.84f, 0.05f, 0.05f}, kWoodDark);
    p.Cylinder({0, 0.3f, 0}, 0.2f, 0.26f, kIron, 6);
    p.Cone({0, 0.56f, 0}, 0.24f, 0.12f, kCloth, 6);
    return p.Done();
}

eng::MeshPtr EquipmentModels::CookingStation() {
    ModelParts p;
    // A stone hearth with glowing coals and an iron grill, a fish on it.
    p.Plank({0, 0.18f, 0}, {0.86f, 0.36f, 0.86f}, kStone, 0.05f);
    p.Box({0, 0.37f, 0}, {0.66f, 0.04f, 0.66f}, kEmber);
    for (int i = 0; i < 5; ++i) p.Box({-0.28f + 0.14f * static_cast<float>(i), 0.5f, 0}, {0.03f, 0.03f, 0.7f}, kIron);
    for (float z : {-0.33f, 0.33f}) p.Box({0, 0.5f, z}, {0.7f, 0.03f, 0.03f}, kIron);
    // The legs run from 0.37, inside the coals, to 0.51, inside the bars, and so join the grill to
    // the hearth.
    for (float x : {-0.33f, 0.33f})
        for (float z : {-0.33f, 0.33f}) p.Box({x, 0.44f, z}, {0.05f, 0.14f, 0.05f}, kIron);
    // The scale stretches the radius to 0.22, 0.06 and 0.09. The underside comes to 0.5, just
    // inside the bars, and the end at x = 0.22 overlaps the tail cone.
    p.Sphere({0.0f, 0.56f, 0.05f}, 0.1f, Shade(kFire, 0.85f), {2.2f, 0.6f, 0.9f});
    p.Cone({0.26f, 0.5f, 0.05f}, 0.08f, 0.1f, Shade(kFire, 0.85f), 4);
    return p.Done();
}

eng::MeshPtr EquipmentModels::FarCookingStation() {
    ModelParts p;
    p.Block({0, 0.18f, 0}, {0.86f, 0.36f, 0.86f}, kStone);
    p.Block({0, 0.38f, 0}, {0.66f, 0.04f, 0.66f}, kEmber);
    // Three thicker bars stand for the five bars, their cross bars and legs; their top, 0.52,
    // stays close to the detailed grill's 0.515.
    for (float x : {-0.28f, 0.0f, 0.28f}) p.Block({x, 0.47f, 0}, {0.05f, 0.1f, 0.7f}, kIron);
    // Body and tail in one block, which is why its centre lies 0.05 towards the tail.
    p.Block({0.05f, 0.56f, 0.05f}, {0.44f, 0.12f, 0.18f}, Shade(kFire, 0.85f));
    return p.Done();
}

eng::MeshPtr EquipmentModels::Furnace() {
    ModelParts p;
    // A stone block with a glowing mouth at the front and a chimney at the back.
    p.Plank({0, 0.1f, 0}, {1.8f, 0.2f, 1.8f}, kStoneDark, 0.05f);
    p.Plank({0, 0.75f, -0.05f}, {1.5f, 1.1f, 1.4f}, kStone, 0.12f);
    p.Plank({0, 1.38f, -0.05f}, {1.2f, 0.2f, 1.1f}, kStoneDark, 0.08f);
    // The front is built in layers so that no two faces coincide: the body ends at z = 0.65, the
    // mouth at 0.68, the fire at 0.7 and the stone frame at 0.74.
    p.Box({0, 0.62f, 0.66f}, {0.7f, 0.55f, 0.04f}, kGlassDark);
    p.Box({0, 0.46f, 0.68f}, {0.56f, 0.16f, 0.04f}, kFire);
    p.Box({0, 0.95f, 0.7f}, {0.86f, 0.1f, 0.08f}, kStoneDark);
    for (float x : {-0.4f, 0.4f}) p.Box({x, 0.62f, 0.7f}, {0.1f, 0.6f, 0.08f}, kStoneDark);
    p.Cylinder({0.35f, 1.45f, -0.4f}, 0.2f, 0.9f, kStoneDark, 8);
    p.Cylinder({0.35f, 2.33f, -0.4f}, 0.24f, 0.08f, kIron, 8);
    // A stack of ore and coal beside it.
    p.Sphere({-0.7f, 0.28f, 0.68f}, 0.1f, kIron);
    p.Sphere({-0.55f, 0.26f, 0.76f}, 0.08f, kGlassDark);
    return p.Done();
}

eng::MeshPtr EquipmentModels::FarFurnace() {
    ModelParts p;
    p.Block({0, 0.1f, 0}, {1.8f, 0.2f, 1.8f}, kStoneDark);
    p.Block({0, 0.75f, -0.05f}, {1.5f, 1.1f, 1.4f}, kStone);
    p.Block({0, 1.38f, -0.05f}, {1.2f, 0.2f, 1.1f}, kStoneDark);
    p.Block({0, 0.62f, 0.66f}, {0.7f, 0.55f, 0.04f}, kGlassDark);
    p.Block({0, 0.46f, 0.68f}, {0.56f, 0.16f, 0.04f}, kFire);
    // Chimney and cap in one: 1.45 + 0.96 gives the same top, 2.41, as the detailed cap at 2.33 +
    // 0.08, and the radius lies between their 0.2 and 0.24.
    p.Cylinder({0.35f, 1.45f, -0.4f}, 0.22f, 0.96f, kStoneDark, 6);
    return p.Done();
}

eng::MeshPtr EquipmentModels::CookingPot() {
    ModelParts p;
    // A long stone hearth: a big pot over the fire on the left, a chopping board on the right.
    p.Plank({0, 0.2f, 0}, {1.86f, 0.4f, 0.86f}, kStone, 0.06f);
    p.Box({-0.45f, 0.41f, 0}, {0.7f, 0.03f, 0.6f}, kEmber);
    p.Cylinder({-0.45f, 0.42f, 0}, 0.34f, 0.42f, kIron, 12);
    p.Cylinder({-0.45f, 0.84f, 0}, 0.37f, 0.04f, Shade(kIron, 1.3f), 12);
    p.Cylinder({-0.45f, 0.8f, 0}, 0.3f, 0.045f, Shade(kFire, 0.8f), 12); // the stew
    // Tilted about its middle, the stick reaches down to about 1.06 - 0.25 * cos 20 = 0.825, so
    // its foot stays within the stew's 0.8 to 0.845.
    p.Box({-0.45f, 1.06f, 0}, {0.04f, 0.5f, 0.04f}, kWoodLight, ModelParts::TurnZ(-20.0f));
    p.Plank({0.48f, 0.43f, 0}, {0.72f, 0.06f, 0.56f}, kWoodLight, 0.02f);
    p.Sphere({0.38f, 0.5f, 0.06f}, 0.07f, kFire);
    p.Sphere({0.6f, 0.5f, -0.1f}, 0.06f, Shade(kFire, 0.8f));
    p.Box({0.6f, 0.47f, 0.16f}, {0.3f, 0.015f, 0.05f}, kIron);
    return p.Done();
}

eng::MeshPtr EquipmentModels::FarCookingPot() {
    ModelParts p;
    p.Block({0, 0.2f, 0}, {1.86f, 0.4f, 0.86f}, kStone);
    // Takes in the rim as well: 0.4 + 0.48 = 0.88 is where the detailed rim ends.
    p.Cylinder({-0.45f, 0.4f, 0}, 0.36f, 0.48f, kIron, 8);
    // Ends at 0.89, just above the pot's top, so the stew shows as a disc on it.
    p.Cylinder({-0.45f, 0.8f, 0}, 0.3f, 0.09f, Shade(kFire, 0.8f), 8);
    p.Block({0.48f, 0.43f, 0}, {0.72f, 0.06f, 0.56f}, kWoodLight);
    p.Box({-0.45f, 1.06f, 0}, {0.04f, 0.5f, 0.04f}, kWoodLight, ModelParts::TurnZ(-20.0f));
    return p.Done();
}

eng::MeshPtr EquipmentModels::Distiller() {
    ModelParts p;
    // A barrel of mash, a copper still on a small fire and the coil running into a bucket.
    const glm::vec3 barrel{-0.45f, 0.0f, -0.35f};
    p.Cylinder(barrel, 0.42f, 1.0f, kWood, 12);
    // The hoops need a larger radius than the barrel's 0.42, or they would vanish inside it.
    for (float y : {0.18f, 0.8f}) p.Cylinder(barrel + glm::vec3(0, y, 0), 0.44f, 0.06f, kIron, 12);
    p.Cylinder(barrel + glm::vec3(0, 1.0f, 0), 0.4f, 0.03f, kWoodDark, 12);
    const glm::vec3 still{0.4f, 0.0f, 0.1f};
    StoneRing(p, still, 0.42f, 8, 0.16f);
    p.Add(eng::MeshKit::Box({0.1f, 0.1f, 0.1f}, kFire), still + glm::vec3(0, 0.05f, 0), glm::mat4(1));
    p.Cylinder(still + glm::vec3(0, 0.1f, 0), 0.3f, 0.35f, kStoneDark, 10);
    p.Sphere(still + glm::vec3(0, 0.78f, 0), 0.4f, kCopper);
    p.Cone(still + glm::vec3(0, 1.12f, 0), 0.14f, 0.3f, kCopper, 8);
    // The right-hand turn acts first: the pipe is tilted about z, then swung about y. It runs from
    // the still's neck out over the barrel, with the barrel end higher.
    p.Box(still + glm::vec3(-0.3f, 1.3f, -0.18f), {0.75f, 0.06f, 0.06f}, kCopper, ModelParts::TurnY(-35.0f) * ModelParts::TurnZ(-12.0f));
    p.Cylinder({-0.45f, 0.0f, 0.55f}, 0.2f, 0.3f, kWoodDark, 8);
    // Ends at 0.31, just above the bucket's top at 0.3, so the water is visible.
    p.Cylinder({-0.45f, 0.28f, 0.55f}, 0.17f, 0.03f, kWater, 8);
    return p.Done();
}

eng::MeshPtr EquipmentModels::FarDistiller() {
    ModelParts p;
    const glm::vec3 barrel{-0.45f, 0.0f, -0.35f};
    // The height includes the lid, 1.0 + 0.03.
    p.Cylinder(barrel, 0.42f, 1.03f, kWood, 8);
    p.Cylinder(barrel + glm::vec3(0, 0.8f, 0), 0.44f, 0.06f, kIron, 8);
    const glm::vec3 still{0.4f, 0.0f, 0.1f};
    p.Cylinder(still, 0.48f, 0.14f, kStone, 8);
    p.Cylinder(still + glm::vec3(0, 0.1f, 0), 0.3f, 0.35f, kStoneDark, 6);
    // Built through MeshKit so that the coarse counts 3 and 6 can be given.
    p.Add(eng::MeshKit::Sphere(0.4f, 3, 6, kCopper), still + glm::vec3(0, 0.78f, 0), glm::mat4(1));
    p.Cone(still + glm::vec3(0, 1.12f, 0), 0.14f, 0.3f, kCopper, 4);
    p.Cylinder({-0.45f, 0.0f, 0.55f}, 0.2f, 0.3f, kWoodDark, 6);
    return p.Done();
}

eng::MeshPtr EquipmentModels::SimpleCropplot() {
    ModelParts p;
    Planter(p, kSimplePlot.x, kSimplePlot.y);
    return p.Done();
}

eng::MeshPtr EquipmentModels::FarSimpleCropplot() {
    ModelParts p;
    FarPlanter(p, kSimplePlot.x, kSimplePlot.y);
    return p.Done();
}

eng::MeshPtr EquipmentModels::TreeCropplot() {
    ModelParts p;
    Planter(p, kTreePlot.x, kTreePlot.y);
    // Corner posts end at 0.86 + 0.08 = 0.94, inside the planter's outer face at 0.95, and stand
    // 0.1 above its boards.
    for (float x : {-0.86f, 0.86f})
        for (float z : {-0.86f, 0.86f}) p.Box({x, 0.28f, z}, {0.16f, 0.56f, 0.16f}, kWoodDark);
    return p.Done();
}

eng::MeshPtr EquipmentModels::FarTreeCropplot() {
    ModelParts p;
    FarPlanter(p, kTreePlot.x, kTreePlot.y);
    for (float x : {-0.86f, 0.86f})
        for (float z : {-0.86f, 0.86f}) p.Block({x, 0.28f, z}, {0.16f, 0.56f, 0.16f}, kWoodDark);
    return p.Done();
}

eng::MeshPtr EquipmentModels::Shipway() {
    ModelParts p;
    // A slipway on the water: two launch rails on sleepers, posts at the corners and a
    // cradle at the raft end (-x side is where it joins the raft, whatever its facing).
    for (int i = 0; i < 6; ++i)
        p.Plank({0, -0.12f, -2.5f + static_cast<float>(i)}, {5.6f, 0.16f, 0.36f}, kWoodDark, 0.04f);
    for (float x : {-1.3f, 1.3f}) {
        p.Plank({x, 0.04f, 0}, {0.34f, 0.18f, 5.9f}, kWood, 0.06f);
        // Sunk 0.01 into the wooden rail, whose top is at 0.13, so the strip shows as a raised
        // track.
        p.Box({x, 0.14f, 0}, {0.1f, 0.04f, 5.9f}, kIron);
    }
    for (float x : {-2.75f, 2.75f})
        for (float z : {-2.75f, 2.75f}) {
            p.Cylinder({x, -0.6f, z}, 0.16f, 1.5f, kWoodDark, 8);
            p.Box({x, 0.6f, z}, {0.36f, 0.08f, 0.36f}, kRope);
        }
    // Only the two x sides are roped, from post to post; the z ends stay open in line with the
    // launch rails.
    for (float x : {-2.75f, 2.75f}) p.LogZ({x, 0.7f, 0}, 0.06f, 5.5f, kRope);
    for (float z : {-1.5f, 0.0f, 1.5f}) p.Box({0, 0.2f, z}, {2.3f, 0.12f, 0.2f}, kWood);
    return p.Done();
}

eng::MeshPtr EquipmentModels::ItemNet() {
    ModelParts p;
    // A floating frame of logs with a rope mesh between them and red floats at the corners.
    for (float s : {-1.0f, 1.0f}) {
        p.LogX({0, -0.06f, s * 0.92f}, 0.08f, 2.0f, kWood);
        // Half the length, 0.88, passes the cross logs' inner side at 0.92 - 0.08 = 0.84, so the
        // frame closes without gaps.
        p.LogZ({s * 0.92f, -0.02f, 0}, 0.08f, 1.76f, Shade(kWood, 0.9f));
    }
    for (int i = -3; i <= 3; ++i) {
        // With steps of 0.23 the frame logs at 0.92 fall on the fourth step, so the openings are
        // evenly spaced right up to the frame.
        const float o = 0.23f * static_cast<float>(i);
        p.Box({o, -0.1f, 0}, {0.035f, 0.035f, 1.8f}, kRope);
        p.Box({0, -0.1f, o}, {1.8f, 0.035f, 0.035f}, kRope);
    }
    for (float x : {-0.92f, 0.92f})
        for (float z : {-0.92f, 0.92f}) {
            p.Sphere({x * 0.94f, 0.04f, z * 0.94f}, 0.12f, kFloatRed);
            p.Box({x * 0.94f, 0.15f, z * 0.94f}, {0.05f, 0.1f, 0.05f}, kCloth);
        }
    return p.Done();
}

eng::MeshPtr EquipmentModels::FarItemNet() {
    ModelParts p;
    for (float s : {-1.0f, 1.0f}) {
        p.Box({0, -0.06f, s * 0.92f}, {2.0f, 0.15f, 0.15f}, kWood);
        p.Box({s * 0.92f, -0.02f, 0}, {0.15f, 0.15f, 1.76f}, Shade(kWood, 0.9f));
    }
    // Every second rope, at 0.23 and 0.69 either side, drawn wider than the detailed ones.
    for (int i = -3; i <= 3; i += 2) {
        const float o = 0.23f * static_cast<float>(i);
        p.Box({o, -0.1f, 0}, {0.05f, 0.035f, 1.8f}, kRope);
        p.Box({0, -0.1f, o}, {1.8f, 0.035f, 0.05f}, kRope);
    }
    for (float x : {-0.92f, 0.92f})
        for (float z : {-0.92f, 0.92f}) p.Box({x * 0.94f, 0.04f, z * 0.94f}, {0.22f, 0.22f, 0.22f}, kFloatRed);
    return p.Done();
}
