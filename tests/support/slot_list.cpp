// Reading a stored slot list in end-to-end tests.
#include "support/slot_list.h"

#include <sstream>

namespace slot_list {

// Reads comma-separated pairs of id and count, keeping the order and the empty slots: "7,2,,,7,1"
// gives (7,2), (0,0), (7,1), and CountIn for 7 adds up to 3. A last field without a partner is
// dropped.
std::vector<std::pair<int, int>> Slots(const std::string& stored) {
    std::vector<std::string> f;
    std::stringstream ss(stored);
    for (std::string c; std::getline(ss, c, ',');) f.push_back(c);
    std::vector<std::pair<int, int>> out;
    for (std::size_t i = 0; i + 1 < f.size(); i += 2)
        out.emplace_back(f[i].empty() ? 0 : std::stoi(f[i]), f[i + 1].empty() ? 0 : std::stoi(f[i + 1]));
    return out;
}

int CountIn(const std::string& stored, int iid) {
    int n = 0;
    for (const auto& [id, num] : Slots(stored))
        if (id == iid) n += num;
    return n;
}

// Unlike Slots, this leaves out a pair with an empty field, so that same list gives only 7 with 3.
std::map<int, int> Counts(const std::string& stored) {
    std::map<int, int> out;
    std::stringstream ss(stored);
    std::string iid, num;
    while (std::getline(ss, iid, ',') && std::getline(ss, num, ','))
        if (!iid.empty() && !num.empty()) out[std::stoi(iid)] += std::stoi(num);
    return out;
}

} // namespace slot_list
