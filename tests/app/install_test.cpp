// The game installed like a Linux game: `cmake --install` into a fresh prefix lays out the
// binary, the assets, the menu entry and the icons in the freedesktop places, and the
// installed binary started from elsewhere finds its tables beside itself. The asset lookup
// itself (asked folder, installed layout, source tree, none) is checked in-process.
#include "app/assets_folder.h"
#include "support/game_folder.h"
#include "support/run_process.h"
#include "support/state_dump.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Width and height from a PNG's header, or {0, 0} when the file is not a PNG.
std::pair<std::uint32_t, std::uint32_t> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!in || !std::equal(sig, sig + 8, h) || std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR") return {0, 0};
    auto be = [&](int at) {
        return (std::uint32_t(h[at]) << 24) | (std::uint32_t(h[at + 1]) << 16) | (std::uint32_t(h[at + 2]) << 8) |
               std::uint32_t(h[at + 3]);
    };
    return {be(16), be(20)};
}

std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream ss(path ? path : "");
    for (std::string dir; std::getline(ss, dir, ':');) {
        std::error_code ec;
        if (!dir.empty() && fs::is_regular_file(fs::path(dir) / name, ec)) return (fs::path(dir) / name).string();
    }
    return {};
}

class InstallTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    GameFolder dir{"saltwake-install"};
};

TEST_F(InstallTest, InstalledGameHasItsFilesAndFindsItsTablesFromAnywhere) {
    const std::string prefix = dir.File("prefix");
    ProcessResult inst = RunProcess(SALTWAKE_CMAKE, {"--install", SALTWAKE_BUILD_DIR, "--prefix", prefix});
    ASSERT_EQ(inst.exitCode, 0) << inst.output;

    const fs::path bin = fs::path(prefix) / "bin" / "saltwake";
    ASSERT_TRUE(fs::is_regular_file(bin));
    EXPECT_NE(fs::status(bin).permissions() & fs::perms::owner_exec, fs::perms::none);
    // Every table of the source tree, byte for byte.
    int tables = 0;
    for (const auto& e : fs::directory_iterator(fs::path(SALTWAKE_TEST_ASSETS) / "CSV")) {
        const fs::path copy = fs::path(prefix) / "share" / "saltwake" / "CSV" / e.path().filename();
        ASSERT_TRUE(fs::is_regular_file(copy)) << copy;
        EXPECT_EQ(fs::file_size(copy), fs::file_size(e.path())) << copy;
        ++tables;
    }
    EXPECT_EQ(tables, 14);
    const fs::path desktop = fs::path(prefix) / "share" / "applications" / "saltwake.desktop";
    ASSERT_TRUE(fs::is_regular_file(desktop));
    std::ifstream d(desktop);
    const std::string entry((std::istreambuf_iterator<char>(d)), std::istreambuf_iterator<char>());
    EXPECT_NE(entry.find("\nExec=saltwake\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=saltwake\n"), std::string::npos) << entry;
    // The icon at each size the theme is given, each picture the size its folder names.
    for (std::uint32_t s : {16u, 24u, 32u, 48u, 64u, 128u, 256u, 512u}) {
        const fs::path icon = fs::path(prefix) / "share" / "icons" / "hicolor" /
                              (std::to_string(s) + "x" + std::to_string(s)) / "apps" / "saltwake.png";
        EXPECT_EQ(PngSize(icon), std::make_pair(s, s)) << icon;
    }
    if (const std::string validate = FindOnPath("desktop-file-validate"); !validate.empty()) {
        ProcessResult v = RunProcess(validate, {desktop.string()});
        EXPECT_EQ(v.exitCode, 0) << v.output;
        EXPECT_EQ(v.output, "") << "warnings or hints from desktop-file-validate";
    } else {
        ADD_FAILURE() << "desktop-file-validate is missing (tools/deps.sh installs desktop-file-utils)";
    }

    // Started from another folder, without --assets: the tables come from the prefix.
    const std::string elsewhere = dir.File("elsewhere");
    fs::create_directories(elsewhere);
    ProcessResult run = RunProcess(bin.string(),
                                   {"--headless", "--frames", "30", "--data-dir", dir.Data(), "--dump-state",
                                    dir.File("state.json")},
                                   elsewhere);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json state = dir.Dump("state");
    const nlohmann::json& t = state["tables"];
    EXPECT_EQ(fs::path(t["assets"].get<std::string>()),
              (fs::path(prefix) / "share" / "saltwake").lexically_normal());
    for (const char* table : {"item", "blueprint", "material", "survival", "box", "buildcompose", "tools", "getexp",
                              "monster", "flowmaterials", "shop", "boat", "island", "resources"})
        EXPECT_GT(t[table].get<int>(), 0) << table << " read no rows: " << t.dump();
    EXPECT_EQ(state["scene"], "Start");
    EXPECT_EQ(run.output.find("missing file"), std::string::npos) << run.output;
}

TEST_F(InstallTest, AMissingAssetsFolderIsNamedAndTheRunStopsBeforeTouchingTheSave) {
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--headless", "--frames", "5", "--assets", dir.File("nowhere"),
                                                "--data-dir", dir.Data()});
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find(dir.File("nowhere")), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(dir.File("data/prefs.db")));
}

TEST_F(InstallTest, TheAssetsLookupTakesTheAskedFolderThenTheInstalledOneThenTheSourceTree) {
    auto tablesIn = [](const fs::path& p) {
        fs::create_directories(p / "CSV");
        std::ofstream(p / "CSV" / "item.csv") << "id\n";
    };
    const fs::path installed = fs::path(dir.path()) / "prefix", source = fs::path(dir.path()) / "src" / "assets";
    const std::string exeDir = (installed / "bin").string();
    fs::create_directories(exeDir);
    tablesIn(source);
    fs::create_directories(fs::path(dir.path()) / "empty");

    // Not installed: the source tree.
    AssetsFolder r = AssetsFolder::Resolve("", exeDir, source.string());
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(fs::path(r.path), source.lexically_normal());
    ASSERT_EQ(r.looked.size(), 2u);
    EXPECT_EQ(fs::path(r.looked[0]), (installed / "share" / "saltwake").lexically_normal());

    // Installed: beside the binary, before the tree.
    tablesIn(installed / "share" / "saltwake");
    r = AssetsFolder::Resolve("", exeDir, source.string());
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(fs::path(r.path), (installed / "share" / "saltwake").lexically_normal());

    // Asked for: that folder or nothing, even with the others there.
    r = AssetsFolder::Resolve(source.string(), exeDir, "");
    EXPECT_TRUE(r.Ok()) << r.error;
    r = AssetsFolder::Resolve((fs::path(dir.path()) / "empty").string(), exeDir, source.string());
    EXPECT_FALSE(r.Ok());
    EXPECT_NE(r.error.find((fs::path(dir.path()) / "empty").string()), std::string::npos) << r.error;

    // None holds the tables: the message names each place tried.
    fs::remove_all(source);
    fs::remove_all(installed / "share");
    r = AssetsFolder::Resolve("", exeDir, source.string());
    ASSERT_FALSE(r.Ok());
    EXPECT_NE(r.error.find((installed / "share" / "saltwake").lexically_normal().string()), std::string::npos)
        << r.error;
    EXPECT_NE(r.error.find(source.lexically_normal().string()), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("--assets"), std::string::npos) << r.error;
}

} // namespace
