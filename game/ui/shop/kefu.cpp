// The customer-service line.
#include "game/ui/shop/kefu.h"

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "game/platform/bridge/game_call_sdk.h"
#include "game/ui/text/ui_text.h"

#include <optional>

// Reads a publisher's service line from its folder and shows it on the label beside this component
// when the advertiser's state allows. Line is static, so the about screen uses it too; it cuts
// trailing line breaks, and a missing file reads as empty.
std::string kefu::Line(const std::string& company) {
    std::optional<std::string> text = eng::Assets::ReadText("About/" + company + "/kefu.txt");
    if (!text) return {};
    while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
    return *text;
}

void kefu::Start() {
    const std::string state = GameCallSDK::CallSDKReturnString("100")[0];
    const std::string line = state == "2" || state == "3" ? Line(company) : std::string();
    auto* l = gameObject().GetComponent<eng::UILabel>();
    if (!l) return;
    // Empty covers three cases alike: a state other than "2" or "3", no file, or a file with
    // nothing but line breaks.
    if (line.empty()) {
        l->SetText(" ");
        return;
    }
    UIText* t = gameObject().GetComponent<UIText>();
    if (!t) t = gameObject().AddComponent<UIText>();
    t->Set(TEXT_ID, {line});
}
