// Typed cell access for one data-table line, with reporting of bad lines.
#include "game/core/tables/table_row.h"

#include "engine/core/log.h"

#include <charconv>
#include <system_error>

// Turns the text cells of one line into numbers and keeps a single good-or-bad flag for the whole
// line. A getter that meets a bad cell rejects the line and returns zero instead of stopping, so a
// parser can read all its cells in one expression and the loader asks Ok afterwards. Need has to
// come first, because at() throws for a missing cell. The table name is held by reference too and
// must outlive the row.
TableRow::TableRow(const std::string& table, std::size_t line, const CSV::Row& cells)
    : mTable(table), mLine(line), mCells(cells) {}

bool TableRow::Need(std::size_t count) {
    // No cells and one empty cell both count as a blank line, which gets its own message instead
    // of a cell count.
    if (mCells.empty() || (mCells.size() == 1 && mCells[0].empty())) {
        Reject("empty line");
        return false;
    }
    if (mCells.size() < count) {
        Reject("too few cells (" + std::to_string(mCells.size()) + " of " + std::to_string(count) + ")");
        return false;
    }
    return true;
}

int TableRow::Int(std::size_t index) {
    const std::string& cell = mCells.at(index);
    int value = 0;
    const char* first = cell.data();
    const char* last = first + cell.size();
    // from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over and "+5"
    // reads as 5.
    if (first != last && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, value);
    // The whole cell must be used up: "12abc" parses as 12 but leaves end before last. A number
    // too large for int sets ec.
    if (cell.empty() || ec != std::errc() || end != last) {
        Reject("cell " + std::to_string(index + 1) + " \"" + eng::Log::Excerpt(cell) + "\" is not a whole number");
        return 0;
    }
    return value;
}

float TableRow::Float(std::size_t index) {
    const std::string& cell = mCells.at(index);
    float value = 0.0f;
    const char* first = cell.data();
    const char* last = first + cell.size();
    if (first != last && *first == '+') ++first;
    // The fixed format takes no exponent, so "1e3" stops at the "e" and is rejected.
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (cell.empty() || ec != std::errc() || end != last) {
        Reject("cell " + std::to_string(index + 1) + " \"" + eng::Log::Excerpt(cell) + "\" is not a number");
        return 0.0f;
    }
    return value;
}

const std::string& TableRow::Text(std::size_t index) const { return mCells.at(index); }

void TableRow::Reject(const std::string& reason) {
    // Only the first reason is logged, so a line with three bad cells gives one warning.
    if (!mOk) return;
    mOk = false;
    eng::Log::Warning("CSV/" + mTable + ".csv line " + std::to_string(mLine) + ": " + reason + ", line skipped");
}
