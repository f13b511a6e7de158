// Desktop entry point: command line, data folder, preference store, backend, game boot, loop.
#include "app/assets_folder.h"
#include "app/backend_factory.h"
#include "app/command_line.h"

#include "engine/app/application.h"
#include "engine/app/monkey.h"
#include "engine/app/script_runner.h"
#include "engine/ui/ui_console.h"
#include "engine/ui/ui_focus.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/run_seed.h"
#include "engine/prefs/data_dir.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "game/game_boot.h"
#include "game/platform/bridge/platform.h"
#include "game/platform_boot.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

int main(int argc, char** argv) {
    CommandLine cl = CommandLine::Parse(argc, argv);
    if (!cl.error.empty()) {
        std::fprintf(stderr, "saltwake: %s\n%s", cl.error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (cl.showHelp) {
        std::printf("%s", CommandLine::Usage().c_str());
        return 0;
    }
    if (cl.showVersion) {
        std::printf("saltwake %s\n", SALTWAKE_VERSION);
        return 0;
    }
    eng::AppOptions& opt = cl.options;
    // A monkey run draws crates, debris and nets from its seed too, so it can be played again.
    if (opt.monkeySeed) eng::RunSeed::Fix(*opt.monkeySeed);
    // An installed game reads share/saltwake beside its bin/; a build reads its source tree.
    const AssetsFolder assets = AssetsFolder::Resolve(opt.assetsDir, AssetsFolder::ExecutableDir(), SALTWAKE_SOURCE_ASSETS);
    if (!assets.Ok()) {
        std::fprintf(stderr, "saltwake: %s\n", assets.error.c_str());
        return 1;
    }
    eng::Assets::SetRoot(assets.path);

    std::optional<std::string> dirOverride;
    if (!opt.dataDir.empty()) dirOverride = opt.dataDir;
    eng::DataDir::Result dataDir = eng::DataDir::Resolve(dirOverride);
    if (!dataDir.Ok()) {
        std::fprintf(stderr, "saltwake: %s\n", dataDir.error.c_str());
        return 1;
    }
    eng::Log::OpenFile(dataDir.path);
    eng::Log::Info("assets: " + assets.path);
    Platform::persistentDataPath = dataDir.path;
    PlatformBoot::UsePlugin(cl.sdkPlugin);
    auto store = std::make_unique<eng::SqlitePrefStore>(dataDir.path);
    eng::Prefs::Install(store.get());

    std::string backendError;
    int backendCode = 0;
    auto backend = MakeBackend(opt, backendError, backendCode);
    if (!backend) {
        std::fprintf(stderr, "saltwake: %s\n", backendError.c_str());
        eng::Prefs::Install(nullptr);
        return backendCode;
    }

    int code = 0;
    {
        eng::Application app(opt, *backend);
        // The store's troubles (damaged save moved aside, saving failing) reach the player.
        eng::SqlitePrefStore* notices = store.get();
        app.postFrame.Add([notices](float) {
            while (auto n = notices->TakeNotice()) GameBoot::ShowNotice(*n);
        });
        eng::UIConsole::Install(); // `timescale`, `scene` and the backquote console
        eng::UIFocus::Install();   // the pad's focus on the screens' buttons
        if (!GameBoot::Start(app)) {
            std::fprintf(stderr, "saltwake: there is no scene \"%s\"\n%s", opt.startScene.c_str(),
                         CommandLine::Usage().c_str());
            code = 2;
        } else if (std::string err = opt.scriptPath.empty() ? std::string() : eng::ScriptRunner::Attach(app, opt.scriptPath);
                   !err.empty()) {
            std::fprintf(stderr, "saltwake: %s\n", err.c_str());
            code = 2;
        } else {
            // The picture asked for must come from this run: an old file would read as success.
            std::error_code ec;
            if (!opt.screenshotPath.empty()) std::filesystem::remove(opt.screenshotPath, ec);
            if (opt.monkeySeed) eng::Monkey::Attach(app, *opt.monkeySeed);
            code = app.Run();
            if (eng::Monkey::Attached()) {
                const std::string summary = eng::Monkey::Summary();
                std::printf("%s\n", summary.c_str());
                eng::Log::Info(summary);
                eng::Monkey::Detach();
            }
            if (code == 0 && !opt.screenshotPath.empty() && !std::filesystem::exists(opt.screenshotPath)) {
                std::fprintf(stderr, "saltwake: the run ended before the screenshot %s was written\n",
                             opt.screenshotPath.c_str());
                code = 1;
            }
        }
        app.world().Clear();
    }
    eng::Prefs::Install(nullptr);
    store.reset();
    eng::Log::CloseFile();
    return code;
}
