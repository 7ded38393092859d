/*
 * Turns the environment's setting and the GL probe into one decision with its reason.
 * parse_compositing_setting reads the text, decide_compositing lets On and Off win outright and
 * consults the probe only for Auto, and paints_on_cpu derives the painting mode from the finished
 * decision.
 */
#include "render_policy.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace alv {

namespace {

std::string lower_trimmed(std::string_view s) {
  // Taking unsigned char keeps bytes above 127 from reaching isspace as negative values, for which
  // its behaviour is undefined.
  auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

CompositingSetting parse_compositing_setting(const char* value, std::string* warning) {
  if (!value) return CompositingSetting::Auto;
  const std::string v = lower_trimmed(value);
  if (v.empty() || v == "auto") return CompositingSetting::Auto;
  if (v == "on" || v == "1") return CompositingSetting::On;
  if (v == "off" || v == "0") return CompositingSetting::Off;
  // The warning quotes the value untrimmed, as it was set; a null `warning` drops the message but
  // not the fallback.
  if (warning)
    *warning =
        std::string(kCompositingEnv) + "=" + value + " não é on, off nem auto; a escolha fica automática";
  return CompositingSetting::Auto;
}

bool is_software_renderer(std::string_view gl_renderer) {
  static constexpr std::array<std::string_view, 5> kSoftware{"llvmpipe", "softpipe", "swrast",
                                                             "software rasterizer", "swiftshader"};
  // The names are sought anywhere in the lowered text, since renderer strings carry further
  // details: "llvmpipe (LLVM, 256 bits)" matches "llvmpipe". New entries in kSoftware must be
  // lower case.
  const std::string r = lower_trimmed(gl_renderer);
  return std::any_of(kSoftware.begin(), kSoftware.end(),
                     [&](std::string_view s) { return r.find(s) != std::string::npos; });
}

CompositingDecision decide_compositing(CompositingSetting setting, const GlProbe& probe) {
  switch (setting) {
    case CompositingSetting::On:
      return {true, std::string("composição acelerada: padrão do WebKit (") + kCompositingEnv + "=on)"};
    case CompositingSetting::Off:
      return {false, std::string("composição acelerada: desligada (") + kCompositingEnv + "=off)"};
    case CompositingSetting::Auto:
      break;
  }
  // The closing `true` sets software_gl, which paints_on_cpu needs; a missing node counts as
  // software GL even if a renderer name was given.
  if (!probe.render_node)
    return {false, "composição acelerada: desligada (sem nó de renderização DRM: o GL seria por software)",
            true};
  // This test must precede the uses of *probe.gl_renderer below. Here software_gl stays false,
  // because a failed context doesn't show that GL is software, so compositing is off but CPU
  // painting isn't chosen.
  if (!probe.gl_renderer)
    return {false, "composição acelerada: desligada (não foi possível criar um contexto GL)"};
  if (is_software_renderer(*probe.gl_renderer))
    return {false, "composição acelerada: desligada (GL por software: " + *probe.gl_renderer + ")", true};
  return {true, "composição acelerada: padrão do WebKit (GPU: " + *probe.gl_renderer + ")"};
}

bool paints_on_cpu(const CompositingDecision& decision) {
  // A forced Off leaves software_gl false, so it turns compositing off without changing how WebKit
  // paints.
  return !decision.accelerated && decision.software_gl;
}

}  // namespace alv
