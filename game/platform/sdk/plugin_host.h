// Holds the vendor plugin the game talks to (the desktop stand-in unless another was
// installed) and makes every call to it safe: a plugin that cannot be reached or a call
// that throws is logged ("not find java class ...", "not find func ...") and the caller
// gets its fallback, so commands and events are dropped and state queries read "0".
#pragma once

#include "engine/core/log.h"
#include "game/platform/sdk/vendor_plugin.h"

#include <exception>
#include <memory>
#include <string>

class PluginHost {
public:
    // Owned from now on; nullptr puts the stand-in back.
    static VendorPlugin& Install(std::unique_ptr<VendorPlugin> plugin);
    template <class T>
    static T& Use() {
        auto p = std::make_unique<T>();
        T& ref = *p;
        Install(std::move(p));
        return ref;
    }
    // The plugin (the stand-in is made on first use).
    static VendorPlugin& Get();

    // Runs fn(plugin); on failure logs `what` and returns `fallback`.
    template <class R, class F>
    static R Call(const char* what, R fallback, F&& fn) {
        try {
            return fn(Get());
        } catch (const PluginUnreachable& e) {
            eng::Log::Warning(std::string("not find java class ") + VendorPlugin::kClassName + " (" + e.what() + ")");
        } catch (const std::exception& e) {
            eng::Log::Warning(std::string("not find func ") + what + ": " + e.what());
        } catch (...) {
            eng::Log::Warning(std::string("not find func ") + what);
        }
        return fallback;
    }
    // The same for calls without a result; false when the call failed.
    template <class F>
    static bool Run(const char* what, F&& fn) {
        return Call(what, false, [&](VendorPlugin& p) {
            fn(p);
            return true;
        });
    }

private:
    static std::unique_ptr<VendorPlugin>& Slot();
};
