// The structure record's codec: what is written reads back the same, and the turn the
// loader gives a facing code is the facing the writer saves again.
#include "game/core/save/stct_record.h"

#include <gtest/gtest.h>

namespace {

// Checks the text codec of a structure record in both directions. Valid records go through Text
// and then Parse, for four facings at three positions, and must come back with the same sid, face
// and nearly the same position. The same loop takes a facing through TurnOf and back through
// FaceOf. Malformed text must yield no record and fill the reason string.
TEST(StctRecordCodec, WrittenRecordsReadBackAndFacingsSurviveTheTurn) {
    const glm::vec3 positions[] = {{-2.5f, 0.0f, 1.5f}, {0.1f, 2.5f, -31.5f}, {12.25f, 17.5f, 0.0f}};
    for (int face = 0; face < 4; ++face) {
        for (const glm::vec3& pos : positions) {
            const StctRecord rec{7, 14, pos, face};
            std::string why;
            const auto back = StctRecord::Parse(7, rec.Text(), &why);
            ASSERT_TRUE(back) << rec.Text() << ": " << why;
            EXPECT_EQ(back->sid, 14);
            EXPECT_EQ(back->face, face);
            for (int a = 0; a < 3; ++a) EXPECT_NEAR(back->pos[a], pos[a], 1e-4f) << rec.Text();
        }
        // Turning +Z by a quaternion leaves tiny residues in the other axes, so the vector is
        // rounded to whole components before FaceOf reads it.
        const glm::vec3 forward = StctRecord::TurnOf(face) * glm::vec3(0.0f, 0.0f, 1.0f);
        EXPECT_EQ(StctRecord::FaceOf(glm::round(forward)), face) << "face " << face;
    }
}

TEST(StctRecordCodec, MalformedRecordsAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // One field too few or too many fails on the count; with five fields, the sid, the position
    // and the face range each give their own reason.
    const Case cases[] = {
        {"14,1,0,0", "expected sid,x,y,z,face"}, {"14,1,0,0,1,2", "expected sid,x,y,z,face"},
        {"chest,1,0,0,1", "is not a number"},    {"14,1,up,0,1", "is not three numbers"},
        {"14,1,0,0,4", "is not 0..3"},           {"14,1,0,0,-1", "is not 0..3"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(StctRecord::Parse(3, c.text, &why)) << c.text;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.text << ": " << why;
    }
}

} // namespace
