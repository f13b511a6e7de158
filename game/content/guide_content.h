// The guide's arrows in the world as an editor would make them: a tall yellow pointer
// over the spot (the sea's edge, the water purifier), and the raft controller's reference.
#pragma once

class GameManager;

class GuideContent {
public:
    static constexpr const char* ARROW = "Guide/Arrow";

    // Registers the arrow template (once).
    static void Register();
    // Gives the raft controller its arrow template.
    static void Equip(GameManager& gm);
};
