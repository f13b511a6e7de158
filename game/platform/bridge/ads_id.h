// Command codes of the named advertisement placements.
#pragma once

// Gives names to the text codes that serve as command names for the plugin, such as "800", which
// the SDK bridge sends at start-up. The codes are strings because the bridge passes them on as
// text.
class ADsID {
public:
    static constexpr const char* kefu = "100";
    static constexpr const char* DontOpen = "暂不开放"; // "not open yet"
    static constexpr const char* KaiPing = "103";
    static constexpr const char* unit500 = "500";
    static constexpr const char* InformationBoard = "132";
    static constexpr const char* GoToCoins = "118";
    static constexpr const char* GoToSupply = "119";
    static constexpr const char* GoToResources = "120";
    static constexpr const char* GoToTool = "121";
    static constexpr const char* GoToStock = "122";
    static constexpr const char* GoToStop = "123";
    static constexpr const char* GoToBuild = "124";
    static constexpr const char* GoToGameOver = "125";
    static constexpr const char* GoToPlayGame = "127";
    static constexpr const char* GoToFirst = "128";
    static constexpr const char* OpenBannerTop = "104";
    static constexpr const char* OpenBannerBottom = "126";
    // AdSetting::IsAdCode does not list this code, so CallSDK still sends it while advertisements
    // are off.
    static constexpr const char* CloseBanner = "112";
    static constexpr const char* InsertAD_01 = "106";
    static constexpr const char* initAndroid = "800";
};
