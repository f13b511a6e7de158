// A placed structure's record No + "stct" = "sid,x,y,z,face": the one place it is written
// and read, with the facing code it keeps.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string>

struct StctRecord {
    int no = 0;
    int sid = 0;
    glm::vec3 pos{0.0f}; // relative to the structure root (at the world origin)
    int face = 0;        // 0 +z, 1 +x, 2 -z, 3 -x

    // The stored text "sid,x,y,z,face" (the number is the key's).
    std::string Text() const;
    // Parses the record text of key No + "stct"; none (with the reason) for a wrong field
    // count, a field that is not a number, or a face outside 0..3.
    static std::optional<StctRecord> Parse(int no, const std::string& text, std::string* why);

    // Facing code of a forward vector: 1 +x, 2 -z, 3 -x, else 0 (+z and anything else).
    static int FaceOf(const glm::vec3& forward);
    // The turn of a facing code: face x 90 degrees about world up (+z turns to +x, -z, -x).
    static glm::quat TurnOf(int face);
};
