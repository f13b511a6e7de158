// The coin wallet: a damaged balance is read within range and no change leaves it.
#include "tests/game/core/state/spine_fixture.h"

#include "game/platform/quill_pref.h"

#include <climits>

namespace {

// Writes raw coin counts straight into the preference store, reads each back through the wallet,
// then adds to it and checks what was stored.
class QuillPrefTest : public SpineTest {};

TEST_F(QuillPrefTest, ABalanceOutsideTheWalletIsReadWithinItAndChangesStayThere) {
    struct Case {
        int stored;
        int read;
        int add;
        int after;
    };
    const Case cases[] = {
        {INT_MAX, QuillPref::kMaxCoins, 500, QuillPref::kMaxCoins},
        {INT_MIN, 0, -10, 0},
        {-3, 0, 20, 20},
        {QuillPref::kMaxCoins - 1, QuillPref::kMaxCoins - 1, INT_MAX, QuillPref::kMaxCoins},
        {120, 120, -20, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        mWarnings.Clear();
        mStore.SetInt("UserCoins", c.stored);
        EXPECT_EQ(QuillPref::GetUserCoins(), c.read);
        const bool outside = c.stored < 0 || c.stored > QuillPref::kMaxCoins;
        EXPECT_EQ(mWarnings.Count({"\"UserCoins\"", std::to_string(c.stored), "using " + std::to_string(c.read)}),
                  outside ? 1 : 0);
        // The change starts from the corrected balance: a stored -3 reads as 0, so adding 20
        // leaves 20, not 17. In the row that adds INT_MAX a plain int sum would overflow.
        QuillPref::AddCoins(c.add);
        EXPECT_EQ(mStore.GetInt("UserCoins"), c.after);
    }
}

} // namespace
