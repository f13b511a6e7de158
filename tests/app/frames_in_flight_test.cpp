// The real binary, offscreen: three thousand frames drawn as fast as the machine allows
// keep the memory flat (the driver is never more than a couple of frames behind), where
// unbounded frames would pile up in its queue by the gigabyte.
#include "support/game_folder.h"
#include "support/run_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Whether this build carries the address sanitizer, whose allocator alone costs more than
// the game's whole picture.
constexpr bool kSanitized =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

TEST(FramesInFlightTest, ThreeThousandOffscreenFramesStayUnder250MB) {
    const GameFolder dir("saltwake-inflight");
    ASSERT_FALSE(dir.empty());
    ::setenv("LP_NUM_THREADS", "2", 0);
    // The sanitizer build keeps freed memory aside (a quarantine of up to 256 MB by
    // default) to catch late uses; that is the test build's own cost, not frames in
    // flight, so it is kept small here.
    std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    ::setenv("ASAN_OPTIONS", (asan + (asan.empty() ? "" : ":") + "quarantine_size_mb=4:malloc_context_size=2").c_str(), 1);
    // The lowest grade: no multisampling, whose resolve would wait for each frame anyway.
    auto run = [&](const char* frames) {
        return RunProcess(SALTWAKE_EXE, {"--scene", "raft-view", "--data-dir", dir.Data(), "--exec", "quality 0",
                                         "--screenshot", dir.File("last.png"), "--frames", frames});
    };
    const ProcessResult brief = run("30");
    const ProcessResult r = run("3000");
    ::setenv("ASAN_OPTIONS", asan.c_str(), 1);
    ASSERT_EQ(brief.exitCode, 0) << brief.output;
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_GT(r.peakKb, 0);
    // Flat: frames piling up in the driver's queue would add a gigabyte over the run.
    EXPECT_LT(r.peakKb, brief.peakKb + 32 * 1024)
        << "peak " << r.peakKb / 1024 << " MB after 3000 frames, " << brief.peakKb / 1024 << " MB after 30";
    // The game's own budget (the sanitizer build's allocator needs about as much again).
    if (!kSanitized) {
        EXPECT_LT(r.peakKb, 250 * 1024) << "peak " << r.peakKb / 1024 << " MB";
    }
}

} // namespace
