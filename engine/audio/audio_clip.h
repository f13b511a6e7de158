// A sound held in memory: mono float samples in -1..1 at a sample rate.
#pragma once

#include <memory>
#include <vector>

namespace eng {

struct AudioClip {
    int sampleRate = 44100;
    std::vector<float> samples;

    float Length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace eng
