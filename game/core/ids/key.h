// Preference-store keys under which the game keeps its progress (structure records
// are a structure number followed by STCT).
#pragma once

class Key {
public:
    static constexpr const char* TIME = "time";
    static constexpr const char* VP = "vp";
    static constexpr const char* TP = "tp";
    static constexpr const char* HP = "hp";
    static constexpr const char* PLAYER_POS = "playerPos";
    static constexpr const char* STCT = "stct";
    static constexpr const char* MAX_NO = "maxNo";
    static constexpr const char* XP = "xp";
    static constexpr const char* BAG = "bag";
    static constexpr const char* CHEST = "chest";
    static constexpr const char* QUEUE = "queue";
    static constexpr const char* TOOL = "tool";
    static constexpr const char* RAFT = "raft";
    static constexpr const char* RAFT_LEVEL = "raft_Level";
    static constexpr const char* PLANTATION = "plantation";
    // No + QUEUE_AT / No + PLANTATION_AT: the game second the record No + QUEUE / No +
    // PLANTATION speaks of. The clocks in those records count down in memory every second;
    // the records are written only when more than the clock changes, and the loader counts
    // the seconds since this mark (a record without one speaks of "lastHomeTime").
    static constexpr const char* QUEUE_AT = "queueAt";
    static constexpr const char* PLANTATION_AT = "plantationAt";
    static constexpr const char* STAGE = "stage";
    static constexpr const char* LAST_HOME_TIME = "lastHomeTime";
    static constexpr const char* STORE_BAG = "storeBag";
    static constexpr const char* HAS_ATTACK = "hasAttack";
    static constexpr const char* POWER = "power";
    static constexpr const char* LAST_GET_POWER_TIME = "lastGetPowerTime";
    static constexpr const char* IS_FIRST = "isFirst";
    static constexpr const char* IS_NOVICE = "isNovice";
    static constexpr const char* NOVICE_STEP = "noviceStep";
    static constexpr const char* FIRST_OPEN_TIME = "firstOpenTime";
    static constexpr const char* SPECIAL_01 = "special_01";
    static constexpr const char* SPECIAL_02 = "special_02";
    static constexpr const char* IS_FIRST_BOX = "IsFirstBox"; // the starter pack was given
};
