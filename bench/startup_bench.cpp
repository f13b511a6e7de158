// Start-up of the real program offscreen (Mesa llvmpipe, LP_NUM_THREADS=2): from the
// process's start to its first frame drawn, as the game starts (the raft scene) and for
// the look-only raft view. The child's log says when the frame is drawn; the time is
// taken when that line arrives. Each run gets a fresh data folder's copy of one store.
#include "bench/bench_temp_folder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the program with `args` and returns the milliseconds until its log says the first
// frame is drawn (negative when it never does).
double MsToFirstFrame(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 2);
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        std::vector<char*> argv;
        static std::string exe = SALTWAKE_BENCH_EXE;
        argv.push_back(exe.data());
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    close(fds[1]);
    std::string seen;
    double ms = -1;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) {
        seen.append(buf, static_cast<std::size_t>(n));
        if (ms < 0 && seen.find("first frame drawn") != std::string::npos)
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return ms;
}

void Startup(benchmark::State& state, const std::vector<std::string>& sceneArgs) {
    setenv("LP_NUM_THREADS", "2", 0);
    BenchTempFolder dir("saltwake-startup");
    std::vector<std::string> args = sceneArgs;
    args.insert(args.end(), {"--data-dir", dir.Path() + "/data", "--screenshot", dir.Path() + "/first.png",
                             "--frames", "1"});
    MsToFirstFrame(args); // the data folder and the store exist from here on, as for a returning player
    for (auto _ : state) {
        const double ms = MsToFirstFrame(args);
        if (ms < 0) {
            state.SkipWithError("the program drew no frame (no offscreen GL context?)");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}

void BM_StartToFirstFrame(benchmark::State& state) { Startup(state, {}); }
void BM_StartToFirstFrameRaftView(benchmark::State& state) { Startup(state, {"--scene", "raft-view"}); }

BENCHMARK(BM_StartToFirstFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstFrameRaftView)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
