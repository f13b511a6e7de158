// The desktop's vendor plugin: no network and no advertiser. Every state query it has no
// answer for reads "0" (off), so by default no advertisement is ever asked for, none is
// shown and it sends nothing. Given answers (the scripted plugin), an advertisement the
// game commands shows as a plain full-screen panel with a countdown and a close button,
// and closing it sends the result a real advertiser would: "106" after the periodic
// interstitial, "50" after a rewarded video, "151" after the rating page, and the
// facade's close messages. The facade's small full-screen advertisement and video are
// available while the answers for "FullScreenSmall" and "Video" are "1".
#pragma once

#include "engine/core/weak_ref.h"
#include "game/platform/sdk/vendor_plugin.h"

#include <map>
#include <string>

class UIAdPanel;

class StandInPlugin : public VendorPlugin {
public:
    std::string Name() const override { return "stand-in"; }

    void PluginCall(const std::string& code, const std::string& a, const std::string& b) override;
    std::string PluginCallBackString(const std::string& code, const std::string& a, const std::string& b) override;
    void getAndRe(const std::string& code, const std::string& a, const std::string& b) override;
    void getGameProgress(const std::string& name, const std::string& v1, const std::string& v2, const std::string& v3,
                         const std::string& v4) override;

    // The machine's clock, in seconds since 1970.
    long long ServerTime() override;
    void ShowFullScreenSmall() override;
    void HideFullScreenSmall() override;
    bool IsFullScreenSmallShowing() override;
    bool IsVideoReady() override { return Answer(kVideo) == "1"; }
    void ShowVideoAd() override;

    // The answer to a state query for `code` ("0" when none was set).
    const std::string& Answer(const std::string& code) const;
    // The panel on screen, if any, and what it shows ("" when none).
    UIAdPanel* panel() const { return mPanel.get(); }
    std::string PanelCode() const;

    // Seconds the close button stays off.
    static constexpr float kCountdown = 5.0f;
    // What the panel is for when the facade, not a command, asked for it.
    static constexpr const char* kFullScreenSmall = "FullScreenSmall";
    static constexpr const char* kVideo = "Video";

protected:
    // Subclasses that record what the game sent say so (the line is built only then).
    virtual bool Recording() const { return false; }
    virtual void Record(const std::string& /*line*/) {}
    std::map<std::string, std::string> mAnswers;

private:
    // Commands that bring up a full-screen panel, and the text-table id of its title.
    static const char* PanelTitle(const std::string& code);
    void ShowPanel(const std::string& code);
    eng::WeakRef<UIAdPanel> mPanel;
};
