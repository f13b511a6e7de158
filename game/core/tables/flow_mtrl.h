// One row of the "flowmaterials" table: a kind of drifting debris in one game stage.
#pragma once

struct FlowMtrl {
    int stage = 0;
    int mid = 0;       // debris item id
    int count = 0;     // units one piece yields
    int min = 0;
    int max = 0;
    float weight = 0;  // (min + max) / 2: pieces of this kind per spawn interval

    FlowMtrl() = default;
    FlowMtrl(int stage_, int mid_, int count_, int min_, int max_)
        : stage(stage_), mid(mid_), count(count_), min(min_), max(max_),
          weight((static_cast<float>(min_) + static_cast<float>(max_)) / 2.0f) {}
    FlowMtrl(const FlowMtrl& other) = default;
    FlowMtrl& operator=(const FlowMtrl& other) = default;
};
