// What the game asks of the vendor's advertising and analytics plugin: four outgoing
// calls with string arguments, plus the few facts the platform facade reads. Results
// come back later as messages posted to the plugin inbox (PluginInbox), addressed to the
// objects "GameCallSDK" and "Platform". Only GameCallSDK and Platform call a plugin.
#pragma once

#include <stdexcept>
#include <string>

// Thrown by a plugin whose vendor class cannot be reached at all; any other exception
// from a call means that one call failed. The bridge logs both and goes on.
class PluginUnreachable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class VendorPlugin {
public:
    // The vendor class the Android build talks to (named in failure logs).
    static constexpr const char* kClassName = "com.brinlow.sdk.GamePlugin";
    // Sent for an argument the game does not supply.
    static constexpr const char* kNull = "strNull";

    virtual ~VendorPlugin() = default;

    // A short name for logs and the state dump ("stand-in", "scripted", ...).
    virtual std::string Name() const = 0;

    // Command `code` with two extras; fire and forget.
    virtual void PluginCall(const std::string& code, const std::string& a, const std::string& b) = 0;
    // State query: comma-separated fields, field 0 "1" or "3" = on.
    virtual std::string PluginCallBackString(const std::string& code, const std::string& a, const std::string& b) = 0;
    // Asynchronous state query; the answer comes as a "GameCallSDK" ThreadGetState message.
    virtual void getAndRe(const std::string& code, const std::string& a, const std::string& b) = 0;
    // Progress and analytics event with four values (empty when unused).
    virtual void getGameProgress(const std::string& name, const std::string& v1, const std::string& v2,
                                 const std::string& v3, const std::string& v4) = 0;

    // Platform facade side. Server time in seconds, -1 when unknown.
    virtual long long ServerTime() = 0;
    // The small full-screen advertisement; its close comes back as the "Platform"
    // message HideFullScreenSmallFromAndroid.
    virtual void ShowFullScreenSmall() = 0;
    virtual void HideFullScreenSmall() = 0;
    virtual bool IsFullScreenSmallShowing() = 0;
    // A platform video; its end comes back as the "Platform" message VideoClosed.
    virtual bool IsVideoReady() = 0;
    virtual void ShowVideoAd() = 0;
};
