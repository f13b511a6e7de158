// Two-point line renderer component.
#include "engine/render/line_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/render_list.h"

namespace eng {

// Keeps each line listed for its lifetime and resolves its end points on every call, so local
// points follow the object as it moves.
LineRenderer::LineRenderer() { RenderList<LineRenderer>::Add(this); }
LineRenderer::~LineRenderer() { RenderList<LineRenderer>::Remove(this); }

glm::vec3 LineRenderer::WorldStart() const { return useWorldSpace ? start : transform().TransformPoint(start); }
glm::vec3 LineRenderer::WorldEnd() const { return useWorldSpace ? end : transform().TransformPoint(end); }

} // namespace eng
