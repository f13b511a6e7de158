// An item net on the raft's edge: drifting debris that touches it is held in it, at most
// five pieces (more are lost back to the pool); a special box is always taken in. The
// pieces it holds are its children, so the net's model has no children of its own.
#pragma once

#include "engine/core/component.h"

#include <random>

class Net : public eng::Component {
public:
    static constexpr int MAX_HELD = 5;

    void OnTriggerEnter(eng::GameObject& other) override;

    int held() const;

private:
    std::mt19937 mRandom{std::random_device{}()};
};
