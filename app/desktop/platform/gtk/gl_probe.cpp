// The host's debug log: G_MESSAGES_DEBUG=alvorim shows it.
#define G_LOG_DOMAIN "alvorim"
#include "gl_probe.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <glib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace alv {

namespace {

// Gathers what the compositing decision needs to know about the machine. The setting comes from
// the environment; only when it is Auto does the probe look for a "renderD" entry in /dev/dri and,
// if there is one, ask EGL for the renderer's name. A step that fails leaves its value empty
// instead of reporting an error, and an EglSession releases the display and context on each way
// out.
bool has_render_node() {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

// Matches whole names in a space-separated list: "EGL_foo" is not found in "EGL_foo_bar", because
// the character after the hit is '_', and the search goes on from there. A null list, as a failed
// query gives, has no extensions.
bool has_extension(const char* list, const char* name) {
  if (!list) return false;
  const std::size_t n = std::strlen(name);
  for (const char* p = std::strstr(list, name); p; p = std::strstr(p + 1, name))
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

// One EGL display and context, released in reverse order whatever happens.
struct EglSession {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  bool initialised = false;
  ~EglSession() {
    if (display == EGL_NO_DISPLAY) return;
    if (context != EGL_NO_CONTEXT) {
      // A context that is still current is only marked for deletion, so it is released from this
      // thread first.
      eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglDestroyContext(display, context);
    }
    if (initialised) eglTerminate(display);
  }
};

}  // namespace

std::optional<std::string> probe_gl_renderer() {
  // Without a display this asks for the client extensions. Where EGL has none to report the answer
  // is null, and the default display below is used instead.
  const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  EglSession egl;
  if (has_extension(client, "EGL_MESA_platform_surfaceless")) {
    auto get_display =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (get_display) egl.display = get_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  }
  if (egl.display == EGL_NO_DISPLAY) egl.display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (egl.display == EGL_NO_DISPLAY) return std::nullopt;
  if (!eglInitialize(egl.display, nullptr, nullptr)) return std::nullopt;
  egl.initialised = true;
  // The context is made current below with no surface at all, which EGL permits only with this
  // extension.
  if (!has_extension(eglQueryString(egl.display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context") ||
      !eglBindAPI(EGL_OPENGL_ES_API))
    return std::nullopt;
  const EGLint config_attrs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                 EGL_NONE};
  EGLConfig config = nullptr;
  EGLint n = 0;
  if (!eglChooseConfig(egl.display, config_attrs, &config, 1, &n) || n < 1) return std::nullopt;
  const EGLint context_attrs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  egl.context = eglCreateContext(egl.display, config, EGL_NO_CONTEXT, context_attrs);
  if (egl.context == EGL_NO_CONTEXT) return std::nullopt;
  if (!eglMakeCurrent(egl.display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl.context)) return std::nullopt;
  // glGetString through EGL, so that the host needs no GL library of its own.
  using GetString = const unsigned char* (*)(unsigned int);
  auto get_string = reinterpret_cast<GetString>(eglGetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = get_string ? get_string(kGlRenderer) : nullptr;
  if (!name) return std::nullopt;
  // Copied while the context still exists: GL owns the text, and the session is torn down on
  // return.
  return std::string(reinterpret_cast<const char*>(name));
}

GlProbe probe_gl() {
  GlProbe p;
  p.render_node = has_render_node();
  if (p.render_node) p.gl_renderer = probe_gl_renderer();
  return p;
}

CompositingDecision choose_compositing() {
  std::string warning;
  auto setting = parse_compositing_setting(std::getenv(kCompositingEnv), &warning);
  if (!warning.empty()) g_warning("%s", warning.c_str());
  // A forced setting gets an empty probe, so neither /dev/dri nor EGL is touched.
  auto decision = decide_compositing(setting, setting == CompositingSetting::Auto ? probe_gl() : GlProbe{});
  g_debug("%s", decision.reason.c_str());
  return decision;
}

}  // namespace alv
