// Runs a test body where file modes hold, also when the tests run as root (as in CI).
#pragma once

#include <functional>
#include <string>

// Runs BODY so that folder and file permissions apply to it. For an ordinary user this is a
// plain call. For root, who ignores them, BODY runs in a forked child (no exec: the test binary's
// path need not be reachable) that first drops to uid/gid 65534 "nobody" with no supplementary
// groups; FOLDER and all in it are handed to that user before the fork. The drop is checked by
// a write into a 0500 folder that must fail with EACCES, and FOLDER must be reachable by that
// user; otherwise the test is skipped with the reason. Every gtest result of the child (failures
// with file, line and text; skips) comes back through a pipe and is reported in the caller's test,
// and a child that crashes (a sanitizer abort) or ends without reporting fails it. The child
// leaves with _exit: no destructors, atexit handlers or leak check run there, so BODY must itself
// destroy what it wants checked (stores, threads) before it returns. Call it from the test's own
// thread while no other threads run: fork copies only the caller.
void RunAsOrdinaryUser(const std::string& folder, const std::function<void()>& body);
