// Weighted draw of a crate's contents.
#include "game/core/tables/box.h"

void Box::Add(const BoxMtrl& entry) {
    mtrlList.push_back(entry);
    totalWeight += entry.weight;
}

std::vector<BoxMtrl> Box::GetList(int k, const Draw& below) const {
    if (k == static_cast<int>(mtrlList.size())) return mtrlList;
    std::vector<BoxMtrl> taken;
    if (k <= 0) return taken;

    std::vector<BoxMtrl> rest = mtrlList;
    int restWeight = totalWeight;
    for (int draw = 0; draw < k && !rest.empty(); ++draw) {
        // An all-zero (or broken negative) rest still yields its last entry rather
        // than asking for a draw below zero.
        int r = restWeight > 0 ? below(restWeight) : 0;
        for (int i = static_cast<int>(rest.size()) - 1; i >= 0; --i) {
            if (rest[i].weight > r || (restWeight <= 0 && i == static_cast<int>(rest.size()) - 1)) {
                restWeight -= rest[i].weight;
                taken.push_back(rest[i]);
                rest.erase(rest.begin() + i);
                break;
            }
            r -= rest[i].weight;
        }
    }
    return taken;
}
