// Where the framework's window templates are: "uiprefabs/" + the name of each window id.
#pragma once

#include <string>

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace Quill {

class UICustomDefines {
public:
    static constexpr const char* kFolder = "uiprefabs/";
    // The template name of a window id ("" for an id outside the table).
    static std::string TemplateName(int id);
    // A new copy of the id's template, or none: an id outside the table logs a warning,
    // a template that builds nothing an error.
    static eng::GameObject* LoadById(eng::World& world, int id);
    static eng::GameObject* LoadByPath(eng::World& world, const std::string& path);
};

} // namespace Quill
