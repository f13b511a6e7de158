// The about screen: the publisher's name, the phone line when the advertiser allows it,
// and three views (about, user agreement, privacy policy) whose texts come from the
// publisher's two text files, path + company + "/yhxy.txt" and "/yszc.txt".
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/weak_ref.h"

#include <string>

namespace eng {
class GameObject;
class UILabel;
class UIWidget;
} // namespace eng

class AboutUI : public eng::Component {
public:
    static constexpr float FRAME_MARGIN = 20.0f; // the text frames grow this much over their texts
    // The game's own publisher folder under "About/" in the streaming assets.
    static constexpr const char* DEFAULT_COMPANY = "Saltwake";
    static constexpr const char* ABOUT_PATH = "About/";

    // Set by the template.
    eng::WeakRef<eng::UILabel> companyName, xy, zc, Iphone;
    std::string company;
    eng::WeakRef<eng::GameObject> _BtYSZC, _BtYHXY, _BtGuanYu, _BtOpenGuanYu, _Btn400;
    eng::WeakRef<eng::GameObject> _xyRect, _zcRect, _guanYuRect; // the three views
    eng::WeakRef<eng::UIWidget> _xyFrame, _zcFrame;             // grown over the texts

    // The publisher's code 1..14 by a part of its name, 0 for none.
    static int GetName(const std::string& name);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Raised when the screen goes.
    eng::Event<> OnClosed;

    // Reads the two texts; false (and a log line naming the file) when one is missing.
    bool Load(const std::string& path, const std::string& companyName);

    void OnBtnAgreementClick(); // the user agreement view; tells the advertiser ("911")
    void OnBtnPrivacyClick();   // the privacy view; "911"
    void OnBtnAboutClick();     // back to the about view
    void OnBtnMoreClick();      // "902"
    void OnBtnCloseClick();

    const std::string& view() const { return mView; }

private:
    void ShowView(const std::string& view);
    int mGrowIn = -1; // frames until the frames are grown over the texts
    std::string mView = "about";
};
