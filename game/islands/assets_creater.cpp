// Resource placement from the position files and the "resources" rows.
#include "game/islands/assets_creater.h"

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "game/core/state/game_store.h"
#include "game/core/state/global_define.h"
#include "game/core/tables/island_res_store.h"
#include "game/islands/island_random.h"
#include "game/islands/position_file.h"

#include <algorithm>

// Places a random selection of stored positions as child objects. Start looks up the island's row
// for this kind, reads the position file named after the object, draws how many to place and lets
// Choose pick the records. Each record then gets a template through Variant, and with no
// templates, row or file nothing is placed. Choose draws whichever is fewer, the records to drop
// or those to keep: of 10 records, 7 wanted means 3 removals, and 3 wanted means 3 picks.
std::vector<PositionRecord> AssetsCreater::Choose(std::vector<PositionRecord> records, int n) {
    const int count = static_cast<int>(records.size());
    if (n <= 0) return {};
    if (n >= count) return records;
    if (n > count / 2) {
        while (static_cast<int>(records.size()) > n)
            records.erase(records.begin() + IslandRandom::Range(0, static_cast<int>(records.size()) - 1));
        return records;
    }
    std::vector<PositionRecord> out;
    while (static_cast<int>(out.size()) < n) {
        const int i = IslandRandom::Range(0, static_cast<int>(records.size()) - 1);
        out.push_back(records[static_cast<std::size_t>(i)]);
        records.erase(records.begin() + i);
    }
    return out;
}

int AssetsCreater::Variant(float v, std::size_t count, bool capable) {
    if (!capable || count < 2) return 0;
    // The top band falls back to template 1 when there are only two, so the index stays below
    // count.
    if (v >= 0.95f) return count >= 3 ? 2 : 1;
    if (v >= 0.85f) return 1;
    return 0;
}

void AssetsCreater::Start() {
    if (pfbAssets.empty()) {
        eng::Log::Warning("Empty pfb !");
        return;
    }
    const IslandRes* row = IslandResStore::GetIslandRes(GameStore::CurrentIsland(), iid);
    if (!row) return;
    const std::string name = gameObject().name();
    const std::string path = "/Assets/" + name + ".txt";
    const std::optional<std::string> text = eng::Assets::ReadText(path);
    if (!text) {
        eng::Log::Warning("AssetsCreater : no position file " + path + ", no " + name + " on this island");
        return;
    }
    const std::vector<PositionRecord> records = PositionFile::Parse(*text, path);
    const int n = IslandRandom::Range(row->min, row->max);
    const bool capable = GlobalDefine::IsNewPhone();
    for (const PositionRecord& r : Choose(records, n)) {
        // The draw is made even on a device where Variant ignores it, so the number of draws does
        // not depend on the device.
        const int v = Variant(IslandRandom::Range(0.0f, 1.0f), pfbAssets.size(), capable);
        eng::GameObject* obj = eng::GOTools::AddChild(&gameObject(), pfbAssets[static_cast<std::size_t>(v)], r.pos);
        // A failed spawn is skipped and not counted in mPlaced.
        if (!obj) continue;
        obj->transform().SetLocalScale(glm::vec3(r.scale));
        ++mPlaced;
    }
}
