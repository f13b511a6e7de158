// The table loader: line-end rules, cell splitting and missing files.
#include "game/core/tables/csv.h"
#include "game/core/tables/item_store.h"
#include "game/core/tables/boat_mtrl_store.h"
#include "support/run_process.h"

#include "tests/game/core/tables/table_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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
        // Lines ending with a lone CR (old Mac style) are lines too.
        {"a,1\rb,2\rc,3", {"a,1", "b,2", "c,3"}},
        {"a,1\rb,2\r", {"a,1", "b,2"}},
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
    EXPECT_EQ(seen[0].size(), 3u); // the second row for item 1001 is left out in both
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

// A copy of the shipped tables in a temporary root, with one file changed.
class TableFault : public TableRootTest {
public:
    std::string File(const std::string& table) const { return mRoot + "/CSV/" + table + ".csv"; }
    std::string Read(const std::string& table) const {
        std::ifstream in(File(table), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Write(const std::string& table, const std::string& text) const {
        std::ofstream(File(table), std::ios::binary | std::ios::trunc) << text;
    }
    // Adds a line, with the line ends the file already has.
    void Append(const std::string& table, const std::string& line) const {
        const std::string text = Read(table);
        Write(table, text + (text.find("\r\n") != std::string::npos ? "\r\n" : "\n") + line);
    }

protected:
    void SetUp() override {
        TableRootTest::SetUp();
        mRoot = MakeTempDir("saltwake-tables");
        ASSERT_FALSE(mRoot.empty());
        std::filesystem::copy(std::string(SALTWAKE_TEST_ASSETS) + "/CSV", mRoot + "/CSV");
    }
    void TearDown() override {
        TableRootTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(mRoot, ec);
    }
    std::string mRoot;
};

TEST_F(TableFault, EachFaultIsLoggedWithFileAndLineSoTheShippedTablesCheckCatchesIt) {
    // What the shipped-tables test sees for each: any line logged while loading fails it.
    struct Case {
        const char* name;
        std::function<void(TableFault&)> make;
        std::vector<std::string> logged; // parts of the one line expected
    };
    const Case cases[] = {
        {"an empty file", [](TableFault& t) { t.Write("tools", ""); }, {"CSV/tools.csv line 1", "empty"}},
        {"a folder instead of the file",
         [](TableFault& t) {
             std::filesystem::remove(t.File("shop"));
             std::filesystem::create_directory(t.File("shop"));
         },
         {"shop.csv", "is a folder"}},
        {"a second row for an item",
         [](TableFault& t) { t.Append("item", "1001,plank again,A simple plank.,Icon_Plank,30,1"); },
         {"CSV/item.csv line", "item 1001", "already on line 1"}},
        {"a second row for a blueprint",
         [](TableFault& t) { t.Append("blueprint", "1010,9"); },
         {"CSV/blueprint.csv line", "1010", "already on line"}},
        {"a second row for a food",
         [](TableFault& t) { t.Append("survival", "2001,9,9,9"); },
         {"CSV/survival.csv line", "2001", "already on line"}},
        {"a second recipe for a product",
         [](TableFault& t) { t.Append("buildcompose", "2001,5,4002,99"); },
         {"CSV/buildcompose.csv line", "2001", "already on line"}},
        {"a second row for a tool",
         [](TableFault& t) { t.Append("tools", "3000,5,5"); },
         {"CSV/tools.csv line", "3000", "already on line"}},
        {"a second row for a creature of an island",
         [](TableFault& t) { t.Append("monster", "8000,0,1,1,1,0"); },
         {"CSV/monster.csv line", "8000", "already on line"}},
        {"a second row for an island",
         [](TableFault& t) { t.Append("island", "1,1,0,1,0,1,Again,Again."); },
         {"CSV/island.csv line", "island 1", "already on line 1"}},
        {"a second row for a resource of an island",
         [](TableFault& t) {
             t.Append("resources", t.Read("resources").substr(0, t.Read("resources").find_first_of("\r\n")));
         },
         {"CSV/resources.csv line", "already on line 1"}},
        {"lines ending with a lone CR",
         [](TableFault& t) {
             std::string text = t.Read("boat");
             std::string out;
             for (std::size_t i = 0; i < text.size(); ++i) {
                 if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
                 out += text[i] == '\n' ? '\r' : text[i];
             }
             t.Write("boat", out);
         },
         {"CSV/boat.csv line 1", "lone CR"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(mRoot + "/CSV");
        std::filesystem::copy(std::string(SALTWAKE_TEST_ASSETS) + "/CSV", mRoot + "/CSV");
        c.make(*this);
        UseRoot(mRoot);
        LogRecorder log;
        TableStores::InitAll();
        EXPECT_EQ(log.Count(c.logged), 1) << (log.Lines().empty() ? "nothing logged" : log.Lines().front());
    }
    // A CR-only file still gives every row.
    UseRoot(std::string(SALTWAKE_TEST_ASSETS));
    const std::size_t shipped = BoatMtrlStore::GetAll().size();
    UseRoot(mRoot);
    EXPECT_EQ(BoatMtrlStore::GetAll().size(), shipped);
}

} // namespace
