// Invoke-by-name scheduler.
#include "engine/core/invoke_scheduler.h"

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace eng {

// Keeps each pending call in mEntries by id, with its due time in the heap mQueue. Cancelling
// erases only the entry; Run pops the leftover heap item, finds no entry for its id and moves on,
// which works because ids are never reused.
void InvokeScheduler::Add(Component& owner, const std::string& name, double now, float delay, float period,
                          bool repeat, std::function<void()> fn) {
    // Written as a negation so NaN is refused too. With a period of 0 the due time would never
    // move on and Run would loop forever.
    if (repeat && !(period > 0.0f)) {
        Log::Warning("InvokeRepeating \"" + name + "\": the period must be above 0; call ignored");
        return;
    }
    std::uint64_t id = mNextId++;
    double due = now + (delay > 0.0f ? delay : 0.0f);
    mEntries.emplace(id, Entry{WeakRef<Component>(&owner), &owner, name, due, period, repeat, std::move(fn)});
    mQueue.push({due, id});
}

void InvokeScheduler::Cancel(const Component& owner, const std::string& name) {
    std::erase_if(mEntries, [&](const auto& kv) { return kv.second.key == &owner && kv.second.name == name; });
}

void InvokeScheduler::CancelAll(const Component& owner) {
    std::erase_if(mEntries, [&](const auto& kv) { return kv.second.key == &owner; });
}

bool InvokeScheduler::IsInvoking(const Component& owner, const std::string& name) const {
    for (const auto& [id, e] : mEntries)
        if (e.key == &owner && e.name == name) return true;
    return false;
}

bool InvokeScheduler::IsInvoking(const Component& owner) const {
    for (const auto& [id, e] : mEntries)
        if (e.key == &owner) return true;
    return false;
}

void InvokeScheduler::Run(double now) {
    while (!mQueue.empty() && mQueue.top().due <= now) {
        Due d = mQueue.top();
        mQueue.pop();
        auto it = mEntries.find(d.id);
        if (it == mEntries.end()) continue; // cancelled
        if (!it->second.owner) {
            mEntries.erase(it);
            continue;
        }
        // The call may cancel itself or add others, so run a copy.
        std::function<void()> fn = it->second.fn;
        if (it->second.repeat) {
            // Counts on from the due time, not from now, so late frames cause no drift: due 1.0
            // with period 0.5 and now 2.1 runs at 1.0, 1.5 and 2.0, then waits for 2.5.
            it->second.due += it->second.period;
            mQueue.push({it->second.due, d.id});
        } else {
            mEntries.erase(it);
        }
        fn();
    }
}

} // namespace eng
