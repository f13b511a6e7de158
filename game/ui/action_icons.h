// The action buttons' icons, painted into the raft controls' atlas: the hook, reeling in,
// the rod, landing a fish, each tool, the filled cup, the open hand and cancel; the
// buttons' rings, the throw-power bar and the crosshair.
#pragma once

namespace eng {
class Atlas;
}

class ActionIcons {
public:
    static void PaintInto(eng::Atlas& atlas);
};
