// Backend choice. The windowed backend comes with the renderer; until then only
// headless runs are possible.
#include "app/backend_factory.h"

std::unique_ptr<eng::Backend> MakeBackend(const eng::AppOptions& options, std::string& error) {
    if (options.headless) return std::make_unique<eng::NullBackend>();
    error = "this build has no window yet; run with --headless";
    return nullptr;
}
