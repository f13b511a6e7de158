// Who a placed structure is: its number and kind, read from the scene object.
#pragma once

#include <functional>
#include <optional>

namespace eng {
class GameObject;
}

// The structure component (StctCtrl) installs the reader at start-up; until then no
// object has an identity and the object forms of the structure-record writers do nothing.
class StctIdentity {
public:
    struct Id {
        int no = 0;  // >= 1 once numbered
        int sid = 0; // Sid::ToSid of the structure's item id
    };
    using Reader = std::function<std::optional<Id>(const eng::GameObject&)>;

    static void SetReader(Reader reader) { mReader = std::move(reader); }
    static bool HasReader() { return static_cast<bool>(mReader); }
    static std::optional<Id> Of(const eng::GameObject& obj) {
        return mReader ? mReader(obj) : std::nullopt;
    }

private:
    static inline Reader mReader;
};
