// Rebuilds the raft from its numbered structure records.
#include "game/core/flow/structure_loader.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "engine/core/log_digest.h"
#include "engine/prefs/pref_store.h"
#include "game/core/ids/const.h"
#include "game/core/state/game_store.h"
#include "game/core/ids/key.h"
#include "game/core/save/pref_text.h"
#include "game/core/save/save_and_load.h"
#include "game/core/save/stct_record.h"
#include "game/core/ids/sid.h"
#include "game/core/ids/stct_kinds.h"
#include "game/raft/grid_store.h"
#include "game/raft/net_store.h"
#include "game/raft/stairs_store.h"

#include <algorithm>

namespace {
constexpr int kPurifierGuideStep = 7;

// The skips of one rebuild: a save of thousands of damaged records gives a few lines and a sum.
eng::LogDigest* gSkips = nullptr;

void Skip(const std::string& key, const std::string& why) {
    const std::string line = "StructureLoader : " + key + " skipped : " + why + " (record kept)";
    // Skips of one kind ("unknown structure 999", "unknown structure 998") read alike.
    const std::string_view kind = std::string_view(why).substr(0, why.find_first_of("\"0123456789"));
    if (gSkips) gSkips->Warning(line, kind);
    else eng::Log::Warning(line);
}

// Numbers n >= 1 of the keys n + "stct", in number order.
std::vector<int> StoredStctNumbers() {
    std::vector<int> out;
    const std::string suffix = Key::STCT;
    for (const std::string& key : eng::Prefs::Get().Keys()) {
        if (key.size() <= suffix.size() || key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const auto no = PrefText::ParseInt(std::string_view(key).substr(0, key.size() - suffix.size()));
        if (!no || *no < 1 || std::to_string(*no) + suffix != key) continue;
        if (*no > StructureLoader::kMaxNo) {
            eng::Log::Warning("StructureLoader : " + key + " has a number above " +
                              std::to_string(StructureLoader::kMaxNo) + " ; not rebuilt (record kept)");
            continue;
        }
        out.push_back(*no);
    }
    std::sort(out.begin(), out.end());
    return out;
}
} // namespace

void StructureLoader::Install() { SaveAndLoad::GetHooks().load = &StructureLoader::LoadStcts; }

void StructureLoader::LoadStcts() {
    mLastLoaded = 0;
    // A home time after the clock (or before its start) would credit or charge time that
    // never passed: it counts as none elapsed.
    const int homeTime =
        SaveAndLoad::GetInt(Key::LAST_HOME_TIME, GameStore::PresentTime(), 0, GameStore::PresentTime());
    const int elapsed = GameStore::PresentTime() - homeTime;
    // The time away is credited once: leaving again before the first tick must not
    // credit it a second time.
    if (elapsed != 0) SaveAndLoad::SetInt(Key::LAST_HOME_TIME, GameStore::PresentTime());

    if (!eng::Prefs::HasKey(Key::MAX_NO)) {
        SaveAndLoad::SetMaxNo(0);
        return;
    }
    const std::vector<int> numbers = StoredStctNumbers();
    const int highest = numbers.empty() ? 0 : numbers.back();
    int maxNo = SaveAndLoad::GetInt(Key::MAX_NO, -1);
    if (maxNo > kMaxNo) {
        eng::Log::Warning("StructureLoader : \"maxNo\" " + std::to_string(maxNo) + " is above " +
                          std::to_string(kMaxNo) + " ; numbering goes on from " + std::to_string(highest));
        maxNo = highest;
    } else if (maxNo < 0 || maxNo < highest) {
        // Numbering must stay above every stored record, or a new structure would take
        // the number (and the side records) of an old one.
        eng::Log::Warning("StructureLoader : \"maxNo\" " + std::to_string(maxNo) + " is below the records' " +
                          std::to_string(highest) + " ; numbering goes on from " + std::to_string(highest));
        maxNo = std::max(maxNo, highest);
    }
    SaveAndLoad::SetMaxNo(maxNo);

    if (!mHooks.spawn) {
        if (!numbers.empty())
            eng::Log::Warning("StructureLoader : no structure templates ; " + std::to_string(numbers.size()) +
                              " records not rebuilt");
        return;
    }
    // Walk the stored numbers rather than 1..maxNo: the same order, without a pass over
    // every number a damaged "maxNo" might claim.
    eng::LogDigest skips("StructureLoader");
    gSkips = &skips;
    struct Done {
        ~Done() { gSkips = nullptr; }
    } done;
    for (const int no : numbers) {
        const std::string key = SaveAndLoad::StctKey(no, Key::STCT);
        const eng::PrefStore::type t = eng::Prefs::Get().TypeOf(key);
        if (t != eng::PrefStore::type::text) {
            Skip(key, "not a string");
            continue;
        }
        const std::string text = eng::Prefs::GetString(key);
        if (text.empty()) continue;
        std::string why;
        const auto rec = StctRecord::Parse(no, text, &why);
        if (!rec) {
            Skip(key, why);
            continue;
        }
        if (LoadOne(*rec, elapsed)) ++mLastLoaded;
    }
}

bool StructureLoader::LoadOne(const StctRecord& rec, int elapsed) {
    const std::string key = SaveAndLoad::StctKey(rec.no, Key::STCT);
    const StctKind* kind = StctKinds::Find(rec.sid);
    if (!kind) {
        Skip(key, "unknown structure " + std::to_string(rec.sid));
        return false;
    }
    eng::GameObject* obj = mHooks.spawn(Sid::ToIid(rec.sid));
    if (!obj) {
        Skip(key, "no template for item " + std::to_string(Sid::ToIid(rec.sid)));
        return false;
    }
    eng::Transform& t = obj->transform();
    t.SetLocalPosition(rec.pos);
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
    t.SetRotation(StctRecord::TurnOf(rec.face) * t.rotation());

    const int layer = GridStore::GetLayer(*obj);
    obj->SetLayer(layer + Const::BASE_LAYER);
    // The grid starts bare at every raft-scene load, so a refusal means the record is off
    // the grid or on cells an earlier record already took (the first one keeps them).
    if (!GridStore::RegistStct(rec.sid, *obj, true)) {
        Skip(key, "the grid refused it (off the grid or on another structure's cell)");
        eng::GOTools::Destroy(obj);
        return false;
    }
    if (rec.sid == Sid::ITEM_NET) NetStore::Add(*obj);
    if (rec.sid == Sid::STAIRS) StairsStore::Add(*obj, layer);
    if (mHooks.setNo) mHooks.setNo(*obj, rec.no);
    LoadByKind(*obj, *kind, rec, layer, elapsed);
    return true;
}

void StructureLoader::LoadByKind(eng::GameObject& obj, const StctKind& kind, const StctRecord& rec, int layer,
                                 int elapsed) {
    const int no = rec.no;
    auto fields = [&](const char* suffix) { return SaveAndLoad::GetString(SaveAndLoad::StctKey(no, suffix)); };

    if (kind.plot) {
        if (mHooks.loadPlantation) {
            const auto f = fields(Key::PLANTATION);
            mHooks.loadPlantation(obj, f ? &*f : nullptr);
        }
    } else if (rec.sid == Sid::SHIPWAY) {
        if (GameStore::RaftLevel() != 0 && mHooks.showBoat) mHooks.showBoat(obj);
    } else if (rec.sid == Sid::DOOR) {
        for (eng::Transform* child : obj.transform().children()) child->gameObject().SetLayer(layer + Const::BASE_LAYER);
    } else if (kind.chest) {
        if (eng::Prefs::HasKey(SaveAndLoad::StctKey(no, Key::CHEST)) && mHooks.loadChest) {
            const auto f = fields(Key::CHEST);
            mHooks.loadChest(obj, f ? *f : Fields{});
            if (mHooks.loadChestTool) {
                const auto tools = fields(Key::TOOL);
                mHooks.loadChestTool(obj, tools ? &*tools : nullptr);
            }
        }
    }

    if (rec.sid == Sid::WATER_PURIFIER && mHooks.setWaterPurifier) {
        const bool done = mHooks.guideStepDone && mHooks.guideStepDone(kPurifierGuideStep);
        if (!done) mHooks.setWaterPurifier(obj);
    }
    if (kind.queue && eng::Prefs::HasKey(SaveAndLoad::StctKey(no, Key::QUEUE)) && mHooks.loadQueue) {
        const auto f = fields(Key::QUEUE);
        mHooks.loadQueue(obj, f ? *f : Fields{}, elapsed);
    }
}
