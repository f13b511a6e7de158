// Placement of an icon advertisement (and of its optional information button) sent to
// the plugin as JSON, fields in this order. Sizes and positions are whole screen pixels
// from the top-left of the screen.
#pragma once

#include <string>

struct PosJson {
    double width = 0, height = 0, x = 0, y = 0, alpha = 0.1;
    std::string scene_name;
    std::string ToJson() const;
};

struct ButtonPosJson {
    double btn_width = 0, btn_height = 0, btn_x = 0, btn_y = 0, btn_alpha = 1.0;
    std::string btn_name;
    std::string ToJson() const;
};
