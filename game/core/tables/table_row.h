// One line of a data table being turned into a record: typed cell access that notes
// the first bad cell and logs it with the table, the line number and the reason.
#pragma once

#include "game/core/tables/csv.h"

#include <cstddef>
#include <string>

class TableRow {
public:
    // line is 1-based; cells must outlive the row.
    TableRow(const std::string& table, std::size_t line, const CSV::Row& cells);

    // False (and logged) when the line is empty or has fewer than count cells.
    bool Need(std::size_t count);

    // Decimal integer; anything else marks the row bad and gives 0.
    int Int(std::size_t index);
    // Decimal number with "." as the point; anything else marks the row bad and gives 0.
    float Float(std::size_t index);
    const std::string& Text(std::size_t index) const;

    // No cell has failed so far.
    bool Ok() const { return mOk; }
    std::size_t Line() const { return mLine; }

    // Logs "CSV/<table>.csv line <n>: <reason>, line skipped".
    void Reject(const std::string& reason);

private:
    const std::string& mTable;
    std::size_t mLine;
    const CSV::Row& mCells;
    bool mOk = true;
};
