// The program's render settings.
#include "engine/render/render_settings.h"

namespace eng {

RenderSettings& RenderSettings::Get() {
    static RenderSettings settings;
    return settings;
}

void RenderSettings::Reset() { Get() = RenderSettings{}; }

} // namespace eng
