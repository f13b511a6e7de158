// The hunger and thirst warning both HUDs show: one red line under the vital bars and a
// pulsing ring beside the VP or TP number. Each HUD keeps one and decides when each part
// shows (the raft keeps a recovered vital's ring while the other is still low, the island
// drops it); this only makes, words and removes the pieces.
#pragma once

#include "engine/core/weak_ref.h"

#include <string>

namespace eng {
class GameObject;
class UILabel;
} // namespace eng

class HudWarnings {
public:
    enum class vital { vp, tp };

    // The warning line goes under `hud` (the HUD's own object), made on first use.
    explicit HudWarnings(eng::GameObject* hud = nullptr) : mHud(hud) {}
    void SetHud(eng::GameObject* hud) { mHud = hud; }

    // Shows text-table `id` ("warn.hungry", "warn.thirsty", "warn.pain").
    void Set(const char* id);
    // Removes the line (nothing when none shows).
    void Clear();
    // The ring of `which` beside `at` (its number): made once while `on`, removed when not.
    void Ring(vital which, eng::UILabel* at, bool on);

    const std::string& warningId() const { return mWarningId; }
    bool ring(vital which) const { return Slot(which).get() != nullptr; }

private:
    eng::WeakRef<eng::GameObject>& Slot(vital which) { return which == vital::vp ? mVPCycle : mTPCycle; }
    const eng::WeakRef<eng::GameObject>& Slot(vital which) const { return which == vital::vp ? mVPCycle : mTPCycle; }

    eng::GameObject* mHud = nullptr;
    std::string mWarningId;
    eng::WeakRef<eng::GameObject> mWarning, mVPCycle, mTPCycle;
};
