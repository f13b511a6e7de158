// Reading a stored slot list (a bag's or a chest's "iid,num,iid,num,...", an empty slot
// stored as ",") in end-to-end tests.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace slot_list {

// (iid, num) per slot, in slot order; (0, 0) for an empty slot.
std::vector<std::pair<int, int>> Slots(const std::string& stored);
// Units of item `iid` over all the slots.
int CountIn(const std::string& stored, int iid);
// Units of each item over all the slots.
std::map<int, int> Counts(const std::string& stored);

} // namespace slot_list
