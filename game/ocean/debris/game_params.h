// The debris stream's three scene values: how wide the band beside the raft is, how long
// one deck of the stage's mix lasts, and how far upstream and downstream of the raft the
// pieces enter and leave.
#pragma once

#include "engine/core/s_singleton.h"

class GameParams : public eng::SSingleton<GameParams> {
public:
    float Width = 6.0f;     // units the band reaches beyond the raft's front and back edges
    float Interval = 60.0f; // seconds per deck: a kind of weight w comes about w times in it
    float Distance = 20.0f; // units beyond the raft's left edge pieces enter, beyond its right they leave
};
