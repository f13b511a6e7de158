// The hint both hubs show at the top: one dark box with a line of text (a text-table id,
// or words shown as they are), fading after a second and a half of real time. The raft's
// hub drops a new hint while one still fades; the island's replaces it.
#pragma once

#include "engine/core/weak_ref.h"

#include <string>

namespace eng {
class GameObject;
} // namespace eng

class HintBox {
public:
    void SetAnchor(eng::GameObject* anchor) { mAnchor = anchor; }
    // The words `id` stands for: its row in the text table, else `id` itself.
    static std::string TextOf(const std::string& id);
    // Shows `id`, replacing a hint still showing.
    void Show(const std::string& id);
    bool showing() const { return mHint.get() != nullptr; }
    // The words showing ("" when none).
    std::string text() const;

private:
    eng::GameObject* mAnchor = nullptr;
    eng::WeakRef<eng::GameObject> mHint;
};
