// Messages from the vendor plugin to the game: object name, method name and one string,
// as the engine's Java bridge delivers them. A plugin may post from any thread; the game
// takes them on the main thread at a frame boundary (GameCallSDK::DeliverMessages).
// Everything in here is untrusted: the queue and each text are bounded, and overflow is
// dropped with a log line.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

struct PluginMessage {
    std::string object; // "GameCallSDK" or "Platform"
    std::string method; // e.g. "SDKCallGame"
    std::string text;
};

class PluginInbox {
public:
    static constexpr std::size_t kMaxQueued = 256;
    static constexpr std::size_t kMaxText = 16 * 1024;

    // Any thread. False (and a log line) when the message was dropped.
    static bool Post(std::string object, std::string method, std::string text);
    // Main thread: everything posted so far, oldest first.
    static std::vector<PluginMessage> TakeAll();
    static std::size_t Pending();
    static void Clear();

private:
    static std::mutex& Lock();
    static std::vector<PluginMessage>& Queue();
};
