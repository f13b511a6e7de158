// Progress event names reported to the SDK bridge; each value is its own name.
#pragma once

// Lists event names as compile-time C strings, with no state or logic. Each value repeats its
// constant's name letter for letter, so the two have to be changed together to keep that rule.
// Changing a value changes the name that is reported, and whatever matches on the old text would
// no longer recognise it.
class MessageID {
public:
    // These three stand alone: they carry underscores and have no partner, unlike the names after
    // them.
    static constexpr const char* Stage_Page_DayNum = "Stage_Page_DayNum";
    static constexpr const char* Stage_Page_Level = "Stage_Page_Level";
    static constexpr const char* Stage_Page_Guide = "Stage_Page_Guide";
    // From here to the end the names come in pairs, one for a Number and one for a Times event, so
    // a new entry in this style needs both.
    static constexpr const char* KaiPingNumber = "KaiPingNumber";
    static constexpr const char* KaiPingTimes = "KaiPingTimes";
    static constexpr const char* HealthPageNumber = "HealthPageNumber";
    static constexpr const char* HealthPageTimes = "HealthPageTimes";
    static constexpr const char* MainPageNumber = "MainPageNumber";
    static constexpr const char* MainPageTimes = "MainPageTimes";
    static constexpr const char* LotteryNumber = "LotteryNumber";
    static constexpr const char* LotteryTimes = "LotteryTimes";
    static constexpr const char* BlackMarketNumber = "BlackMarketNumber";
    static constexpr const char* BlackMarketTimes = "BlackMarketTimes";
    static constexpr const char* SignInNumber = "SignInNumber";
    static constexpr const char* SignInTimes = "SignInTimes";
    // The three Level pairs are separate from Stage_Page_Level above; the strings share a word but
    // no event name.
    static constexpr const char* LevelInNumber = "LevelInNumber";
    static constexpr const char* LevelInTimes = "LevelInTimes";
    static constexpr const char* LevelCompleteNumber = "LevelCompleteNumber";
    static constexpr const char* LevelCompleteTimes = "LevelCompleteTimes";
    static constexpr const char* LevelFailNumber = "LevelFailNumber";
    static constexpr const char* LevelFailTimes = "LevelFailTimes";
    static constexpr const char* OpenShopNumber = "OpenShopNumber";
    static constexpr const char* OpenShopTimes = "OpenShopTimes";
    static constexpr const char* BuyDownNumber = "BuyDownNumber";
    static constexpr const char* BuyDownTimes = "BuyDownTimes";
    // Opening the talent panel has its own pair, apart from the BuyTalent and TalentUpgrade pairs
    // below, so the three can be reported independently.
    static constexpr const char* OpenTalentPanelNumber = "OpenTalentPanelNumber";
    static constexpr const char* OpenTalentPanelTimes = "OpenTalentPanelTimes";
    static constexpr const char* BuyWeaponNumber = "BuyWeaponNumber";
    static constexpr const char* BuyWeaponTimes = "BuyWeaponTimes";
    static constexpr const char* WeaponUpgradeNumber = "WeaponUpgradeNumber";
    static constexpr const char* WeaponUpgradeTimes = "WeaponUpgradeTimes";
    static constexpr const char* BuyTalentNumber = "BuyTalentNumber";
    static constexpr const char* BuyTalentTimes = "BuyTalentTimes";
    static constexpr const char* TalentUpgradeNumber = "TalentUpgradeNumber";
    static constexpr const char* TalentUpgradeTimes = "TalentUpgradeTimes";
    static constexpr const char* SkillUpgradeNubmer = "SkillUpgradeNubmer";
    static constexpr const char* SkillUpgradeTimes = "SkillUpgradeTimes";
    static constexpr const char* BuyPropNumber = "BuyPropNumber";
    static constexpr const char* BuyPropTimes = "BuyPropTimes";
    static constexpr const char* OpenAchievementNumber = "OpenAchievementNumber";
    static constexpr const char* OpenAchievementTimes = "OpenAchievementTimes";
    // Differs from the OpenAchievement pair by more than its first word: Award is part of the name
    // too.
    static constexpr const char* GetAchievementAwardNumber = "GetAchievementAwardNumber";
    static constexpr const char* GetAchievementAwardTimes = "GetAchievementAwardTimes";
};
