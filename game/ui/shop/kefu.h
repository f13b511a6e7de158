// The customer-service line: when it starts it asks the advertiser's state "100"; for
// "2" or "3" it shows the publisher's service line (the address in the publisher's
// configuration file "kefu.txt", worded by the text table), otherwise a single space.
#pragma once

#include "engine/core/component.h"

#include <string>

class kefu : public eng::Component {
public:
    // The service line of a publisher folder under "About/", empty when it has none.
    static std::string Line(const std::string& company);
    // The text table's id for the line as the player reads it ("{0}" is the address).
    static constexpr const char* TEXT_ID = "about.kefu";
    std::string company = "Saltwake";
    void Start() override;
};
