// What the machine's GL would be, for the compositing decision (core/render_policy.h).
#pragma once
#include "../../core/render_policy.h"

namespace alv {

// Looks for a DRM render node and, only when there is one, makes a throw-away surfaceless EGL
// context to read its renderer's name. Never fails: what cannot be found is left empty.
GlProbe probe_gl();

// The renderer of a surfaceless EGL context of the default GL driver; nothing when none can be made.
std::optional<std::string> probe_gl_renderer();

// The setting from the environment, the probe when the setting leaves it to the machine, and
// the decision.
CompositingDecision choose_compositing();

}  // namespace alv
