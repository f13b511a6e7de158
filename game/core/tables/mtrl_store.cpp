// The "material" table.
#include "game/core/tables/mtrl_store.h"

#include "game/core/tables/table_loader.h"

// Loads the recipe rows on first use. It uses LoadList, which lets keys repeat, because a product
// takes one row for each of its ingredients. GetMtrlList copies the matching rows, so a caller may
// change its list without touching the table.
void MtrlStore::Init() {
    TableLoader::LoadList(mLoaded, "material", 3, mMtrls, [](TableRow& row) {
        return Mtrl{row.Int(0), row.Int(1), row.Int(2)};
    });
}

std::vector<Mtrl> MtrlStore::GetMtrlList(int iid) {
    Init();
    std::vector<Mtrl> list;
    for (const Mtrl& m : mMtrls) {
        if (m.iid == iid) list.push_back(m);
    }
    return list;
}

const std::vector<Mtrl>& MtrlStore::GetAll() {
    Init();
    return mMtrls;
}

void MtrlStore::ResetForTests() {
    mMtrls.clear();
    mLoaded = false;
}
