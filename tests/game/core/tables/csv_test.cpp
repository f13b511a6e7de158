// The table loader: line-end rules, cell splitting and missing files.
#include "game/core/tables/csv.h"
#include "game/core/tables/item_store.h"

#include "tests/game/core/tables/table_fixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> out;
    for (std::string_view l : CSV::SplitLines(text)) out.emplace_back(l);
    return out;
}

using V = std::vector<std::string>;

TEST(CsvSplit, LineEndRules) {
    struct Case {
        const char* text;
        V lines;
    };
    const Case cases[] = {
        {"a,1\r\nb,2\r\nc,3", {"a,1", "b,2", "c,3"}},
        {"a,1\nb,2\nc,3", {"a,1", "b,2", "c,3"}},
        {"a,1", {"a,1"}},
        {"", {}},
        // A final line break is not an extra record, in either form.
        {"a,1\r\nb,2\r\n", {"a,1", "b,2"}},
        {"a,1\nb,2\n", {"a,1", "b,2"}},
        {"a,1\r\n", {"a,1"}},
        // An empty line in the middle stays, so that it can be reported by number.
        {"a,1\n\nb,2", {"a,1", "", "b,2"}},
        // A file with any CR LF is split on CR LF only; mixed line ends are a content error.
        {"a,1\r\nb,2\nc,3", {"a,1", "b,2\nc,3"}},
        {"a,1\rx\nb,2", {"a,1\rx", "b,2"}},
        // Byte-order mark of a file saved by a spreadsheet.
        {"\xEF\xBB\xBF" "a,1\nb,2", {"a,1", "b,2"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(c.text), c.lines) << "text: " << c.text;
    }
}

TEST(CsvSplit, CellsAreKeptExactly) {
    EXPECT_EQ(CSV::SplitCells("2012,palm seed ,x"), (V{"2012", "palm seed ", "x"}));
    EXPECT_EQ(CSV::SplitCells("a,,b,"), (V{"a", "", "b", ""}));
    EXPECT_EQ(CSV::SplitCells(""), (V{""}));
}

class CsvLoad : public TableRootTest {};

TEST_F(CsvLoad, CrLfAndLfFilesGiveTheSameRows) {
    const std::string data = SALTWAKE_TEST_DATA;
    // Guard against a checkout that rewrote the fixture's line ends.
    std::optional<std::string> crlfText;
    eng::Assets::SetRoot(data + "/csv/crlf");
    crlfText = eng::Assets::ReadText("CSV/item.csv");
    ASSERT_TRUE(crlfText.has_value());
    ASSERT_NE(crlfText->find("\r\n"), std::string::npos);

    CSV& csv = CSV::Instance();
    ASSERT_TRUE(csv.LoadFile("item"));
    const std::vector<CSV::Row> crlf = csv.gameData;

    eng::Assets::SetRoot(data + "/csv/lf");
    ASSERT_TRUE(csv.LoadFile("item"));
    EXPECT_EQ(csv.gameData, crlf);
    ASSERT_EQ(crlf.size(), 7u);
    EXPECT_EQ(crlf[0], (V{"1001", "plank", "A simple plank.", "Icon_Plank", "30", "1"}));
    EXPECT_EQ(crlf[5], (V{""}));
    EXPECT_EQ(crlf[6][1], "palm seed ");
}

TEST_F(CsvLoad, StoresLoadTheSameFromBothLineEnds) {
    const std::string data = SALTWAKE_TEST_DATA;
    std::vector<std::tuple<int, std::string, std::string, std::string, int, int>> seen[2];
    const char* roots[] = {"/csv/lf", "/csv/crlf"};
    for (int i = 0; i < 2; ++i) {
        UseRoot(data + roots[i]);
        for (const Item& it : ItemStore::GetItems())
            seen[i].emplace_back(it.iid, it.name, it.description, it.icon, it.num, it.type);
    }
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0].size(), 4u);
}

TEST_F(CsvLoad, MissingFileLeavesNoRowsAndIsLogged) {
    CSV& csv = CSV::Instance();
    eng::Assets::SetRoot(std::string(SALTWAKE_TEST_DATA) + "/csv/lf");
    ASSERT_TRUE(csv.LoadFile("item"));
    ASSERT_FALSE(csv.gameData.empty());

    LogRecorder log;
    EXPECT_FALSE(csv.LoadFile("no_such_table"));
    EXPECT_TRUE(csv.gameData.empty()); // the rows of the previous file are gone too
    EXPECT_EQ(log.Count({"no_such_table.csv"}), 1);
}

} // namespace
