// Registry of live render components of one kind (mesh renderers, cameras, lines...):
// components add themselves when made and leave when destroyed, so the renderer walks
// short lists instead of every object. Main thread only.
#pragma once

#include <algorithm>
#include <vector>

namespace eng {

template <class T>
class RenderList {
public:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
    static void Add(T* t) { Items().push_back(t); }
    static void Remove(T* t) { std::erase(Items(), t); }
};

} // namespace eng
