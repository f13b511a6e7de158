// The castaway's arm animations: "idle" and "idle_02" (looping), the one-shot clips the
// tools, the hook and fishing play on the right arm, and "pickUp" on the left arm. Each
// clip moves the arm object itself around the pose it has when the clips are added.
#pragma once

#include <string>
#include <vector>

namespace eng {
class Animation;
class GameObject;
} // namespace eng

class ArmClips {
public:
    // Clip names of the right arm, the looping idles first.
    static const std::vector<std::string>& RightNames();
    // Adds an Animation (or reuses the arm's) with every clip; none for a missing arm.
    // The right arm starts playing "idle".
    static eng::Animation* AddRight(eng::GameObject* arm);
    static eng::Animation* AddLeft(eng::GameObject* arm);
};
