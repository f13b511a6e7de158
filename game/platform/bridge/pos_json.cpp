// Icon advertisement placement records.
#include "game/platform/bridge/pos_json.h"

#include <nlohmann/json.hpp>

// Turns the two placement structs into compact JSON text: each ToJson fills an ordered object,
// whose keys keep the order of assignment.
std::string PosJson::ToJson() const {
    nlohmann::ordered_json j;
    j["width"] = width;
    j["height"] = height;
    j["x"] = x;
    j["y"] = y;
    j["alpha"] = alpha;
    j["scene_name"] = scene_name;
    // Invalid UTF-8 in scene_name becomes U+FFFD; the default strict handler would throw instead.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ButtonPosJson::ToJson() const {
    nlohmann::ordered_json j;
    j["btn_width"] = btn_width;
    j["btn_height"] = btn_height;
    j["btn_x"] = btn_x;
    j["btn_y"] = btn_y;
    j["btn_alpha"] = btn_alpha;
    j["btn_name"] = btn_name;
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
