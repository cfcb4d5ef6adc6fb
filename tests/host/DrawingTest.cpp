/*
 * Checks how the program chooses between drawing on a graphics card and drawing in software, as a
 * table of situations. A row pairs an offer, that is, what the machine, the X server and the
 * environment report, with the expected verdict and a piece of the expected reason. Small builders
 * make the common offers, and With changes a copy of one, so a row shows just what sets it apart.
 * One loop then hands the offers to ChooseDrawing and compares both halves of its answer. Rows
 * share no state, so their order does not matter.
 */
#include "host/common/Drawing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace plovix {
namespace {

using testing::HasSubstr;

// The reason need only contain why, so a row can ask for as much of the wording as matters to it:
// "amdgpu card" in one, a bare "card" in another. The text in what is printed when the row fails.
struct Case {
    const char* what;
    DrawingOffer offer;
    bool software;
    const char* why;
};

/// Render nodes that we may open, by their kernel drivers, and what the X server says, if it is
/// asked.
DrawingOffer Offer(const std::vector<std::string>& renderNodes,
                   std::optional<bool> directRendering) {
    DrawingOffer offer;
    for (const std::string& driver : renderNodes) {
        // Nodes count as ours unless a test says otherwise; TheServersCard turns this off again.
        offer.renderNodes.push_back({.kernelDriver = driver, .ours = true});
    }
    // An empty optional means that nobody asked, which is not the same as a refusal: with an
    // amdgpu node, nullopt still expects the card, while false expects software.
    offer.directRendering = directRendering;
    return offer;
}

/// A card whose render node only the X server may open.
DrawingOffer TheServersCard(std::optional<bool> directRendering, bool handsOver) {
    DrawingOffer offer = Offer({"amdgpu"}, directRendering);
    // Index 0 exists because exactly one driver was passed to Offer above.
    offer.renderNodes[0].ours = false;
    offer.handsOverTheCard = handsOver;
    return offer;
}

DrawingOffer Card() {
    return Offer({"amdgpu"}, true);
}

// Takes the offer by value and returns it, so the change lands on a copy and no row can affect
// another.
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
        {"a render node whose driver /sys does not tell", Offer({""}, true), true,
         "no graphics card"},
        {"a card that the X server opens and hands over", TheServersCard(true, true), false,
         "amdgpu card"},
        {"a card that we may not open, and only DRI2", TheServersCard(true, false), true,
         "no graphics card"},
        {"a card that we may not open, under Wayland", TheServersCard(std::nullopt, false), true,
         "no graphics card"},
        {"a card after a node without one", Offer({"vgem", "i915"}, true), false, "i915"},
        {"Mesa told to draw in software", With(Card(), [](auto& o) { o.alwaysSoftware = "true"; }),
         true, "LIBGL_ALWAYS_SOFTWARE=true"},
        {"Mesa told not to", With(Card(), [](auto& o) { o.alwaysSoftware = "0"; }), false, "card"},
        {"Mesa told so in capitals", With(Card(), [](auto& o) { o.alwaysSoftware = "YES"; }), true,
         "LIBGL_ALWAYS_SOFTWARE=YES"},
        {"Mesa told so in a letter", With(Card(), [](auto& o) { o.alwaysSoftware = "t"; }), true,
         "LIBGL_ALWAYS_SOFTWARE=t"},
        {"Mesa told what it does not read", With(Card(), [](auto& o) { o.alwaysSoftware = "2"; }),
         false, "card"},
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
        {"SDL's choice in any case", With(Card(), [](auto& o) { o.renderDriver = "Software"; }),
         true, "SDL_RENDER_DRIVER=Software"},
        {"an empty choice of SDL's, which is none", With({}, [](auto& o) { o.renderDriver = ""; }),
         true, "no graphics card"},
        {"an empty choice of SDL's beside a card",
         With(Card(), [](auto& o) { o.renderDriver = ""; }), false, "amdgpu card"},
        {"SDL's choice over Mesa's",
         With({},
              [](auto& o) {
                  // Two settings that pull in opposite directions, and no card either. The
                  // expected reason names SDL's, which shows that it is looked at before Mesa's
                  // and before the search for a card.
                  o.renderDriver = "opengles2";
                  o.alwaysSoftware = "1";
              }),
         false, "SDL_RENDER_DRIVER=opengles2"},
    };
    for (const Case& test : cases) {
        const DrawingChoice choice = ChooseDrawing(test.offer);
        // These checks do not end the test, so one failing row still lets the rows after it run
        // and report.
        EXPECT_EQ(choice.software, test.software) << test.what;
        EXPECT_THAT(choice.why, HasSubstr(test.why)) << test.what;
    }
}

} // namespace
} // namespace plovix
