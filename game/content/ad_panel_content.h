// Templates of the advertising screens the desktop builds itself: the stand-in
// advertiser's full-screen panel (title, countdown, close button) and the blocker shown
// while an interstitial is up. Both sit above every game screen and take every touch.
#pragma once

#include <string>

namespace eng {
class Atlas;
class GameObject;
class World;
} // namespace eng

class UIAdPanel;

class AdPanelContent {
public:
    // Player-facing texts (Chinese as shown, English beside).
    static constexpr const char* kInterstitialTitle = "广告";   // Advertisement
    static constexpr const char* kVideoTitle = "视频广告";       // Video advertisement
    static constexpr const char* kRatingTitle = "评价";          // Rate the game
    static constexpr const char* kBody = "示例广告：没有网络，也没有广告商"; // Sample: no network, no advertiser
    static constexpr const char* kClose = "关闭";                // Close
    // "N 秒后可关闭" (closable in N s), or "可以关闭了" (you may close it) at 0.
    static std::string CountdownText(int seconds);

    static constexpr int kPanelDepth = 30000; // above every screen and the blocker
    static constexpr int kMaskDepth = 29000;

    // A new panel root ("AdPanel", kept across scene loads) with its UIAdPanel.
    static UIAdPanel* Build(eng::World& world, const std::string& title);
    // The blocker under `parent`, switched off.
    static eng::GameObject* BuildMask(eng::World& world, eng::GameObject* parent);

    static eng::Atlas& Sprites();
};
