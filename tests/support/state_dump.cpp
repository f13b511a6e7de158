// Reading the game's --dump-state files in end-to-end tests.
#include "support/state_dump.h"

#include "support/slot_list.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace state_dump {

nlohmann::json Load(const std::string& path) {
    std::ifstream in(path);
    // Without this check a missing file would reach parse as an empty stream and fail as a syntax
    // error that doesn't give the path.
    if (!in) throw std::runtime_error("no state dump at " + path);
    return nlohmann::json::parse(in);
}

std::string Pref(const nlohmann::json& dump, const std::string& key, const std::string& fallback) {
    // The dump is const, so operator[] can't add a missing key: "prefs" must exist here, and a
    // pref's key is tested with contains before it is indexed.
    const auto& p = dump["prefs"];
    if (!p.contains(key)) return fallback;
    const auto& v = p[key]["value"];
    // dump() would keep the quotes around a string, so text is taken with get; a stored 5 comes
    // back as "5".
    return v.is_string() ? v.get<std::string>() : v.dump();
}

int PrefInt(const nlohmann::json& dump, const std::string& key, int fallback) {
    const auto& p = dump["prefs"];
    // get<int> drops a fraction, so 2.7 reads as 2, and throws if the value is a string.
    return p.contains(key) ? p[key]["value"].get<int>() : fallback;
}

double PrefNumber(const nlohmann::json& dump, const std::string& key, double fallback) {
    const auto& p = dump["prefs"];
    return p.contains(key) ? p[key]["value"].get<double>() : fallback;
}

int BagCount(const nlohmann::json& dump, int iid) {
    const auto& p = dump["prefs"];
    // -1 keeps "no bag stored" apart from 0, a stored bag without the item.
    if (!p.contains("bag")) return -1;
    return slot_list::CountIn(p["bag"]["value"].get<std::string>(), iid);
}

std::map<int, int> BagCounts(const nlohmann::json& dump) {
    const auto& p = dump["prefs"];
    if (!p.contains("bag")) return {};
    return slot_list::Counts(p["bag"]["value"].get<std::string>());
}

bool IsOpen(const nlohmann::json& dump, const std::string& name) {
    const auto& open = dump["hub"]["open"];
    return std::find(open.begin(), open.end(), name) != open.end();
}

// The pointer leads into `dump`, so the dump must outlive it; the same holds for Cell and
// FindObject.
const nlohmann::json* Screen(const nlohmann::json& dump, const std::string& name) {
    for (const auto& s : dump["screens"])
        if (s["name"] == name) return &s;
    return nullptr;
}

bool HasWidget(const nlohmann::json& screen, const std::string& name) {
    for (const auto& w : screen["ui"])
        if (w["name"] == name) return true;
    return false;
}

const nlohmann::json* Cell(const nlohmann::json& dump, bool bag, int index) {
    // Bag and chest cells share one array, so the index alone doesn't identify a cell.
    for (const auto& c : dump["inventory"]["cells"])
        if (c["bag"] == bag && c["index"] == index) return &c;
    return nullptr;
}

std::pair<int, int> Shown(const nlohmann::json& dump, bool bag, int index) {
    const nlohmann::json* c = Cell(dump, bag, index);
    if (!c || !c->contains("iid")) return {0, 0};
    return {(*c)["iid"].get<int>(), (*c)["num"].get<int>()};
}

const nlohmann::json* FindObject(const nlohmann::json& objects, const std::string& name) {
    // Depth first: with A holding X, followed by a sibling X, the X inside A is returned.
    for (const auto& o : objects) {
        if (o["name"] == name) return &o;
        if (const nlohmann::json* c = FindObject(o["children"], name)) return c;
    }
    return nullptr;
}

} // namespace state_dump
