// Projector component.
#include "engine/render/projector.h"

#include "engine/render/render_list.h"

namespace eng {

// Keeps the projector in the shared render list from construction to destruction.
Projector::Projector() { RenderList<Projector>::Add(this); }
Projector::~Projector() { RenderList<Projector>::Remove(this); }

} // namespace eng
