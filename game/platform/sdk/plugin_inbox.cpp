// The plugin's message queue.
#include "game/platform/sdk/plugin_inbox.h"

#include "engine/core/log.h"

// Carries plugin messages between threads in one vector guarded by one mutex, both function-local
// statics made on first use. Post appends, TakeAll empties, and each access to Queue() is made
// with Lock() held.
std::mutex& PluginInbox::Lock() {
    static std::mutex m;
    return m;
}

std::vector<PluginMessage>& PluginInbox::Queue() {
    static std::vector<PluginMessage> q;
    return q;
}

bool PluginInbox::Post(std::string object, std::string method, std::string text) {
    if (text.size() > kMaxText) {
        eng::Log::Warning("plugin message to " + object + "." + method + " dropped: " + std::to_string(text.size()) +
                          " bytes is more than " + std::to_string(kMaxText));
        return false;
    }
    {
        // The lock ends with this block, so the warning below is written without holding it. The
        // strings are moved only when there is room, so that warning can still name them.
        std::lock_guard<std::mutex> g(Lock());
        if (Queue().size() < kMaxQueued) {
            Queue().push_back({std::move(object), std::move(method), std::move(text)});
            return true;
        }
    }
    eng::Log::Warning("plugin message to " + object + "." + method + " dropped: " + std::to_string(kMaxQueued) +
                      " messages are already waiting");
    return false;
}

std::vector<PluginMessage> PluginInbox::TakeAll() {
    std::vector<PluginMessage> out;
    std::lock_guard<std::mutex> g(Lock());
    // The swap leaves the queue empty; a message posted while the caller works through this batch
    // waits for the next one.
    out.swap(Queue());
    return out;
}

std::size_t PluginInbox::Pending() {
    std::lock_guard<std::mutex> g(Lock());
    return Queue().size();
}

void PluginInbox::Clear() {
    std::lock_guard<std::mutex> g(Lock());
    Queue().clear();
}
