// The game's view of the preference store: typed reads, formats, death and new game.
#include "game/core/save/save_and_load.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "game/core/ids/key.h"
#include "game/core/save/pref_text.h"
#include "game/core/save/stct_record.h"
#include "game/core/ids/stct_kinds.h"
#include "game/core/ids/stct_identity.h"

#include <cmath>
#include <string_view>

namespace {
using type = eng::PrefStore::type;

const char* TypeName(type t) {
    switch (t) {
    case type::integer: return "int";
    case type::real: return "float";
    case type::text: return "string";
    default: return "none";
    }
}

// True when key holds a value of type want; a value of another type is reported.
bool Holds(const std::string& key, type want) {
    // The type is asked before any typed getter runs, so a missing key can be told from one stored
    // as another type. A missing key is ordinary, as in a new game, and returns false without a
    // warning.
    const type t = eng::Prefs::Get().TypeOf(key);
    if (t == want) return true;
    if (t != type::none)
        eng::Log::Warning("SaveAndLoad : key \"" + key + "\" holds a " + TypeName(t) + ", not a " + TypeName(want) +
                          " ; using the default");
    return false;
}

// DeleteAll and IsStctRecordKey both walk this list, so a new kind of numbered record must be
// added here or it survives the new-game wipe.
constexpr const char* kSideSuffixes[] = {"stct", "chest", "tool", "queue", "queueAt", "plantation", "plantationAt"};
} // namespace

int SaveAndLoad::GetInt(const std::string& key, int def) {
    return Holds(key, type::integer) ? eng::Prefs::GetInt(key, def) : def;
}

int SaveAndLoad::GetInt(const std::string& key, int def, int lo, int hi) {
    // The fallback is returned as given, without being checked against lo..hi.
    if (!Holds(key, type::integer)) return def;
    const int v = eng::Prefs::GetInt(key, def);
    // Both ends are allowed. A value outside is replaced by def, not clamped: with 0..100 and a
    // default of 50, a stored 101 gives 50, not 100.
    if (v >= lo && v <= hi) return v;
    eng::Log::Warning("SaveAndLoad : key \"" + key + "\" holds " + std::to_string(v) + ", outside " + std::to_string(lo) +
                      ".." + std::to_string(hi) + " ; using " + std::to_string(def));
    return def;
}

void SaveAndLoad::SetInt(const std::string& key, int val) { eng::Prefs::SetInt(key, val); }

void SaveAndLoad::SetInt(const std::string& key, double val) {
    const auto r = PrefText::RoundHalfEven(val);
    if (!r) {
        eng::Log::Warning("SaveAndLoad : NaN for key \"" + key + "\" not stored");
        return;
    }
    eng::Prefs::SetInt(key, *r);
}

// The default counts only when the key is missing or not an int. A stored 2 gives false even when
// def is true.
bool SaveAndLoad::GetBool(const std::string& key, bool def) { return GetInt(key, def ? 1 : 0) == 1; }

void SaveAndLoad::SetBool(const std::string& key, bool flag) { eng::Prefs::SetInt(key, flag ? 1 : 0); }

std::optional<std::vector<std::string>> SaveAndLoad::GetString(const std::string& key) {
    if (!Holds(key, type::text)) return std::nullopt;
    return PrefText::Split(eng::Prefs::GetString(key));
}

std::optional<std::vector<int>> SaveAndLoad::GetInts(const std::string& key) {
    const auto parts = GetString(key);
    // GetString has already warned about a key of another type, so nothing more is reported here.
    if (!parts) return std::nullopt;
    auto ints = PrefText::ToInts(*parts);
    if (!ints)
        eng::Log::Warning("SaveAndLoad : key \"" + key + "\" is not a list of ints : \"" +
                          eng::Log::Excerpt(eng::Prefs::GetString(key)) + "\" ; using the default");
    return ints;
}

std::string SaveAndLoad::GetText(const std::string& key) {
    return Holds(key, type::text) ? eng::Prefs::GetString(key) : std::string();
}

void SaveAndLoad::SetString(const std::string& key, const std::string& str) { eng::Prefs::SetString(key, str); }

void SaveAndLoad::SetPos(const std::string& key, float x, float y, float z) {
    // PosText also writes the position part of a structure record, so a change to its format
    // affects both kinds of stored text.
    eng::Prefs::SetString(key, PrefText::PosText({x, y, z}));
}

glm::vec3 SaveAndLoad::GetPos(const std::string& key) {
    if (!Holds(key, type::text)) return glm::vec3(0.0f);
    const std::string text = eng::Prefs::GetString(key);
    if (const auto p = PrefText::ParsePos(text)) return *p;
    eng::Log::Warning("SaveAndLoad : key \"" + key + "\" is not a position : \"" + eng::Log::Excerpt(text) +
                      "\" ; using (0, 0, 0)");
    // The origin is also a valid stored position, so a caller cannot tell from the result alone
    // that the read fell back.
    return glm::vec3(0.0f);
}

void SaveAndLoad::DeleteKey(const std::string& key) { eng::Prefs::DeleteKey(key); }

void SaveAndLoad::AddKey(const std::string& key) { eng::Prefs::SetInt(key, 1); }

// Only the key's presence is tested, not its type or value. DeleteAll removes this key with the
// progress keys, so after a wipe there is nothing to continue until experience is stored again.
bool SaveAndLoad::HasFile() { return eng::Prefs::HasKey(Key::XP); }

void SaveAndLoad::Load() {
    if (mHooks.load) mHooks.load();
}

int SaveAndLoad::NextStctNo() {
    // SetMaxNo must have restored the counter first. With "maxNo" stored as 17 and the counter
    // still 0, this would hand out 1 again and store 1 over the 17.
    ++mMaxNo;
    eng::Prefs::SetInt(Key::MAX_NO, mMaxNo);
    return mMaxNo;
}

// No separator is needed, because the suffixes start with a letter and IsStctRecordKey can see
// where the digits end.
std::string SaveAndLoad::StctKey(int no, const char* suffix) { return std::to_string(no) + suffix; }

int SaveAndLoad::FaceOf(const glm::vec3& forward) { return StctRecord::FaceOf(forward); }

void SaveAndLoad::AddStct(int no, int sid, const eng::Transform& t) {
    // NextStctNo increments before it returns, so real numbers start at 1. A key such as "0stct"
    // would also fail IsStctRecordKey and escape the wipe.
    if (no < 1) {
        eng::Log::Warning("SaveAndLoad : structure " + std::to_string(sid) + " has no number " + std::to_string(no) +
                          " ; record not written");
        return;
    }
    // Only four facings can be stored. A forward vector off the axes is saved as face 0, so its
    // exact turn is lost.
    eng::Prefs::SetString(StctKey(no, Key::STCT), StctRecord{no, sid, t.position(), FaceOf(t.forward())}.Text());
}

// Chest, queue and plot records stay under the same number, so a moved structure must be added
// again with that number to keep them.
void SaveAndLoad::DeleteStctTemp(int no) { eng::Prefs::DeleteKey(StctKey(no, Key::STCT)); }

void SaveAndLoad::DeleteStct(int no, int sid) {
    eng::Prefs::Batch batch; // the structure and its side records go in one commit
    eng::Prefs::DeleteKey(StctKey(no, Key::STCT));
    const StctKind* kind = StctKinds::Find(sid);
    // The kind decides which side records exist, so for an unknown sid only the main record is
    // removed.
    if (!kind) return;
    if (kind->chest)
        eng::Prefs::DeleteKey(StctKey(no, Key::CHEST));
    else if (kind->queue) {
        eng::Prefs::DeleteKey(StctKey(no, Key::QUEUE));
        eng::Prefs::DeleteKey(StctKey(no, Key::QUEUE_AT));
    } else if (kind->plot) {
        eng::Prefs::DeleteKey(StctKey(no, Key::PLANTATION));
        eng::Prefs::DeleteKey(StctKey(no, Key::PLANTATION_AT));
    }
}

namespace {
std::optional<StctIdentity::Id> IdentityOf(const eng::GameObject* obj, const char* what) {
    // A null object is ignored quietly, while an object without an identity is reported. In both
    // cases the object forms below do nothing more.
    if (!obj) return std::nullopt;
    auto id = StctIdentity::Of(*obj);
    if (!id) eng::Log::Warning(std::string("SaveAndLoad : ") + what + " : " + obj->name() + " is not a structure");
    return id;
}
} // namespace

void SaveAndLoad::AddStct(const eng::GameObject* obj) {
    if (const auto id = IdentityOf(obj, "AddStct")) AddStct(id->no, id->sid, obj->transform());
}

void SaveAndLoad::DeleteStctTemp(const eng::GameObject* obj) {
    if (const auto id = IdentityOf(obj, "DeleteStctTemp")) DeleteStctTemp(id->no);
}

void SaveAndLoad::DeleteStct(const eng::GameObject* obj) {
    if (const auto id = IdentityOf(obj, "DeleteStct")) DeleteStct(id->no, id->sid);
}

void SaveAndLoad::Dead() {
    // The flag lives only in memory, while the reset values below go to the store. After a restart
    // the reset still holds, but IsDead answers false.
    mDead = true;
    eng::Prefs::DeleteKey(Key::BAG);
    eng::Prefs::DeleteKey(Key::TOOL);
    // These writes change the store only. GameStore keeps its own copies of the vitals and takes
    // up the new values when Reload reads them.
    eng::Prefs::SetInt(Key::VP, 100);
    eng::Prefs::SetInt(Key::TP, 100);
    eng::Prefs::SetInt(Key::HP, 50);
    // The hook runs after the stored values are reset, so it already sees the new state.
    if (mHooks.dead) mHooks.dead();
}

bool SaveAndLoad::IsDead() {
    if (!mDead) return false;
    // Asking uses up the answer, so a second caller gets false until the next death.
    mDead = false;
    return true;
}

const std::vector<std::string>& SaveAndLoad::ProgressKeys() {
    static const std::vector<std::string> kKeys = {
        Key::TIME,       Key::VP,         Key::TP,     Key::HP,         Key::PLAYER_POS,     Key::MAX_NO,
        Key::XP,         Key::BAG,        Key::TOOL,   Key::RAFT,       Key::RAFT_LEVEL,     Key::STAGE,
        Key::LAST_HOME_TIME, Key::STORE_BAG, Key::HAS_ATTACK, Key::POWER, Key::LAST_GET_POWER_TIME};
    return kKeys;
}

bool SaveAndLoad::IsStctRecordKey(const std::string& key) {
    std::size_t digits = 0;
    while (digits < key.size() && key[digits] >= '0' && key[digits] <= '9') ++digits;
    // "12stct" passes with two digits, while "stct" and "012stct" are refused, since
    // std::to_string of a number from 1 up never writes a leading zero.
    if (digits == 0 || key[0] == '0') return false;
    // The whole rest of the key must equal a suffix, so "3queueAt" matches its own entry and
    // "3chests" matches none.
    const std::string_view suffix = std::string_view(key).substr(digits);
    for (const char* s : kSideSuffixes)
        if (suffix == s) return true;
    return false;
}

void SaveAndLoad::DeleteAll() {
    // Numbers 1..mMaxNo, and every other numbered record too: mMaxNo may lag behind the
    // stored "maxNo" (no raft scene loaded yet), and a record left behind would come back
    // in the new game under a reused number.
    for (int no = 1; no <= mMaxNo; ++no)
        for (const char* suffix : kSideSuffixes) eng::Prefs::DeleteKey(StctKey(no, suffix));
    for (const std::string& key : eng::Prefs::Get().Keys())
        if (IsStctRecordKey(key)) eng::Prefs::DeleteKey(key);
    for (const std::string& key : ProgressKeys()) eng::Prefs::DeleteKey(key);
    // The stored "maxNo" went with the progress keys, so the counter in memory must go too.
    // Otherwise the next structure would continue the old numbering instead of getting 1.
    mMaxNo = 0;
}
