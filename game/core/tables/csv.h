// Loader of the comma-separated data tables in the streaming-assets folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CSV {
public:
    using Row = std::vector<std::string>;

    // The one loader of the run, made on first use.
    static CSV& Instance();

    // Reads "CSV/" + name + ".csv" whole and replaces gameData with its lines split
    // into cells. gameData[i] is line i + 1 of the file; an empty line in the middle of
    // the file stays as a row of one empty cell so that callers can report it by line
    // number. A missing or unreadable file leaves gameData empty (the asset reader
    // logs the path) and returns false. An empty file, lines ending with a lone CR and
    // a CR inside a line are logged with the file and line.
    bool LoadFile(const std::string& name);

    // Rows of the file read last; the next LoadFile overwrites them.
    std::vector<Row> gameData;

    // Lines of a table text: split on "\r\n", or on "\n" when that yields at most one
    // line, or on a lone "\r" when that does too. A UTF-8 byte-order mark is dropped, a "\r" left at the end of a line is
    // dropped, and the empty piece after a final line break is not a line.
    static std::vector<std::string_view> SplitLines(std::string_view text);

    // Cells of one line, split on ","; no quoting, cells are kept exactly as written
    // (spaces included).
    static Row SplitCells(std::string_view line);

private:
    CSV() = default;
};
