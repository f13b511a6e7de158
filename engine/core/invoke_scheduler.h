// Invoke-by-name delayed and repeating calls on scaled game time, kept in a heap of
// due times. Calls of a destroyed component are dropped.
#pragma once

#include "engine/core/weak_ref.h"

#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Component;

class InvokeScheduler {
public:
    // period <= 0 means a single delayed call.
    void Add(Component& owner, const std::string& name, double now, float delay, float period, bool repeat,
             std::function<void()> fn);
    void Cancel(const Component& owner, const std::string& name);
    void CancelAll(const Component& owner);
    bool IsInvoking(const Component& owner, const std::string& name) const;
    bool IsInvoking(const Component& owner) const;

    // Runs every call due at or before `now`, in due order; a repeating call falling
    // due several times within one step runs that many times.
    void Run(double now);
    std::size_t size() const { return mEntries.size(); }

private:
    struct Entry {
        WeakRef<Component> owner;
        const Component* key;
        std::string name;
        double due;
        float period;
        bool repeat;
        std::function<void()> fn;
    };
    struct Due {
        double due;
        std::uint64_t id;
        bool operator>(const Due& o) const { return due != o.due ? due > o.due : id > o.id; }
    };

    std::unordered_map<std::uint64_t, Entry> mEntries;
    std::priority_queue<Due, std::vector<Due>, std::greater<Due>> mQueue;
    std::uint64_t mNextId = 1;
};

} // namespace eng
