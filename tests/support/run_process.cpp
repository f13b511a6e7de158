// Process runner for end-to-end tests (POSIX: tests run on the desktop only).
#include "support/run_process.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts programs by fork and execv, either collecting their output to the end or killing them
// once a condition holds, and makes temp folders for them to work in. A program that cannot be
// started ends its child with status 127, which one runner returns as the exit code and the other
// treats as having ended early.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args) {
    ProcessResult r;
    int fds[2];
    if (pipe(fds) != 0) return r;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        dup2(fds[1], 2);
        close(fds[0]);
        close(fds[1]);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // While the parent held this end open, the read loop would never see end of file.
    close(fds[1]);
    std::array<char, 4096> buf{};
    ssize_t n;
    while ((n = read(fds[0], buf.data(), buf.size())) > 0) r.output.append(buf.data(), static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, not a total over all children.
    if (wait4(pid, &status, 0, &usage) == pid) r.peakKb = usage.ru_maxrss;
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    return r;
}

bool RunProcessUntilKilled(const std::string& program, const std::vector<std::string>& args,
                           const std::function<bool()>& ready, int timeoutMs) {
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 1);
            dup2(null, 2);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    bool killed = false;
    // Only the sleeps are counted, not the time spent in `ready`: a timeout of 100 asks at most 5
    // times.
    for (int waited = 0; waited < timeoutMs; waited += 20) {
        int status = 0;
        // This also reaps the child, so its pid must not be signalled afterwards.
        if (waitpid(pid, &status, WNOHANG) == pid) return false; // it ended on its own
        if (ready()) {
            killed = true;
            break;
        }
        usleep(20 * 1000);
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return killed;
}

// mkdtemp replaces the X's in place, hence the mutable string; the result is empty when it fails.
std::string MakeTempDir(const std::string& prefix) {
    std::string templ = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    char* made = mkdtemp(templ.data());
    return made ? std::string(made) : std::string();
}
