// Scatters one kind of island resource (trees, rocks, soil, carrots) as children of its
// object when the scene loads: the positions come from the streaming-assets file
// "Assets/" + the object's name + ".txt", how many from the island's "resources" row.
#pragma once

#include "engine/core/component.h"

#include <string>
#include <vector>

struct PositionRecord;

class AssetsCreater : public eng::Component {
public:
    std::vector<std::string> pfbAssets; // templates; 1 and 2 are richer variants
    int iid = 0;                        // resource kind of the "resources" rows

    void Start() override; // the scene has set the templates and the kind by then

    // Which records are used when N are wanted: all when N covers them, random ones
    // removed (the rest in file order) when N is more than half, else N drawn without
    // repetition in drawing order.
    static std::vector<PositionRecord> Choose(std::vector<PositionRecord> records, int n);
    // Template index for a draw v in [0, 1] with `count` templates on a capable device.
    static int Variant(float v, std::size_t count, bool capable);

    int placed() const { return mPlaced; }

private:
    int mPlaced = 0;
};
