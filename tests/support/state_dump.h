// Reading the game's --dump-state files in end-to-end tests: the dump itself, the stored
// values under its "prefs", the screens open and what they show, the scene's objects.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <utility>

namespace state_dump {

// The dump at `path`; throws (failing the test) when it is missing or not JSON.
nlohmann::json Load(const std::string& path);

// A stored value as text (a number as its JSON text), `fallback` when it is not stored.
std::string Pref(const nlohmann::json& dump, const std::string& key, const std::string& fallback = {});
// A stored whole number, `fallback` when it is not stored.
int PrefInt(const nlohmann::json& dump, const std::string& key, int fallback = -9999);
// A stored number; an absent key reads as `fallback` (a value at its default is often not
// written until it changes).
double PrefNumber(const nlohmann::json& dump, const std::string& key, double fallback);

// Units of item `iid` in the stored bag, -1 when no bag is stored at all.
int BagCount(const nlohmann::json& dump, int iid);
// Units of each item in the stored bag, none when no bag is stored.
std::map<int, int> BagCounts(const nlohmann::json& dump);

// Whether the hub lists the screen `name` as open.
bool IsOpen(const nlohmann::json& dump, const std::string& name);
// The dumped screen of that name, or none.
const nlohmann::json* Screen(const nlohmann::json& dump, const std::string& name);
// Whether a dumped screen holds a widget of that name.
bool HasWidget(const nlohmann::json& screen, const std::string& name);

// The bag (`bag`) or chest cell `index` the inventory screens show, or none.
const nlohmann::json* Cell(const nlohmann::json& dump, bool bag, int index);
// (iid, num) shown in that cell, (0, 0) when it is empty or not shown.
std::pair<int, int> Shown(const nlohmann::json& dump, bool bag, int index);

// The first object of that name anywhere in a dumped object tree ("objects"), or none.
const nlohmann::json* FindObject(const nlohmann::json& objects, const std::string& name);

} // namespace state_dump
