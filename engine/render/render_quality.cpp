// The program's render quality.
#include "engine/render/render_quality.h"

namespace eng {

RenderQuality& RenderQuality::Get() {
    static RenderQuality quality;
    return quality;
}

} // namespace eng
