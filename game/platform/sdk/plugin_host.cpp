// The installed vendor plugin.
#include "game/platform/sdk/plugin_host.h"

#include "game/platform/sdk/stand_in_plugin.h"

std::unique_ptr<VendorPlugin>& PluginHost::Slot() {
    static std::unique_ptr<VendorPlugin> plugin;
    return plugin;
}

VendorPlugin& PluginHost::Install(std::unique_ptr<VendorPlugin> plugin) {
    Slot() = std::move(plugin);
    return Get();
}

VendorPlugin& PluginHost::Get() {
    if (!Slot()) Slot() = std::make_unique<StandInPlugin>();
    return *Slot();
}
