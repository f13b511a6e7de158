// The game's view of the preference store: typed reads with fallbacks, the list and
// position formats, structure records, the death reset and the new-game wipe.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class GameObject;
class Transform;
} // namespace eng

// Static, main thread only. Every set is one key written through at once.
//
// Reads never fail: a missing key gives the fallback; a key stored with another type,
// or a list or position that does not parse, gives the fallback and a warning naming
// the key. Reads never change or delete what is stored.
class SaveAndLoad {
public:
    // Ints. A float is stored rounded, halves to the even neighbour (98.5 -> 98); NaN is
    // refused with a warning and the old value kept.
    static int GetInt(const std::string& key, int def);
    // An int for a use that allows only lo..hi: a stored value outside gives def and a
    // warning naming the key, the value and the fallback.
    static int GetInt(const std::string& key, int def, int lo, int hi);
    static void SetInt(const std::string& key, int val);
    static void SetInt(const std::string& key, double val);

    // Flags are ints: true exactly when the stored int is 1.
    static bool GetBool(const std::string& key, bool def);
    static void SetBool(const std::string& key, bool flag);

    // Lists: the stored text split on ","; none when missing, empty or not text.
    static std::optional<std::vector<std::string>> GetString(const std::string& key);
    // A list of ints; none when missing or empty, none with a warning when a part is not an int.
    static std::optional<std::vector<int>> GetInts(const std::string& key);
    // The raw text ("" when missing or not text).
    static std::string GetText(const std::string& key);
    static void SetString(const std::string& key, const std::string& str);

    // Positions "x,y,z"; (0, 0, 0) when missing or unreadable.
    static void SetPos(const std::string& key, float x, float y, float z);
    static glm::vec3 GetPos(const std::string& key);

    static void DeleteKey(const std::string& key);
    static void AddKey(const std::string& key); // stores 1
    static bool HasFile();                      // "xp" exists: a game to continue

    // What the layers above plug in when they load; an empty hook does nothing.
    struct Hooks {
        // Rebuilds the saved structures (StructureLoader::LoadStcts).
        std::function<void()> load;
        // The death reset's part outside the store: the tool in hand (GameStore).
        std::function<void()> dead;
    };
    static Hooks& GetHooks() { return mHooks; }

    // Rebuilds the saved structures (the load hook); raft-scene start, after GridStore::Init.
    static void Load();

    // Structure numbers: mMaxNo + 1, stored as "maxNo". Numbers are never reused in a save.
    static int NextStctNo();
    static int MaxNo() { return mMaxNo; }
    static void SetMaxNo(int no) { mMaxNo = no; } // the structure loader, from "maxNo"

    // Key of a structure's record: No + suffix ("17stct", "3chest").
    static std::string StctKey(int no, const char* suffix);
    // Facing code of a forward vector (StctRecord::FaceOf).
    static int FaceOf(const glm::vec3& forward);

    // Structure record No + "stct" (StctRecord) from the world position and forward
    // direction of t. A number below 1 is refused with a warning.
    static void AddStct(int no, int sid, const eng::Transform& t);
    // The structure is being moved: only its No + "stct" goes.
    static void DeleteStctTemp(int no);
    // A structure is gone: No + "stct", and its chest, queue or plot record by kind.
    static void DeleteStct(int no, int sid);

    // Object forms, for structures that carry their number and kind (StctIdentity).
    // An object without them is left alone with a warning.
    static void AddStct(const eng::GameObject* obj);
    static void DeleteStctTemp(const eng::GameObject* obj);
    static void DeleteStct(const eng::GameObject* obj);

    // Death reset: bag and bag tools go, vitals become 100 / 100 / 50, the tool in hand is
    // cleared (the dead hook); everything else stays. IsDead answers true once after it.
    static void Dead();
    static bool IsDead();

    // New game: every numbered structure record and the progress keys go, and numbering
    // starts again at 1; the guide, offer, analytics, coin and settings keys stay.
    static void DeleteAll();

    // A numbered structure record key: digits (no leading 0) + stct/chest/tool/queue/plantation.
    static bool IsStctRecordKey(const std::string& key);
    // Keys the new-game wipe removes besides the numbered records.
    static const std::vector<std::string>& ProgressKeys();

private:
    static inline Hooks mHooks;
    static inline int mMaxNo = 0;
    static inline bool mDead = false;
};
