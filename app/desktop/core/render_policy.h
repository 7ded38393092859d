// How the web view draws: WebKit's accelerated compositing, or not. On a machine whose GL is
// software (no DRM render node, or a software renderer such as llvmpipe) compositing costs more
// than it gives; where a GPU serves, WebKit's default stays. ALVORIM_COMPOSITING forces either
// way ("on": WebKit's default; "off": compositing off; "auto" or unset: from the machine).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace alv {

inline constexpr const char* kCompositingEnv = "ALVORIM_COMPOSITING";
// WebKit's switch for painting the tiles of composited layers on the CPU instead of through GL.
inline constexpr const char* kCpuPaintingEnv = "WEBKIT_SKIA_ENABLE_CPU_RENDERING";
// GDK's GL switches, read when the display opens. Without compositing the window never draws
// with GL, and "disable" spares GDK loading and starting the GL driver at start.
inline constexpr const char* kGdkGlEnv = "GDK_GL";

enum class CompositingSetting { Auto, On, Off };

// The setting's value (case-insensitive, surrounding blanks ignored). An unknown value counts as
// Auto and leaves a warning in `warning`.
CompositingSetting parse_compositing_setting(const char* value, std::string* warning = nullptr);

// What the platform layer found out about the machine's GL.
struct GlProbe {
  bool render_node = false;                // a /dev/dri/renderD* node exists
  std::optional<std::string> gl_renderer;  // GL_RENDERER, when a context could be made on it
};

// True for the names Mesa and others give their software rasterizers.
bool is_software_renderer(std::string_view gl_renderer);

struct CompositingDecision {
  bool accelerated = true;   // true: WebKit's default; false: accelerated compositing off
  std::string reason;        // a short Portuguese sentence, for the host's debug log
  bool software_gl = false;  // off because the machine's GL is software (not forced)
};

// Decides from the setting and, for Auto, the probe. Callers probe only when needed: for On and
// Off the probe is not read.
CompositingDecision decide_compositing(CompositingSetting setting, const GlProbe& probe);

// Whether WebKit paints on the CPU: yes on software GL, where its GL painting runs through the
// same software rasterizer (fitting the whole prophecy canvas on screen kept the page busy for
// 1.5 s that way, against about 30 ms on the CPU). A forced setting or a GPU keeps WebKit's
// default. On software GL every page is drawn without compositing, the prophecy canvas too: its
// compositing cost a third more memory than any other page and 120 ms of shader compiling on a
// machine's first start, while its panels, drawn with sharp shadows and edges, repaint within a
// frame.
bool paints_on_cpu(const CompositingDecision& decision);

}  // namespace alv
