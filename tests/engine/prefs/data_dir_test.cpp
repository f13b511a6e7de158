// Data folder resolution: override, XDG_DATA_HOME, HOME, creation with mode 0700.
#include "engine/prefs/data_dir.h"
#include "prefs_test_dir.h"
#include "support/ordinary_user.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using eng::DataDir;
using prefs_test::TempDir;

// Checks how the data folder is chosen, created and reported, using real folders under a temporary
// one. The override and the two environment values are passed to Resolve as arguments, so the
// tests never touch the process environment. Resolve also creates what it picks, so results are
// compared with the file system, and a failure must give an error and an empty path. The last test
// covers the step before it, reading the override from the command line.
unsigned Mode(const std::string& path) {
    struct stat st{};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    // Keeps the permission bits with setuid, setgid and sticky, and drops the file type that
    // st_mode also holds.
    return st.st_mode & 07777;
}

TEST(DataDir, PicksTheFolderInOrderOfPrecedence) {
    TempDir t;
    // These strings have to outlive the table below, which keeps raw pointers into them.
    const std::string xdg = t / "xdg", home = t / "home", over = t / "over";
    struct Case {
        const char* name;
        std::optional<std::string> overrideDir;
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // A null pointer stands for an unset variable and "" for one that is set but empty. An
    // override is used as the folder itself, while the other two sources get the application's
    // folder name appended.
    const Case cases[] = {
        {"override wins", over, xdg.c_str(), home.c_str(), over},
        {"XDG_DATA_HOME set", std::nullopt, xdg.c_str(), home.c_str(), xdg + "/saltwake"},
        {"XDG_DATA_HOME empty counts as unset", std::nullopt, "", home.c_str(), home + "/.local/share/saltwake"},
        {"XDG_DATA_HOME unset", std::nullopt, nullptr, home.c_str(), home + "/.local/share/saltwake"},
        {"relative XDG_DATA_HOME is ignored", std::nullopt, "rel/data", home.c_str(), home + "/.local/share/saltwake"},
        {"trailing slash", over + "/", nullptr, nullptr, over},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataDir::Result r = DataDir::Resolve(c.overrideDir, c.xdg, c.home);
        ASSERT_TRUE(r.Ok()) << r.error;
        EXPECT_EQ(r.path, c.expected);
        EXPECT_TRUE(fs::is_directory(r.path));
    }
}

TEST(DataDir, CreatesMissingFoldersWithMode0700AndLeavesExistingOnesAlone) {
    TempDir t;
    const std::string home = t / "home";
    fs::create_directories(home);
    fs::permissions(home, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    ::umask(022);
    // Under umask 022 a folder made with the usual 0777 would end up as 0755, so finding 0700
    // shows that the mode is asked for explicitly.
    DataDir::Result r = DataDir::Resolve(std::nullopt, nullptr, home.c_str());
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(Mode(home + "/.local"), 0700u);
    EXPECT_EQ(Mode(home + "/.local/share"), 0700u);
    EXPECT_EQ(Mode(r.path), 0700u);
    // The home folder existed before with 0750, and Resolve may not tighten it.
    EXPECT_EQ(Mode(home), 0750u);
    EXPECT_TRUE(DataDir::Resolve(std::nullopt, nullptr, home.c_str()).Ok()) << "an existing folder is fine";
}

TEST(DataDir, ReportsWhatCannotBeResolvedOrCreated) {
    TempDir t;
    prefs_test::WriteFile(t / "file", "x");
    struct Case {
        const char* name;
        std::optional<std::string> overrideDir;
        const char* home;
    };
    const std::string underFile = t / "file/saltwake";
    // The empty override comes with a usable HOME, so its failure shows that it is an error in
    // itself and does not fall back to the next source.
    const Case cases[] = {
        {"empty override", std::string(), "/tmp"},
        {"no XDG_DATA_HOME and no HOME", std::nullopt, nullptr},
        {"empty HOME", std::nullopt, ""},
        {"a file in the way", underFile, nullptr},
        {"the path itself is a file", t / "file", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataDir::Result r = DataDir::Resolve(c.overrideDir, nullptr, c.home);
        EXPECT_FALSE(r.Ok());
        EXPECT_TRUE(r.path.empty());
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(DataDir, ReportsAFolderThatCannotBeCreatedInAReadOnlyParent) {
    TempDir t;
    // Root is not held back by permission bits and could create the folder anyway, so this part
    // has to run as an ordinary user.
    RunAsOrdinaryUser(t.Path(), [&] {
        fs::create_directories(t / "locked");
        // Read and execute without write let the folder be entered and listed, but nothing can be
        // created in it.
        fs::permissions(t / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        DataDir::Result r = DataDir::Resolve(t / "locked/saltwake", nullptr, nullptr);
        EXPECT_FALSE(r.Ok());
        EXPECT_TRUE(r.path.empty());
        EXPECT_NE(r.error.find(t / "locked/saltwake"), std::string::npos) << r.error;
        EXPECT_FALSE(fs::exists(t / "locked/saltwake"));
        fs::permissions(t / "locked", fs::perms::owner_all);
    });
}

TEST(DataDir, ReadsTheOverrideFromTheCommandLine) {
    struct Case {
        std::vector<const char*> args;
        std::optional<std::string> expected;
    };
    // An option with no value after it gives an empty string, not nullopt, so Resolve can refuse
    // it as an empty override. The last of several options wins, and a longer option that merely
    // starts with the same letters does not match.
    const Case cases[] = {
        {{"saltwake"}, std::nullopt},
        {{"saltwake", "--data-dir", "/d"}, "/d"},
        {{"saltwake", "--data-dir=/e", "--other"}, "/e"},
        {{"saltwake", "--other", "--data-dir"}, std::string()},
        {{"saltwake", "--data-dirx", "/f"}, std::nullopt},
        {{"saltwake", "--data-dir", "/a", "--data-dir", "/b"}, "/b"},
    };
    for (const Case& c : cases) {
        // Unlike a real argv, this array has no null pointer at its end, so the parser must stop
        // by the count, above all when the option is the last argument.
        EXPECT_EQ(DataDir::OverrideFromArgs(static_cast<int>(c.args.size()), c.args.data()), c.expected)
            << c.args.size() << " args";
    }
}

} // namespace
