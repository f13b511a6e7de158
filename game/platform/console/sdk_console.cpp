// The "sdk" console command.
#include "game/platform/console/sdk_console.h"

#include "engine/core/console.h"
#include "game/platform/bridge/ad_setting.h"
#include "game/platform/bridge/platform.h"
#include "game/platform/offers/ad_pacing.h"
#include "game/platform/offers/offer_periods.h"
#include "game/platform/sdk/plugin_host.h"
#include "game/platform/sdk/scripted_plugin.h"

#include <algorithm>
#include <charconv>

namespace {

using eng::ConsoleArgs;
using eng::ConsoleResult;

// Runs the "sdk" console command. Register installs one handler that picks a function by the first
// word and passes the whole argument list on, so argument 0 is still the verb there. state, send,
// time and log need the scripted plugin and fail under another one; the remaining verbs work on
// the bridge, the offer period and ad pacing whichever plugin runs. time, buy and offer report the
// offer period through the same line of text.
ScriptedPlugin* Scripted() { return dynamic_cast<ScriptedPlugin*>(&PluginHost::Get()); }

ConsoleResult NeedsScripted() {
    return ConsoleResult::Fail("the " + PluginHost::Get().Name() + " plugin takes no script (start with --sdk scripted)");
}

// Takes the two named codes or 1 to 8 ASCII digits: "310" passes, "31a" and "123456789" do not.
// The empty test is needed because all_of is true for an empty string.
bool IsCode(const std::string& s) {
    if (s == StandInPlugin::kFullScreenSmall || s == StandInPlugin::kVideo) return true;
    return !s.empty() && s.size() <= 8 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// With no offer running this reads "offer type 0, -1 s left", -1 being what GetSpecialTime answers
// for type 0.
std::string OfferLine() {
    return "offer type " + std::to_string(OfferPeriods::GetSpecialType()) + ", " +
           std::to_string(OfferPeriods::GetSpecialTime()) + " s left";
}

ConsoleResult State(const ConsoleArgs& a) {
    ScriptedPlugin* p = Scripted();
    if (!p) return NeedsScripted();
    if (a.size() != 3) return ConsoleResult::Fail("usage: sdk state CODE \"ANSWER\"");
    if (!IsCode(a.Str(1))) return ConsoleResult::Fail("CODE must be 1 to 8 digits, FullScreenSmall or Video, not \"" + a.Str(1) + "\"");
    // size() counts bytes, so text with multi-byte UTF-8 characters reaches the limit with fewer
    // than 256 of them. An empty answer passes.
    if (a.Str(2).size() > 256) return ConsoleResult::Fail("ANSWER is longer than 256 characters");
    p->SetState(a.Str(1), a.Str(2));
    return ConsoleResult::Ok("state " + a.Str(1) + " answers \"" + a.Str(2) + "\"");
}

ConsoleResult Send(const ConsoleArgs& a) {
    // The plugin is looked up only to refuse the command under another one; the sending below is a
    // static call and needs no pointer.
    if (!Scripted()) return NeedsScripted();
    static const char* const kGame[] = {"SDKCallGame", "ThreadGetState", "GetCompanyName", "StartGame"};
    static const char* const kPlatform[] = {"HideFullScreenSmallFromAndroid", "VideoClosed"};
    // With one argument the message goes to GameCallSDK.SDKCallGame; a named method replaces the
    // default and may change the receiving object too.
    std::string object = "GameCallSDK", method = "SDKCallGame", text;
    if (a.size() == 2) {
        text = a.Str(1);
    } else if (a.size() == 3) {
        method = a.Str(1);
        text = a.Str(2);
        // The method alone decides the receiver: "StartGame" stays with GameCallSDK, "VideoClosed"
        // goes to Platform. A name in neither list is refused before anything is sent.
        const bool game = std::any_of(std::begin(kGame), std::end(kGame), [&](const char* m) { return method == m; });
        const bool platform =
            std::any_of(std::begin(kPlatform), std::end(kPlatform), [&](const char* m) { return method == m; });
        if (!game && !platform) return ConsoleResult::Fail("no such message: " + method);
        if (platform) object = "Platform";
    } else {
        return ConsoleResult::Fail("usage: sdk send [METHOD] \"MESSAGE\"");
    }
    if (!ScriptedPlugin::Send(object, method, text)) return ConsoleResult::Fail("the message was refused (see the log)");
    return ConsoleResult::Ok(object + "." + method + " \"" + text + "\" arrives at the next frame");
}

ConsoleResult Time(const ConsoleArgs& a) {
    ScriptedPlugin* p = Scripted();
    if (!p) return NeedsScripted();
    if (a.size() != 2) return ConsoleResult::Fail("usage: sdk time SECONDS");
    long long t = 0;
    const std::string& s = a.Str(1);
    // from_chars skips no spaces and takes no plus sign. For "12x" it reads 12 and stops at the x,
    // so the end test refuses it; a number too large for long long sets ec. "-5" is accepted, and
    // OfferPeriods::Start then gives no offer.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), t);
    if (ec != std::errc() || end != s.data() + s.size())
        return ConsoleResult::Fail("SECONDS must be a whole number, not \"" + s + "\"");
    // The new time must be in place before OfferPeriods::Start, which reads the server time once
    // and works from that copy afterwards.
    p->SetServerTime(t);
    // As at a start of the program with this server time.
    OfferPeriods::Start();
    return ConsoleResult::Ok("server time " + std::to_string(t) + "; " + OfferLine());
}

ConsoleResult Log(const ConsoleArgs& a) {
    ScriptedPlugin* p = Scripted();
    if (!p) return NeedsScripted();
    if (a.size() == 2 && a.Str(1) == "clear") {
        p->ClearLog();
        return ConsoleResult::Ok("log cleared");
    }
    if (a.size() != 1) return ConsoleResult::Fail("usage: sdk log [clear]");
    std::string out;
    for (const std::string& line : p->log()) out += line + "\n";
    // An empty log gets words of its own, so the console does not answer with a blank result.
    return ConsoleResult::Ok(out.empty() ? "nothing sent yet" : out);
}

ConsoleResult Ads(const ConsoleArgs& a) {
    // "sdk ads" alone changes nothing and only reports. "sdk ads maybe" fails the first test, has
    // two arguments and so ends at the usage text.
    if (a.size() == 2 && (a.Str(1) == "on" || a.Str(1) == "off")) AdSetting::SetOn(a.Str(1) == "on");
    else if (a.size() != 1) return ConsoleResult::Fail("usage: sdk ads [on|off]");
    return ConsoleResult::Ok(AdSetting::Text());
}

ConsoleResult Buy(const ConsoleArgs& a) {
    if (a.size() != 2) return ConsoleResult::Fail("usage: sdk buy SKU");
    const std::string& sku = a.Str(1);
    // Only SKUs listed in Platform::coinSkus reach Billing, so a mistyped one stops here.
    if (std::none_of(Platform::coinSkus.begin(), Platform::coinSkus.end(), [&](const char* s) { return sku == s; }))
        return ConsoleResult::Fail("no such SKU: " + sku);
    Platform::Billing(sku);
    return ConsoleResult::Ok("bought " + sku + "; " + OfferLine());
}

} // namespace

void SdkConsole::Register() {
    eng::Console::Register(
        "sdk", "sdk state|send|time|log|ads|buy|offer|showad|adtime ...",
        "the vendor plugin and the bridge: state CODE \"ANSWER\", send [METHOD] \"MESSAGE\", time SECONDS, "
        "log [clear] (scripted plugin); ads [on|off], buy SKU, offer, showad, adtime",
        "s?r", [](const ConsoleArgs& a) {
            const std::string& verb = a.Str(0);
            if (verb == "state") return State(a);
            if (verb == "send") return Send(a);
            if (verb == "time") return Time(a);
            if (verb == "log") return Log(a);
            if (verb == "ads") return Ads(a);
            if (verb == "buy") return Buy(a);
            // The verbs without arguments check the count here: "sdk offer now" matches no branch
            // and falls through to the usage text.
            if (verb == "offer" && a.size() == 1) return ConsoleResult::Ok(OfferLine());
            // A successful showad is a real request and restarts the spacing, so repeating it
            // within 30 s answers "too soon".
            if (verb == "showad" && a.size() == 1)
                return ConsoleResult::Ok(AdPacing::ShowAD() ? "advertisement asked for" : "too soon after the last one");
            if (verb == "adtime" && a.size() == 1) {
                AdPacing::UpdateADTime();
                return ConsoleResult::Ok("no advertisement for the next 90 s");
            }
            return ConsoleResult::Fail("usage: sdk state|send|time|log|ads|buy|offer|showad|adtime ...");
        });
}
