// Every player-facing text of the shop, the offers, the daily bonus and the about screen,
// in one place: Chinese as the player reads it, English beside it.
#pragma once

#include <string>

struct ShopTexts {
    static constexpr const char* BOUGHT = "购买成功 !";       // "Bought!"
    static constexpr const char* COLLECTED = "领取成功 !";    // "Collected!"
    static constexpr const char* COME_BACK = "过一会再来吧 !"; // "Come back a bit later!"
    static constexpr const char* FREE_NOW = "免费领取";       // "Free, take it"
    static constexpr const char* WAIT_BEFORE = "请在";        // "Please wait until" ...
    static constexpr const char* WAIT_AFTER = "后领取";       // ... "then take it"
    static constexpr const char* TAB_COINS = "金币";          // "Coins"
    static constexpr const char* TAB_SUPPLY = "补给";         // "Supplies"
    static constexpr const char* TAB_RESOURCES = "资源";      // "Resources"
    static constexpr const char* TAB_OFFER = "特惠";          // "Special offer"
    static constexpr const char* SHOP_TITLE = "商店";         // "Shop"
    static constexpr const char* PACK_FREE = "免费金币";      // "Free coins"
    static constexpr const char* PACK_VIDEO = "看视频";       // "Watch a video"
    static constexpr const char* PACK_TWO_VIDEOS = "看两次视频"; // "Watch two videos"
    static constexpr const char* WATCH_FOR_COINS = "+2";     // the small watch-for-coins button
    static constexpr const char* BUY = "购买";                // "Buy"
    static constexpr const char* OFFER_TITLE = "限时特惠";    // "Limited-time offer"
    static constexpr const char* OFFER_ENDS = "剩余时间";     // "Time left"
    static constexpr const char* COINS_WORD = "金币";         // "coins"
    static constexpr const char* DAILY_TITLE = "每日奖励";    // "Daily bonus"
    static constexpr const char* DAILY_GET = "领取";          // "Collect"
    static constexpr const char* DAILY_NO_NETWORK = "网络不可用，请稍后再试"; // "No network, try later"
    static constexpr const char* HOUSE_CARD = "海上漂流 · 感谢游玩"; // "Saltwake · thanks for playing"
    static constexpr const char* ABOUT_TITLE = "关于";        // "About"
    static constexpr const char* ABOUT_AGREEMENT = "用户协议"; // "User agreement"
    static constexpr const char* ABOUT_PRIVACY = "隐私政策";  // "Privacy policy"
    static constexpr const char* ABOUT_MORE = "更多";         // "More"
    static constexpr const char* ABOUT_BODY = "海上漂流 Saltwake\n单机游戏，无需联网。"; // "Saltwake: single-player, plays offline."
    static constexpr const char* COMPANY_PREFIX = "公司名称："; // "Company name: "
    static constexpr const char* PHONE_LINE = "客服热线";     // "Service line"
    static constexpr const char* BACK = "返回";               // "Back"

    // "第N天" (day N), for the daily bonus's cells.
    static std::string Day(int n) { return "第" + std::to_string(n) + "天"; }
    // "x" and the amount of a pack.
    static std::string Amount(int n) { return "x" + std::to_string(n); }
};
