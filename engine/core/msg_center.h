// Message centre: a static map from a message key to a multicast one-argument handler.
#pragma once

#include "engine/core/event.h"

#include <string>

namespace eng {

class MsgCenter {
public:
    using Handler = Event<int>::Handler;

    // Returns a token for RemoveListener.
    static int AddListener(const std::string& key, Handler fn);
    static void RemoveListener(const std::string& key, int token);
    static void SendMsg(const std::string& key) { SendMsg(key, 1); }
    static void SendMsg(const std::string& key, int arg); // no listener: nothing happens
    static void Clear();
};

} // namespace eng
