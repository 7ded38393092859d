#include <gtest/gtest.h>

#include "render_policy.h"

using alv::CompositingSetting;

TEST(RenderPolicy, ParsesTheSetting) {
  struct Case { const char* value; CompositingSetting want; bool warns; };
  for (auto c : {Case{nullptr, CompositingSetting::Auto, false}, Case{"", CompositingSetting::Auto, false},
                 Case{"auto", CompositingSetting::Auto, false}, Case{" AUTO ", CompositingSetting::Auto, false},
                 Case{"on", CompositingSetting::On, false}, Case{"On", CompositingSetting::On, false},
                 Case{"1", CompositingSetting::On, false}, Case{"off", CompositingSetting::Off, false},
                 Case{"OFF\n", CompositingSetting::Off, false}, Case{"0", CompositingSetting::Off, false},
                 Case{"gpu", CompositingSetting::Auto, true}, Case{"offf", CompositingSetting::Auto, true}}) {
    std::string warning;
    EXPECT_EQ(alv::parse_compositing_setting(c.value, &warning), c.want) << (c.value ? c.value : "(unset)");
    EXPECT_EQ(!warning.empty(), c.warns) << (c.value ? c.value : "(unset)");
  }
  EXPECT_EQ(alv::parse_compositing_setting("x", nullptr), CompositingSetting::Auto);  // no place for a warning
}

TEST(RenderPolicy, RecognisesSoftwareRenderers) {
  for (const char* r : {"llvmpipe (LLVM 15.0.6, 256 bits)", "Mesa softpipe", "swrast", "Software Rasterizer",
                        "Google SwiftShader", "LLVMPIPE"})
    EXPECT_TRUE(alv::is_software_renderer(r)) << r;
  for (const char* r : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)",
                        "NVIDIA GeForce GTX 1060/PCIe/SSE2", "virgl (Intel UHD)", ""})
    EXPECT_FALSE(alv::is_software_renderer(r)) << r;
}

TEST(RenderPolicy, DecidesFromTheMachineUnlessForced) {
  using alv::GlProbe;
  struct Case { CompositingSetting s; GlProbe probe; bool accelerated; const char* why; };
  const GlProbe none{false, std::nullopt}, broken{true, std::nullopt};
  const GlProbe llvmpipe{true, std::string("llvmpipe (LLVM 15.0.6, 256 bits)")};
  const GlProbe gpu{true, std::string("Mesa Intel(R) UHD Graphics 620")};
  for (const auto& c : {Case{CompositingSetting::Auto, none, false, "no render node"},
                        Case{CompositingSetting::Auto, broken, false, "a render node but no GL context"},
                        Case{CompositingSetting::Auto, llvmpipe, false, "a software renderer on the node"},
                        Case{CompositingSetting::Auto, gpu, true, "a GPU"},
                        Case{CompositingSetting::On, none, true, "forced on without a GPU"},
                        Case{CompositingSetting::Off, gpu, false, "forced off with a GPU"}}) {
    auto d = alv::decide_compositing(c.s, c.probe);
    EXPECT_EQ(d.accelerated, c.accelerated) << c.why;
    EXPECT_FALSE(d.reason.empty()) << c.why;
  }
  EXPECT_NE(alv::decide_compositing(CompositingSetting::Auto, llvmpipe).reason.find("llvmpipe"), std::string::npos);
}

// WebKit paints on the CPU exactly when the machine's GL is software and nothing forced the mode.
TEST(RenderPolicy, PaintsOnTheCpuOnSoftwareGlOnly) {
  using alv::GlProbe;
  const GlProbe none{false, std::nullopt}, broken{true, std::nullopt};
  const GlProbe llvmpipe{true, std::string("llvmpipe (LLVM 15.0.6, 256 bits)")};
  const GlProbe gpu{true, std::string("Mesa Intel(R) UHD Graphics 620")};
  struct Case { CompositingSetting setting; GlProbe probe; bool cpu; const char* why; };
  for (const auto& c : {Case{CompositingSetting::Auto, llvmpipe, true, "software renderer"},
                        Case{CompositingSetting::Auto, none, true, "no render node"},
                        Case{CompositingSetting::Auto, gpu, false, "a GPU"},
                        Case{CompositingSetting::Auto, broken, false, "no GL context: nothing is composited"},
                        Case{CompositingSetting::On, llvmpipe, false, "forced on: WebKit's default"},
                        Case{CompositingSetting::Off, llvmpipe, false, "forced off: nothing is composited"}})
    EXPECT_EQ(alv::paints_on_cpu(alv::decide_compositing(c.setting, c.probe)), c.cpu) << c.why;
}
