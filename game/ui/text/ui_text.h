// Ties a label to a text-table id (and the values it shows), so the label follows a
// language switch at once. Put it on the label's object; SetText with a literal on the
// label itself would be overwritten at the next switch.
#pragma once

#include "engine/core/component.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace eng {
class UILabel;
}

class UIText : public eng::Component {
public:
    // Shows `id` with `args` on this object's label now and after every switch.
    void Set(std::string id, std::initializer_list<std::string> args = {});
    void SetArgs(std::vector<std::string> args);
    // A label showing an item's name or description by item id.
    void SetItemName(int iid);
    void SetItemDesc(int iid);
    const std::string& id() const { return mId; }

    void Awake() override;
    void OnDestroy() override;

    // The text `id` with `args` in the present language.
    static std::string Resolve(const std::string& id, const std::vector<std::string>& args);

private:
    void Apply();

    enum class kind { text, itemName, itemDesc };
    kind mKind = kind::text;
    std::string mId;
    std::vector<std::string> mArgs;
    int mIid = 0;
    int mToken = 0;
};
