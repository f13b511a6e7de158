// Message centre.
#include "engine/core/msg_center.h"

#include <map>

namespace eng {
namespace {
// Holds one multicast event per key in a function-local static, created on first use. Listening
// creates a key's event; sending and removing only look it up, so unknown keys add nothing to the
// map.
std::map<std::string, Event<int>>& Map() {
    static std::map<std::string, Event<int>> map;
    return map;
}
} // namespace

int MsgCenter::AddListener(const std::string& key, Handler fn) { return Map()[key].Add(std::move(fn)); }

void MsgCenter::RemoveListener(const std::string& key, int token) {
    auto it = Map().find(key);
    if (it != Map().end()) it->second.Remove(token);
}

void MsgCenter::SendMsg(const std::string& key, int arg) {
    auto it = Map().find(key);
    if (it != Map().end()) it->second.Invoke(arg);
}

void MsgCenter::Clear() {
    for (auto& [key, ev] : Map()) ev.Clear();
}

} // namespace eng
