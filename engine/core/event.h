// Multicast events: handlers are added and removed by token; invoking an empty event
// does nothing; handlers may remove themselves or others while the event runs.
#pragma once

#include <functional>
#include <vector>

namespace eng {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Returns a token for Remove (never 0).
    int Add(Handler fn) {
        int id = mNextId++;
        mSlots.push_back({id, std::move(fn), false});
        return id;
    }

    void Remove(int id) {
        for (auto& s : mSlots) {
            if (s.id == id) s.removed = true;
        }
        if (mDepth == 0) Compact();
    }

    void Clear() {
        for (auto& s : mSlots) s.removed = true;
        if (mDepth == 0) Compact();
    }

    bool Empty() const {
        for (const auto& s : mSlots)
            if (!s.removed) return false;
        return true;
    }

    // Handlers added while the event runs are called from the next Invoke on.
    void Invoke(Args... args) {
        ++mDepth;
        const std::size_t count = mSlots.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (mSlots[i].removed) continue;
            Handler fn = mSlots[i].fn; // the slot vector may grow while this runs
            fn(args...);
        }
        if (--mDepth == 0) Compact();
    }

    void operator()(Args... args) { Invoke(args...); }

private:
    struct Slot {
        int id;
        Handler fn;
        bool removed;
    };

    void Compact() {
        std::erase_if(mSlots, [](const Slot& s) { return s.removed; });
    }

    std::vector<Slot> mSlots;
    int mNextId = 1;
    int mDepth = 0;
};

} // namespace eng
