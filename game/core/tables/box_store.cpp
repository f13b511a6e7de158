// The "box" table.
#include "game/core/tables/box_store.h"

#include "game/core/tables/table_loader.h"

#include "engine/core/run_seed.h"

#include <random>

// Groups the table rows into one Box per crate item id, then draws crate contents from those
// boxes. The lookup gives an index into mBoxes, which the drawing methods take; they choose how
// many entries to draw and leave the weighted choice to Box::GetList.
void BoxStore::Init() {
    const auto parse = [](TableRow& row) {
        return BoxMtrl{row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4)};
    };
    TableLoader::Load(mLoaded, "box", 5, parse, [](BoxMtrl&& m, TableRow& row) {
        // Box sums the weights and uses the total as the range of its draw, so a negative one
        // would distort it.
        if (m.weight < 0) {
            row.Reject("negative weight");
            return;
        }
        int index = -1;
        for (std::size_t b = 0; b < mBoxes.size(); ++b) {
            if (mBoxes[b].iid == m.iid) {
                index = static_cast<int>(b);
                break;
            }
        }
        // Boxes stand in order of first appearance, and the rows of one crate need not be
        // adjacent.
        if (index < 0) {
            mBoxes.emplace_back();
            mBoxes.back().iid = m.iid;
            index = static_cast<int>(mBoxes.size()) - 1;
        }
        mBoxes[index].Add(m);
    });
}

int BoxStore::GetBoxIndex(int iid) {
    Init();
    for (std::size_t i = 0; i < mBoxes.size(); ++i) {
        if (mBoxes[i].iid == iid) return static_cast<int>(i);
    }
    return -1;
}

std::vector<BoxMtrl> BoxStore::GetBoxMtrlList(int index) {
    static std::mt19937 engine{eng::RunSeed::Next()};
    // The distribution includes both ends, hence n - 1.
    return GetBoxMtrlList(index, [](int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine); });
}

std::vector<BoxMtrl> BoxStore::GetBoxMtrlList(int index, const Box::Draw& below) {
    Init();
    if (index < 0 || index >= static_cast<int>(mBoxes.size())) return {};
    // below(3) gives 0, 1 or 2, so k is 2 to 4. A crate with fewer entries than k yields all it
    // has.
    int k = 2 + below(3);
    return mBoxes[index].GetList(k, below);
}

const std::vector<Box>& BoxStore::GetBoxes() {
    Init();
    return mBoxes;
}

void BoxStore::ResetForTests() {
    mBoxes.clear();
    mLoaded = false;
}
