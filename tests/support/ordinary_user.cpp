// Runs a test body where file modes hold: as root, in a forked child dropped to "nobody".
#include "support/ordinary_user.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace {

namespace fs = std::filesystem;

// Takes root's bypass of file modes away from a test body and brings its gtest results back to the
// caller. As root, the parent gives the folder away, makes a probe folder and forks; the child
// drops its ids, runs the body with its results intercepted and writes them as records to a pipe.
// The parent reads to end of file, reaps the child, removes the probe and then replays the records
// as its own results. A closing end record tells a full report from one cut short.
constexpr uid_t kNobodyUid = 65534;
constexpr gid_t kNobodyGid = 65534;

// One record on the pipe: kind, line, file, text. Lengths are 32-bit, host order.
enum class Kind : char { skip = 'S', failure = 'N', fatal = 'F', end = 'E' };

// Raw host-order bytes will do, since the reader is the same binary on the other side of a fork.
void Put32(std::string& out, std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); }

// A record for file "a.cpp" with text "bad" takes 1 + 4 + 4 + 5 + 4 + 3 = 21 bytes.
void PutRecord(std::string& out, Kind kind, int line, const std::string& file, const std::string& text) {
    out.push_back(static_cast<char>(kind));
    Put32(out, static_cast<std::uint32_t>(line));
    Put32(out, static_cast<std::uint32_t>(file.size()));
    out += file;
    Put32(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}

struct Record {
    Kind kind;
    int line;
    std::string file;
    std::string text;
};

// Reads records until the end one; false when the stream is cut short or malformed.
bool ParseRecords(const std::string& in, std::vector<Record>& out) {
    std::size_t at = 0;
    auto get32 = [&](std::uint32_t& v) {
        // `at` never passes in.size(), so this subtraction cannot wrap. Comparing with what is
        // left also avoids an overflow in at + length.
        if (in.size() - at < sizeof v) return false;
        std::memcpy(&v, in.data() + at, sizeof v);
        at += sizeof v;
        return true;
    };
    auto getText = [&](std::string& s) {
        std::uint32_t n = 0;
        if (!get32(n) || in.size() - at < n) return false;
        s.assign(in, at, n);
        at += n;
        return true;
    };
    while (at < in.size()) {
        Record r{static_cast<Kind>(in[at++]), 0, {}, {}};
        std::uint32_t line = 0;
        if (!get32(line) || !getText(r.file) || !getText(r.text)) return false;
        // The end record must be the last thing in the stream; bytes after it make the report
        // malformed. Records read before a bad spot stay in `out`, so the caller can still replay
        // them.
        if (r.kind == Kind::end) return at == in.size();
        r.line = static_cast<int>(line);
        out.push_back(std::move(r));
    }
    return false;
}

// A pipe may accept only part of a write, so this goes on from where the last one stopped. On an
// error it gives up quietly, and the parent notices through the missing end record.
void WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// Reads errno when called, so call it before anything else can change that value.
std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Why the child is not yet an unprivileged user that file modes bind, or empty when it is.
std::string DropToNobody(const std::string& probe, const std::string& folder) {
    // Groups first, then gid, then uid: once the uid is no longer root's, the process may not
    // change its groups any more.
    if (::setgroups(0, nullptr) != 0) return Errno("setgroups(0)");
    if (::setgid(kNobodyGid) != 0) return Errno("setgid(65534)");
    if (::setuid(kNobodyUid) != 0) return Errno("setuid(65534)");
#ifdef __linux__
    // A uid change clears "dumpable", which closes /proc/self to the process itself; the
    // sanitizers read /proc/self/maps when they report.
    ::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
#endif
    if (::getuid() != kNobodyUid || ::geteuid() != kNobodyUid || ::getgid() != kNobodyGid ||
        ::getegid() != kNobodyGid || ::getgroups(0, nullptr) != 0)
        return "the ids did not change to 65534 with no groups";
    // Nobody owns the probe folder, but mode 0500 denies writing even to the owner. If the file
    // can be created, something still overrides file modes.
    const std::string probeFile = probe + "/w";
    int fd = ::open(probeFile.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
    if (fd >= 0) {
        ::close(fd);
        return "uid 65534 still writes into its own 0500 folder (a capability was kept)";
    }
    // Only EACCES shows that the mode bits refused the write; another error would prove nothing
    // about them.
    if (errno != EACCES) return Errno(("writing into 0500 folder " + probe + " failed, but not with EACCES").c_str());
    if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
        return Errno(("the test folder " + folder + " is not usable by uid 65534 (is a folder above it closed to others?)").c_str());
    return {};
}

[[noreturn]] void RunChild(int out, const std::string& probe, const std::string& folder,
                           const std::function<void()>& body) {
    std::string report;
    const std::string why = DropToNobody(probe, folder);
    if (!why.empty()) {
        // A failed drop is reported as a skip with exit status 0, which the parent accepts as a
        // complete report without failures.
        PutRecord(report, Kind::skip, 0, "", "cannot run as an ordinary user, so file modes would not hold: " + why);
        PutRecord(report, Kind::end, 0, "", "");
        WriteAll(out, report);
        ::_exit(0);
    }
    bool failed = false;
    {
        ::testing::TestPartResultArray results;
        ::testing::ScopedFakeTestPartResultReporter catcher(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
        // An exception must not unwind past here into the child's copy of the parent's stack. The
        // catcher is still in scope, so these failures land in `results` like the body's own.
        try {
            body();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "uncaught exception: " << e.what();
        } catch (...) {
            ADD_FAILURE() << "uncaught exception of unknown type";
        }
        // Passed results are neither skipped nor failed and are left out of the report.
        for (int i = 0; i < results.size(); ++i) {
            const ::testing::TestPartResult& r = results.GetTestPartResult(i);
            const std::string file = r.file_name() ? r.file_name() : "";
            if (r.skipped()) PutRecord(report, Kind::skip, r.line_number(), file, r.message());
            else if (r.failed()) {
                failed = true;
                PutRecord(report, r.fatally_failed() ? Kind::fatal : Kind::failure, r.line_number(), file, r.message());
            }
        }
    }
    PutRecord(report, Kind::end, 0, "", "");
    WriteAll(out, report);
    // _exit does not flush stdio, so text the body printed is pushed out here.
    std::fflush(nullptr);
    ::_exit(failed ? 1 : 0);
}

// GTEST_FAIL_AT returns from the function it stands in. Kept in a function of its own, it ends
// only this call, and the replay loop goes on to the next record.
void ReportFatal(const char* file, int line, const std::string& text) { GTEST_FAIL_AT(file, line) << text; }

// FOLDER and everything in it, owned by nobody.
bool HandToNobody(const std::string& folder, std::string& why) {
    // lchown changes a symlink itself, so a link inside the folder does not hand over a target
    // outside it.
    if (::lchown(folder.c_str(), kNobodyUid, kNobodyGid) != 0) {
        why = Errno(("chown " + folder).c_str());
        return false;
    }
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (::lchown(it->path().c_str(), kNobodyUid, kNobodyGid) != 0) {
            why = Errno(("chown " + it->path().string()).c_str());
            return false;
        }
    }
    // A listing error ends the loop above early, so it has to be told apart here from a finished
    // walk.
    if (ec) why = "listing " + folder + ": " + ec.message();
    return !ec;
}

} // namespace

// The ASSERT and skip macros in here return from this function only; the calling test carries on
// after the call unless it checks for them.
void RunAsOrdinaryUser(const std::string& folder, const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return;
    }
    std::string why;
    ASSERT_TRUE(HandToNobody(folder, why)) << why;
    std::string probe = (fs::temp_directory_path() / "saltwake-nobody-probe-XXXXXX").string();
    ASSERT_NE(::mkdtemp(probe.data()), nullptr) << Errno("mkdtemp");
    ASSERT_EQ(::chown(probe.c_str(), kNobodyUid, kNobodyGid), 0) << Errno("chown probe");
    ASSERT_EQ(::chmod(probe.c_str(), 0500), 0) << Errno("chmod probe");

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0) << Errno("pipe");
    // Closed on exec, so a process the body starts does not hold the pipe open.
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    // Text still buffered at the fork would exist in both processes and be printed twice, as the
    // child flushes too.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        RunChild(fds[1], probe, folder, body);
    }
    ::close(fds[1]);
    std::string bytes;
    char buf[4096];
    // Drain the pipe before waiting: a report larger than the pipe's buffer would block the child
    // in write while the parent waited for it to exit. The read reaches end of file only because
    // the parent has closed its own write end.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    pid_t waited = -1;
    if (pid > 0)
        while ((waited = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {}
    // The probe is removed before the checks below, which may return early; this also covers a
    // failed fork.
    std::error_code ec;
    fs::permissions(probe, fs::perms::owner_all, ec);
    fs::remove_all(probe, ec);
    ASSERT_GT(pid, 0) << Errno("fork");
    ASSERT_EQ(waited, pid) << Errno("waitpid");

    std::vector<Record> records;
    const bool complete = ParseRecords(bytes, records);
    bool failed = false;
    std::string skip;
    for (const Record& r : records) {
        const char* file = r.file.empty() ? nullptr : r.file.c_str();
        const std::string text = "(in the child run as uid 65534)\n" + r.text;
        // A skip is only remembered, the last one winning, because failures elsewhere in the
        // report take precedence.
        if (r.kind == Kind::skip) skip = (r.file.empty() ? "" : r.file + ":" + std::to_string(r.line) + ": ") + r.text;
        else if (r.kind == Kind::fatal) ReportFatal(file, r.line, text);
        else ADD_FAILURE_AT(file, r.line) << text;
        failed = failed || r.kind != Kind::skip;
    }
    // Checked before the exit status, which has a meaning only for a child that exited normally.
    if (WIFSIGNALED(status)) {
        ADD_FAILURE() << "the child run as uid 65534 was killed by signal " << WTERMSIG(status)
                      << " (a sanitizer abort prints its report above)";
        return;
    }
    ASSERT_TRUE(complete) << "the child run as uid 65534 ended without reporting (exit status "
                          << WEXITSTATUS(status) << ")";
    // One failure record with status 0, or status 1 with none, is itself a failure.
    EXPECT_EQ(WEXITSTATUS(status), failed ? 1 : 0) << "the child's exit status disagrees with its report";
    if (!failed && !skip.empty()) GTEST_SKIP() << skip;
}
