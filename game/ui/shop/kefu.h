// The customer-service line: when it starts it asks the advertiser's state "100"; for
// "2" or "3" it shows the publisher's service line (from the publisher's configuration
// file "kefu.txt"), otherwise a single space.
#pragma once

#include "engine/core/component.h"

#include <string>

class kefu : public eng::Component {
public:
    // The service line of a publisher folder under "About/", empty when it has none.
    static std::string Line(const std::string& company);
    std::string company = "Saltwake";
    void Start() override;
};
