// Position files: locale-free parsing with a log line for every record it cannot read.
#include "game/islands/position_file.h"

#include "engine/core/log.h"

#include <charconv>
#include <cmath>

namespace {

// Turns the text of a position file into records, dropping lines it cannot use. Parse cuts the
// text into lines and each line into fields with Split, and ParseFloat trims and reads each field.
// Trim and Split copy no characters: their views point into the caller's text, which must outlive
// them.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Keeps empty pieces: "a,,b" gives three and an empty text gives one, so a missing field still
// counts. `sep` must not be empty, or `from` would never move on.
std::vector<std::string_view> Split(std::string_view text, std::string_view sep) {
    std::vector<std::string_view> out;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(sep, from);
        if (at == std::string_view::npos) {
            out.push_back(text.substr(from));
            return out;
        }
        out.push_back(text.substr(from, at - from));
        from = at + sep.size();
    }
}

} // namespace

bool PositionFile::ParseFloat(std::string_view s, float& out) {
    s = Trim(s);
    if (s.empty()) return false;
    // from_chars takes a leading minus but not a plus, so "+2.5" has its sign cut off first.
    if (s.front() == '+') s.remove_prefix(1);
    // from_chars never looks at the locale: "." is the decimal point, "," is not a number.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
    // The end check refuses trailing characters, so "1.5x" fails although 1.5 was read; isfinite
    // refuses "inf" and "nan", which from_chars accepts.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

std::vector<PositionRecord> PositionFile::Parse(std::string_view text, const std::string& name) {
    std::vector<std::string_view> lines = Split(text, "\r\n");
    if (lines.size() <= 1) lines = Split(text, "\n");
    std::vector<PositionRecord> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = Trim(lines[i]);
        if (line.empty()) continue;
        const std::vector<std::string_view> f = Split(line, ",");
        PositionRecord r;
        // The field count is tested first, so f[0] to f[3] exist when they are read.
        const bool ok = f.size() == 4 && ParseFloat(f[0], r.pos.x) && ParseFloat(f[1], r.pos.y) &&
                        ParseFloat(f[2], r.pos.z) && ParseFloat(f[3], r.scale) && r.scale > 0.0f;
        if (!ok) {
            // `i` counts blank lines too, so the logged number is the line's place in the whole
            // text.
            eng::Log::Warning("AssetsCreater : " + name + " line " + std::to_string(i + 1) + " is not x,y,z,scale (" +
                              eng::Log::Excerpt(line) + "), nothing placed for it");
            continue;
        }
        out.push_back(r);
    }
    return out;
}
