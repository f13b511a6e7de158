// The real binary, offscreen: three thousand frames drawn as fast as the machine allows
// keep the memory flat (the driver is never more than a couple of frames behind), where
// unbounded frames would pile up in its queue by the gigabyte.
#include "support/run_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

TEST(FramesInFlightTest, ThreeThousandOffscreenFramesStayUnder250MB) {
    const std::string dir = MakeTempDir("saltwake-inflight");
    ASSERT_FALSE(dir.empty());
    ::setenv("LP_NUM_THREADS", "2", 0);
    // The sanitizer build keeps freed memory aside (a quarantine of up to 256 MB by
    // default) to catch late uses; that is the test build's own cost, not frames in
    // flight, so it is kept small here.
    std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    ::setenv("ASAN_OPTIONS", (asan + (asan.empty() ? "" : ":") + "quarantine_size_mb=4:malloc_context_size=2").c_str(), 1);
    // The lowest grade: no multisampling, whose resolve would wait for each frame anyway.
    ProcessResult r = RunProcess(SALTWAKE_EXE, {"--scene", "raft-view", "--data-dir", dir + "/data", "--exec",
                                                "quality 0", "--screenshot", dir + "/last.png", "--frames", "3000"});
    ::setenv("ASAN_OPTIONS", asan.c_str(), 1);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_GT(r.peakKb, 0);
    EXPECT_LT(r.peakKb, 250 * 1024) << "peak " << r.peakKb / 1024 << " MB";
    std::filesystem::remove_all(dir);
}

} // namespace
