// The sea chart screen: the raft and the six islands as buttons, clouds over the far
// islands until the raft and the castaway may go there, the power with its countdown to
// the next point, the coins; a tap on an island opens its panel (UIIsland) or says why
// not; exploring draws the route as arrows, sails the castaway's marker along it, covers
// the screen and lands (SeaChart's rules and Voyage).
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/weak_ref.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace eng {
class GameObject;
class UILabel;
} // namespace eng

class UIIsland;

class UIExplore : public eng::Component {
public:
    // Set by the screen's template.
    std::string PfbUIIsland, PfbArrow;
    std::vector<eng::WeakRef<eng::GameObject>> Islands; // by island id, 0 = the raft
    std::vector<eng::WeakRef<eng::GameObject>> Cloud;   // cloud i hides island i + 3
    eng::WeakRef<eng::GameObject> Shade, Player, Fake, Map, PanelRoot;
    eng::WeakRef<eng::UILabel> LabelGold, LabelPower, LabelPowerTime, LabelMsg;

    eng::Event<> OnGoBack;
    // The chart is gone without a voyage (its back button, or its scene ending while idle);
    // once a voyage has begun the chart ends with its scene and stays quiet.
    eng::Event<> OnClosed;

    static UIExplore* Current();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnIslandClick(int id);
    void OnExplore();
    void UpdatePowerTime();
    void OnBtnBackClick();
    void ShowMsg(const std::string& text);
    // "MM:SS" of a number of seconds (two digits each).
    static std::string Clock(int seconds);

    int islandID() const { return mIslandID; }
    int timeLeft() const { return mTime; }
    const std::string& message() const { return mMsg; }
    std::vector<bool> clouds() const;

private:
    void DrawRoute(const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& p2);
    glm::vec2 MapOf(const glm::vec2& chart) const;

    int mIslandID = 0;
    int mTime = 0;
    bool mIsMoving = false;
    std::string mMsg;
    double mMsgUntil = 0.0;
    eng::WeakRef<eng::GameObject> mPanel;
    std::vector<eng::WeakRef<eng::GameObject>> mArrows;
};

// An island's panel on the chart: picture, name, description, power cost (grey when short),
// up to four resource icons, explore and cancel.
class UIIsland : public eng::Component {
public:
    std::vector<eng::WeakRef<eng::GameObject>> mtrls; // four resource icons
    eng::WeakRef<eng::UILabel> LabelName, LabelDesc, LabelPower, LabelMsg;
    eng::WeakRef<eng::GameObject> Icon;
    eng::Event<> onExplore;

    void Init(int islandID);
    void SetSprite(int slot, int iid);
    void OnBtnExploreClick();
    void OnBtnCancelClick();
    int power() const { return mPower; }

    // Display texts of the table's English names and descriptions (their text-table ids;
    // "" for a text the table has no row for, which shows as it is).
    static std::string NameId(const std::string& english);
    static std::string DescriptionId(const std::string& english);
    static std::string Name(const std::string& english);
    static std::string Description(const std::string& english);
    // The item whose icon shows an island resource kind (7006 → 1001 …).
    static int SubstituteOf(int iid);

private:
    int mPower = 0;
    int mIslandID = 0;
};
