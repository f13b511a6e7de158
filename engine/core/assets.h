// Streaming assets: read-only text files below one root folder (assets/ of the tree
// for a desktop build, the APK's streaming-assets folder on Android).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Assets {
public:
    static void SetRoot(std::string root);
    static const std::string& Root();

    // The whole file at a path relative to the root ("CSV/item.csv"; a leading "/"
    // is allowed and means the root). An absolute path outside the root form or a
    // path with a ".." part is refused with a log line; a missing file, a folder in
    // its place or a read error logs its full path. All yield none.
    static std::optional<std::string> ReadText(std::string_view relative);
};

} // namespace eng
