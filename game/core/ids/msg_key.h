// Message-centre keys (the crafting screen broadcasts SHOW_ADD when it closes).
#pragma once

class MsgKey {
public:
    static constexpr const char* SHOW_ADD = "ShowAdd";
};
