// An island's position file: one resource object a line, "x,y,z,scale" in the object's own
// frame, numbers with "." as the decimal point whatever the device's locale.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

struct PositionRecord {
    glm::vec3 pos{0.0f};
    float scale = 1.0f;
};

class PositionFile {
public:
    // The records of `text`. Lines split at CR LF, or at LF when that gives one line or
    // none; the part after the last break (empty when the file ends with one) is a record
    // too when it holds one. A line that is not four finite numbers (a positive scale) is
    // skipped and logged with `name` and its line number; blank lines are skipped quietly.
    static std::vector<PositionRecord> Parse(std::string_view text, const std::string& name);
    // One number, the whole of `s` (spaces around allowed), "." decimal point.
    static bool ParseFloat(std::string_view s, float& out);
};
