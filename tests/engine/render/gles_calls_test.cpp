// Every GL function and enum the code names exists in OpenGL ES 3.0: each gl* and GL_*
// word outside comments must be declared in the ES 3.0 header. The ES test runs cannot
// show all of this: Mesa accepts some desktop-only enums on its ES contexts that a
// phone's driver refuses (GL_TEXTURE_SWIZZLE_RGBA, for one).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text without // and /* */ comments (string literals are left alone: none of the
// GL code spells a GL name inside one).
std::string WithoutComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i);
            if (i == std::string::npos) break;
            out += '\n';
        } else if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The gl* functions and GL_* names in `text`.
std::set<std::string> GlNames(const std::string& text) {
    std::set<std::string> found;
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t i = 0; i < text.size();) {
        if (!word(text[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && word(text[j])) ++j;
        const std::string w = text.substr(i, j - i);
        if ((w.size() > 2 && w.compare(0, 2, "gl") == 0 && std::isupper(static_cast<unsigned char>(w[2]))) ||
            (w.size() > 3 && w.compare(0, 3, "GL_") == 0))
            found.insert(w);
        i = j;
    }
    return found;
}

// The places that call a desktop-only form on purpose, on desktop GL only.
const std::map<std::string, std::set<std::string>> kDesktopBranches = {
    {"engine/render/gl_context.cpp", {"glDepthRange"}},
};

TEST(GlesCallsTest, EveryGlNameInTheCodeIsInOpenGlEs30) {
    const fs::path header = "/usr/include/GLES3/gl3.h"; // libgles-dev
    ASSERT_TRUE(fs::exists(header)) << header << " is missing; tools/deps.sh installs libgles-dev";
    const std::set<std::string> es = GlNames(ReadAll(header));
    ASSERT_GT(es.size(), 500u);
    ASSERT_TRUE(es.count("glDrawElementsInstanced") && es.count("GL_TEXTURE_SWIZZLE_A"));

    int files = 0;
    for (const char* folder : {"engine", "game", "app", "bench"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(SALTWAKE_SOURCE_ROOT) / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string rel = fs::relative(entry.path(), SALTWAKE_SOURCE_ROOT).generic_string();
            const auto allowed = kDesktopBranches.find(rel);
            ++files;
            for (const std::string& n : GlNames(WithoutComments(ReadAll(entry.path())))) {
                if (es.count(n)) continue;
                if (allowed != kDesktopBranches.end() && allowed->second.count(n)) continue;
                ADD_FAILURE() << rel << " uses " << n << ", which OpenGL ES 3.0 does not have";
            }
        }
    EXPECT_GT(files, 50);

    // The check itself: desktop-only names are caught, in code but not in comments.
    EXPECT_EQ(GlNames(WithoutComments("glPolygonMode(GL_FRONT_AND_BACK, GL_LINE); // glMapBuffer\n"
                                      "/* GL_MULTISAMPLE */ glEnable(GL_TEXTURE_SWIZZLE_RGBA);")),
              (std::set<std::string>{"glPolygonMode", "GL_FRONT_AND_BACK", "GL_LINE", "glEnable",
                                     "GL_TEXTURE_SWIZZLE_RGBA"}));
    EXPECT_FALSE(es.count("glPolygonMode") || es.count("GL_LINE") || es.count("GL_TEXTURE_SWIZZLE_RGBA") ||
                 es.count("glDepthRange") || es.count("GL_MULTISAMPLE"));
}

} // namespace
