#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../platform/gtk/gl_probe.h"

TEST(GlProbe, RenderNodeIsWhatDevDriHolds) {
  bool node = false;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    node = node || e.path().filename().string().rfind("renderD", 0) == 0;
  EXPECT_EQ(alv::probe_gl().render_node, node);
}

// Mesa's own software driver, asked for by name: the probe must read a name that the core
// recognises as software, or a GPU machine could never be told from a software one.
TEST(GlProbe, MesasSoftwareRendererIsRecognised) {
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  auto r = alv::probe_gl_renderer();
  unsetenv("LIBGL_ALWAYS_SOFTWARE");
  if (!r) GTEST_SKIP() << "no EGL context can be made on this machine";
  EXPECT_TRUE(alv::is_software_renderer(*r)) << *r;
}

TEST(GlProbe, ForcedSettingsSkipTheProbe) {
  setenv("ALVORIM_COMPOSITING", "off", 1);
  EXPECT_FALSE(alv::choose_compositing().accelerated);
  setenv("ALVORIM_COMPOSITING", "on", 1);
  EXPECT_TRUE(alv::choose_compositing().accelerated);
  unsetenv("ALVORIM_COMPOSITING");
}
