// Labels bound to the text table.
#include "game/ui/text/ui_text.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_label.h"
#include "game/ui/text/texts.h"

// Keeps a label in step with the text table. The setters record what to show and call Apply, which
// looks the text up and writes it to the label; Awake also hooks Apply to Texts::OnChanged, so a
// switch repeats the look-up. The handler captures this object, so OnDestroy has to remove it.
void UIText::Awake() {
    mToken = Texts::OnChanged().Add([this] { Apply(); });
}

void UIText::OnDestroy() {
    if (mToken) Texts::OnChanged().Remove(mToken);
    mToken = 0;
}

void UIText::Set(std::string id, std::initializer_list<std::string> args) {
    mKind = kind::text;
    mId = std::move(id);
    mArgs.assign(args.begin(), args.end());
    Apply();
}

void UIText::SetArgs(std::vector<std::string> args) {
    // Unchanged values return at once, so callers may pass them repeatedly without the label being
    // set again.
    if (args == mArgs) return;
    mArgs = std::move(args);
    Apply();
}

void UIText::SetItemName(int iid) {
    mKind = kind::itemName;
    mIid = iid;
    Apply();
}

void UIText::SetItemDesc(int iid) {
    mKind = kind::itemDesc;
    mIid = iid;
    Apply();
}

std::string UIText::Resolve(const std::string& id, const std::vector<std::string>& args) {
    return Texts::Format(id, args);
}

void UIText::Apply() {
    auto* label = gameObject().GetComponent<eng::UILabel>();
    if (!label) return;
    switch (mKind) {
    case kind::text: label->SetText(mId.empty() ? std::string() : Resolve(mId, mArgs)); break;
    case kind::itemName: label->SetText(Texts::ItemName(mIid)); break;
    case kind::itemDesc: label->SetText(Texts::ItemDesc(mIid)); break;
    }
}
