// A priority queue whose entries can also be found and removed by key; the smallest
// priority comes out first (ties in insertion order).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

namespace eng {

template <class Key, class Value, class Priority>
class KeyedPriorityQueue {
public:
    void Enqueue(const Key& key, Value value, Priority priority) {
        Remove(key);
        auto it = mOrder.emplace(std::make_pair(priority, mSeq++), std::make_pair(key, std::move(value))).first;
        mIndex[key] = it;
    }

    bool Remove(const Key& key) {
        auto found = mIndex.find(key);
        if (found == mIndex.end()) return false;
        mOrder.erase(found->second);
        mIndex.erase(found);
        return true;
    }

    bool Contains(const Key& key) const { return mIndex.count(key) != 0; }
    bool Empty() const { return mOrder.empty(); }
    std::size_t Count() const { return mOrder.size(); }

    // The front's priority, if any.
    std::optional<Priority> PeekPriority() const {
        if (mOrder.empty()) return std::nullopt;
        return mOrder.begin()->first.first;
    }

    // Removes and returns the front (key and value); none when empty.
    std::optional<std::pair<Key, Value>> Dequeue() {
        if (mOrder.empty()) return std::nullopt;
        auto it = mOrder.begin();
        std::pair<Key, Value> out = std::move(it->second);
        mIndex.erase(out.first);
        mOrder.erase(it);
        return out;
    }

private:
    using Order = std::map<std::pair<Priority, std::uint64_t>, std::pair<Key, Value>>;
    Order mOrder;
    std::unordered_map<Key, typename Order::iterator> mIndex;
    std::uint64_t mSeq = 0;
};

} // namespace eng
