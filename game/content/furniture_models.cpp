// Furniture models and their distance models.
#include "game/content/furniture_models.h"

#include "game/content/model_palette.h"
#include "game/content/model_parts.h"

using namespace palette;

namespace {
// Measurements a model and its distance model share.
constexpr glm::vec3 kPillarShaft{0.32f, 2.2f, 0.32f};
// The lid is 0.06 wider and deeper than the body, so it overhangs by 0.03 on each side. Chest and
// FarChest both read these sizes, so a change here keeps the two outlines equal.
constexpr glm::vec3 kChestBody{1.7f, 0.6f, 0.78f};
constexpr glm::vec3 kChestLid{1.76f, 0.22f, 0.84f};
} // namespace

eng::MeshPtr FurnitureModels::Bed() {
    ModelParts p;
    // Head at -z: a headboard and the pillow; the blanket over the foot end.
    for (float x : {-0.88f, 0.88f})
        for (float z : {-1.38f, 1.38f}) p.Box({x, 0.15f, z}, {0.12f, 0.3f, 0.12f}, kWoodDark);
    p.Plank({0, 0.3f, 0}, {1.9f, 0.14f, 2.9f}, kWood, 0.04f);
    // The layers are stacked with small overlaps so no gap shows between them: the frame ends at
    // 0.37, where the mattress begins; the mattress ends at 0.55, while the blanket starts at 0.54
    // and the pillows at 0.53.
    p.Plank({0, 0.46f, 0.05f}, {1.72f, 0.18f, 2.7f}, kCloth, 0.06f);
    p.Plank({0, 0.57f, 0.42f}, {1.78f, 0.06f, 1.9f}, kBlanket, 0.02f);
    p.Box({0, 0.42f, 1.38f}, {1.78f, 0.14f, 0.04f}, kBlanket);
    for (float x : {-0.42f, 0.42f}) p.Plank({x, 0.6f, -1.05f}, {0.7f, 0.14f, 0.42f}, kCloth, 0.06f);
    p.Plank({0, 0.7f, -1.44f}, {1.9f, 0.9f, 0.1f}, kWoodDark, 0.03f);
    p.Box({0, 0.3f, 1.44f}, {1.9f, 0.3f, 0.08f}, kWoodDark);
    return p.Done();
}

eng::MeshPtr FurnitureModels::FarBed() {
    ModelParts p;
    // One solid block from the floor to 0.46 stands in for the legs and the frame.
    p.Block({0, 0.23f, 0}, {1.9f, 0.46f, 2.9f}, kWood);
    // The sheet stops at z 0.45, since the blanket covers the bed from -0.53 onwards. Its top at
    // 0.55 and the blanket's at 0.6 match the near model.
    p.Block({0, 0.46f, -0.45f}, {1.72f, 0.18f, 1.8f}, kCloth);
    p.Block({0, 0.5f, 0.42f}, {1.78f, 0.2f, 1.9f}, kBlanket);
    // Both pillows as one block: from the outer edge of one to that of the other is 0.42 * 2 + 0.7
    // = 1.54.
    p.Block({0, 0.62f, -1.05f}, {1.54f, 0.14f, 0.42f}, kCloth);
    p.Block({0, 0.7f, -1.44f}, {1.9f, 0.9f, 0.1f}, kWoodDark);
    p.Block({0, 0.3f, 1.44f}, {1.9f, 0.3f, 0.08f}, kWoodDark);
    return p.Done();
}

eng::MeshPtr FurnitureModels::Chair() {
    ModelParts p;
    for (float x : {-0.26f, 0.26f})
        for (float z : {-0.26f, 0.26f}) p.Box({x, 0.22f, z}, {0.07f, 0.44f, 0.07f}, kWoodDark);
    p.Plank({0, 0.47f, 0}, {0.66f, 0.07f, 0.66f}, kWoodLight, 0.02f);
    for (float x : {-0.26f, 0.26f}) p.Box({x, 0.78f, -0.28f}, {0.07f, 0.56f, 0.07f}, kWoodDark);
    for (float y : {0.72f, 0.94f}) p.Plank({0, y, -0.28f}, {0.6f, 0.12f, 0.05f}, kWoodLight, 0.015f);
    return p.Done();
}

eng::MeshPtr FurnitureModels::FarChair() {
    ModelParts p;
    for (float x : {-0.26f, 0.26f})
        for (float z : {-0.26f, 0.26f}) p.Block({x, 0.22f, z}, {0.07f, 0.44f, 0.07f}, kWoodDark);
    p.Block({0, 0.47f, 0}, {0.66f, 0.07f, 0.66f}, kWoodLight);
    // Posts and slats merge into one panel from 0.5 to 1.06, the height of the posts in Chair; 0.6
    // is just wide enough to cover both.
    p.Block({0, 0.78f, -0.28f}, {0.6f, 0.56f, 0.07f}, kWoodLight);
    return p.Done();
}

eng::MeshPtr FurnitureModels::Table() {
    ModelParts p;
    for (float x : {-0.82f, 0.82f})
        for (float z : {-0.34f, 0.34f}) p.Box({x, 0.39f, z}, {0.09f, 0.78f, 0.09f}, kWoodDark);
    for (float z : {-0.34f, 0.34f}) p.Box({0, 0.7f, z}, {1.6f, 0.1f, 0.04f}, kWoodDark);
    // Three boards 0.29 deep at a pitch of 0.3 leave a seam of 0.01 between them. Together they
    // span 0.3 * 2 + 0.29 = 0.89, the depth of the single top in FarTable.
    for (int i = 0; i < 3; ++i)
        p.Plank({0, 0.82f, -0.3f + 0.3f * static_cast<float>(i)}, {1.9f, 0.06f, 0.29f},
                (i == 1) ? kWoodLight : Shade(kWoodLight, 0.93f), 0.015f);
    // A cup and a plate, so it does not read as a bench.
    p.Cylinder({0.5f, 0.85f, 0.1f}, 0.06f, 0.12f, kCloth, 8);
    p.Cylinder({-0.4f, 0.85f, -0.05f}, 0.16f, 0.02f, kCloth, 10);
    return p.Done();
}

eng::MeshPtr FurnitureModels::FarTable() {
    ModelParts p;
    for (float x : {-0.82f, 0.82f})
        for (float z : {-0.34f, 0.34f}) p.Block({x, 0.39f, z}, {0.09f, 0.78f, 0.09f}, kWoodDark);
    p.Box({0, 0.82f, 0}, {1.9f, 0.06f, 0.89f}, kWoodLight);
    // A block is placed by its centre but the cylinders in Table by their base, so the cup at 0.85
    // with height 0.12 becomes 0.91 here, and the plate 0.86.
    p.Block({0.5f, 0.91f, 0.1f}, {0.1f, 0.12f, 0.1f}, kCloth);
    p.Block({-0.4f, 0.86f, -0.05f}, {0.3f, 0.02f, 0.3f}, kCloth);
    return p.Done();
}

eng::MeshPtr FurnitureModels::Pillar() {
    ModelParts p;
    p.Plank({0, 0.08f, 0}, {0.5f, 0.16f, 0.5f}, kStoneDark, 0.04f);
    // The shaft runs from 0.15 to 2.35 and so sinks 0.01 into both the foot and the cap.
    p.Plank({0, 1.25f, 0}, kPillarShaft, kWood, 0.05f);
    p.Box({0, 2.42f, 0}, {0.5f, 0.16f, 0.5f}, kWoodDark);
    for (float y : {0.6f, 1.9f}) p.Box({0, y, 0}, {0.36f, 0.08f, 0.36f}, kRope);
    return p.Done();
}

eng::MeshPtr FurnitureModels::FarPillar() {
    ModelParts p;
    p.Block({0, 0.08f, 0}, {0.5f, 0.16f, 0.5f}, kStoneDark);
    p.Block({0, 1.25f, 0}, kPillarShaft, kWood);
    p.Block({0, 2.42f, 0}, {0.5f, 0.16f, 0.5f}, kWoodDark);
    return p.Done();
}

eng::MeshPtr FurnitureModels::Chest() {
    ModelParts p;
    p.Plank({0, 0.32f, 0}, kChestBody, kWood, 0.03f);
    p.Plank({0, 0.72f, 0}, kChestLid, kWoodDark, 0.06f);
    for (float x : {-0.55f, 0.55f}) {
        // The straps are 0.04 deeper than the wood they cross, which leaves them 0.02 proud at
        // front and back. Body and lid need separate ones because the lid is deeper.
        p.Box({x, 0.32f, 0}, {0.08f, 0.62f, 0.82f}, kIron);
        p.Box({x, 0.72f, 0}, {0.08f, 0.24f, 0.88f}, kIron);
    }
    // The lock spans 0.5 to 0.7 and so bridges the joint between body and lid near 0.62.
    p.Box({0, 0.6f, 0.42f}, {0.16f, 0.2f, 0.06f}, kBrass);
    for (float x : {-0.87f, 0.87f}) p.Box({x, 0.45f, 0}, {0.04f, 0.06f, 0.3f}, kIron); // handles
    return p.Done();
}

eng::MeshPtr FurnitureModels::FarChest() {
    ModelParts p;
    p.Block({0, 0.32f, 0}, kChestBody, kWood);
    p.Block({0, 0.72f, 0}, kChestLid, kWoodDark);
    // One strap replaces the pair: it runs from 0.01 to 0.85 and takes the lid strap's depth, the
    // larger of the two.
    for (float x : {-0.55f, 0.55f}) p.Block({x, 0.43f, 0}, {0.08f, 0.84f, 0.88f}, kIron);
    for (float x : {-0.87f, 0.87f}) p.Block({x, 0.45f, 0}, {0.04f, 0.06f, 0.3f}, kIron);
    return p.Done();
}
