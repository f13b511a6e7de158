// Template registry.
#include "engine/core/templates.h"

#include "engine/core/log.h"

#include <map>

namespace eng {
namespace {
// A function-local static is built on the first call, so registration works even from static
// initialisers in other source files, whatever their order.
std::map<std::string, Templates::Builder>& Registry() {
    static std::map<std::string, Templates::Builder> registry;
    return registry;
}
} // namespace

// Registering a name a second time replaces its builder.
void Templates::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }
bool Templates::Exists(const std::string& name) { return Registry().count(name) != 0; }

std::vector<std::string> Templates::Names() {
    std::vector<std::string> out;
    // std::map iterates in key order, so the names come out sorted.
    for (const auto& [name, b] : Registry()) out.push_back(name);
    return out;
}

GameObject* Templates::Build(World& world, const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Warning("template \"" + name + "\" is not registered");
        return nullptr;
    }
    return it->second(world);
}

} // namespace eng
