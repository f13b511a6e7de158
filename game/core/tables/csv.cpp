// Loader of the comma-separated data tables in the streaming-assets folder.
#include "game/core/tables/csv.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"

// Reads a table file whole, cuts it into lines and the lines into cells, and leaves the result in
// gameData for the calling store. There is one shared instance, so a caller must finish with the
// rows before the next LoadFile.
CSV& CSV::Instance() {
    static CSV instance;
    return instance;
}

bool CSV::LoadFile(const std::string& name) {
    // Cleared before reading, so a failed load cannot leave the previous table's rows behind.
    gameData.clear();
    const std::string file = "CSV/" + name + ".csv";
    std::optional<std::string> text = eng::Assets::ReadText(file);
    if (!text) return false;
    // The lines are views into text, which must outlive them; SplitCells copies the cells into
    // strings of their own.
    const std::vector<std::string_view> lines = SplitLines(*text);
    // A table is never empty on purpose, and a file saved with lone CRs for line ends
    // reads as lines here but shows a tool that rewrote it: both are reported.
    if (lines.empty()) eng::Log::Warning(file + " line 1: the file is empty, the table has no rows");
    else if (lines.size() > 1 && text->find('\n') == std::string::npos)
        eng::Log::Warning(file + " line 1: the lines end with a lone CR; read as " + std::to_string(lines.size()) +
                          " lines");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // SplitLines has already dropped a CR at the end of a line, so one found here lies within
        // it.
        if (lines[i].find('\r') != std::string_view::npos)
            eng::Log::Warning(file + " line " + std::to_string(i + 1) + ": a CR inside the line (mixed line ends)");
        gameData.push_back(SplitCells(lines[i]));
    }
    return true;
}

namespace {
// Yields at least one piece, and keeps empty ones: "a,,b" split on "," gives "a", "" and "b".
std::vector<std::string_view> SplitOn(std::string_view text, std::string_view sep) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, at - start));
        start = at + sep.size();
    }
    return lines;
}
} // namespace

std::vector<std::string_view> CSV::SplitLines(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    if (text.empty()) return {};

    std::vector<std::string_view> lines = SplitOn(text, "\r\n");
    // A single piece means the separator did not occur, so the next kind of line end is tried.
    if (lines.size() <= 1) lines = SplitOn(text, "\n");
    if (lines.size() <= 1) lines = SplitOn(text, "\r");
    // "a\nb\n" splits into "a", "b" and ""; the last piece is dropped.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    for (std::string_view& line : lines) {
        // Needed for text such as "a\nb\r", where the split on "\n" leaves "b\r".
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    }
    return lines;
}

CSV::Row CSV::SplitCells(std::string_view line) {
    Row cells;
    for (std::string_view cell : SplitOn(line, ",")) cells.emplace_back(cell);
    return cells;
}
