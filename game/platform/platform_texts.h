// The words the platform side shows the player (the stand-in advertisement panel, the
// bridge's "no advertisement" pop-up) by their ids in the game's text table, which sits
// above this layer: the game installs the look-up at start-up (PlatformBoot). Without
// one a text shows its id, as the table does for an id it lacks.
#pragma once

#include <functional>
#include <string>
#include <vector>

class PlatformTexts {
public:
    // Text-table ids.
    static constexpr const char* NO_AD = "hint.no_ad";           // no advertisement right now
    static constexpr const char* AD_TITLE = "ad.title";          // an interstitial's panel
    static constexpr const char* VIDEO_TITLE = "ad.video_title"; // a rewarded video's panel
    static constexpr const char* RATING_TITLE = "ad.rating_title";
    static constexpr const char* AD_BODY = "ad.body";
    static constexpr const char* AD_CLOSE = "ad.close";
    static constexpr const char* COUNTDOWN = "ad.countdown"; // {0}: whole seconds left
    static constexpr const char* CLOSABLE = "ad.closable";   // the countdown at 0

    using Lookup = std::function<std::string(const std::string& id, const std::vector<std::string>& args)>;
    static void Install(Lookup lookup) { sLookup = std::move(lookup); }
    static bool Installed() { return static_cast<bool>(sLookup); }

    // The words of `id` in the present language, "{0}"... filled from `args`.
    static std::string Get(const std::string& id, const std::vector<std::string>& args = {});

private:
    static inline Lookup sLookup;
};
