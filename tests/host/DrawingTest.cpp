#include "host/common/Drawing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace plovix {
namespace {

using testing::HasSubstr;

struct Case {
    const char* what;
    DrawingOffer offer;
    bool software;
    const char* why;
};

/// Render nodes by their kernel drivers, and what the X server says, if it is asked.
DrawingOffer Offer(std::vector<std::string> renderNodes, std::optional<bool> directRendering) {
    DrawingOffer offer;
    offer.renderNodes = std::move(renderNodes);
    offer.directRendering = directRendering;
    return offer;
}

DrawingOffer Card() {
    return Offer({"amdgpu"}, true);
}

template <class Change> DrawingOffer With(DrawingOffer offer, Change change) {
    change(offer);
    return offer;
}

TEST(DrawingRoad, GoesToTheCardOnlyWhereOpenGlWouldNotBeEmulated) {
    const Case cases[] = {
        {"no card at all", {}, true, "no graphics card"},
        {"a card", Card(), false, "amdgpu card"},
        {"a card under Wayland, where nobody asks the X server", Offer({"amdgpu"}, std::nullopt),
         false, "amdgpu"},
        {"a card that the X server keeps to itself, as Xvfb does", Offer({"amdgpu"}, false), true,
         "does not let us draw on the amdgpu card"},
        {"nvidia's own driver", With(Offer({}, true), [](auto& o) { o.nvidia = true; }), false,
         "nvidia"},
        {"a card far from an X server reached over ssh",
         With(Card(), [](auto& o) { o.remoteDisplay = true; }), true, "across the network"},
        {"only a render node without a card", Offer({"vgem"}, true), true, "no graphics card"},
        {"a card after a node without one", Offer({"vgem", "i915"}, true), false, "i915"},
        {"Mesa told to draw in software", With(Card(), [](auto& o) { o.alwaysSoftware = "true"; }),
         true, "LIBGL_ALWAYS_SOFTWARE=true"},
        {"Mesa told not to", With(Card(), [](auto& o) { o.alwaysSoftware = "0"; }), false, "card"},
        {"Mesa's software rasteriser by name",
         With(Card(), [](auto& o) { o.galliumDriver = "llvmpipe"; }), true,
         "GALLIUM_DRIVER=llvmpipe"},
        {"another Gallium driver", With(Card(), [](auto& o) { o.galliumDriver = "zink"; }), false,
         "card"},
        {"SDL's choice of OpenGL without a card",
         With({}, [](auto& o) { o.renderDriver = "opengl"; }), false, "SDL_RENDER_DRIVER=opengl"},
        {"SDL's choice of software over a card",
         With(Card(), [](auto& o) { o.renderDriver = "software"; }), true,
         "SDL_RENDER_DRIVER=software"},
        {"SDL's choice over Mesa's",
         With({},
              [](auto& o) {
                  o.renderDriver = "opengles2";
                  o.alwaysSoftware = "1";
              }),
         false, "SDL_RENDER_DRIVER=opengles2"},
    };
    for (const Case& test : cases) {
        const DrawingChoice choice = ChooseDrawing(test.offer);
        EXPECT_EQ(choice.software, test.software) << test.what;
        EXPECT_THAT(choice.why, HasSubstr(test.why)) << test.what;
    }
}

} // namespace
} // namespace plovix
