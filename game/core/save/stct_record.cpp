// The structure record's text form and facing code.
#include "game/core/save/stct_record.h"

#include "engine/core/log.h"
#include "game/core/save/pref_text.h"

std::string StctRecord::Text() const {
    return std::to_string(sid) + "," + PrefText::PosText(pos) + "," + std::to_string(face);
}

std::optional<StctRecord> StctRecord::Parse(int no, const std::string& text, std::string* why) {
    // Each failure leaves through here. The reason is written only when the caller passed a place
    // for it, so why may be null.
    auto fail = [&](const std::string& reason) -> std::optional<StctRecord> {
        if (why) *why = reason;
        return std::nullopt;
    };
    const auto parts = PrefText::Split(text);
    if (!parts || parts->size() != 5) return fail("expected sid,x,y,z,face in \"" + eng::Log::Excerpt(text) + "\"");
    StctRecord rec;
    rec.no = no;
    const auto sid = PrefText::ParseInt((*parts)[0]);
    if (!sid) return fail("sid \"" + eng::Log::Excerpt((*parts)[0]) + "\" is not a number");
    rec.sid = *sid;
    for (int i = 0; i < 3; ++i) {
        // Part 0 is the sid, hence i + 1: "7,1,0,2,3" gives position (1, 0, 2) and face 3.
        const auto v = PrefText::ParseFloat((*parts)[static_cast<std::size_t>(i + 1)]);
        if (!v) return fail("position \"" + eng::Log::Excerpt(text) + "\" is not three numbers");
        rec.pos[i] = *v;
    }
    const auto face = PrefText::ParseInt((*parts)[4]);
    if (!face || *face < 0 || *face > 3) return fail("face \"" + eng::Log::Excerpt((*parts)[4]) + "\" is not 0..3");
    rec.face = *face;
    return rec;
}

int StctRecord::FaceOf(const glm::vec3& forward) {
    auto same = [&](const glm::vec3& d) {
        const glm::vec3 diff = forward - d;
        // A squared distance below 1e-10 is a distance below 1e-5, which absorbs rounding in a
        // unit vector. The length matters as well: (2, 0, 0) matches nothing and gives 0.
        return glm::dot(diff, diff) < 1e-10f;
    };
    if (same({1.0f, 0.0f, 0.0f})) return 1;
    if (same({0.0f, 0.0f, -1.0f})) return 2;
    if (same({-1.0f, 0.0f, 0.0f})) return 3;
    return 0;
}

glm::quat StctRecord::TurnOf(int face) {
    // FaceOf numbers its directions in the order of these quarter turns, so the codes must change
    // in both places or in neither.
    return glm::angleAxis(glm::radians(90.0f * static_cast<float>(face)), glm::vec3(0, 1, 0));
}
