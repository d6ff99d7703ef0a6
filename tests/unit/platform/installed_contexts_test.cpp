// The graphics kit's and the backend's state live in the context that is installed: one
// installed over another starts fresh and works on its own, and the first comes back
// untouched when it is removed, as when a test installs its own over the program's.
#include "platform/backend.h"
#include "gk/gk.h"
#include "gk/gk_context.h"
#include "platform/platform_context.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(InstalledContexts, AKitOverAnotherDrawsOnAFrameOfItsOwn) {
    const OwnedContext<gk::KitContext> outer;
    gk::set_origin_bottom_left();
    gk::pen_colour(9);
    gk::set_pixel(10, 20);
    gk::pointer_show();
    {
        gk::KitContext own;
        const Installed<gk::KitContext> installed{own};
        EXPECT_EQ(gk::pixel(10, 20), 0);
        EXPECT_FALSE(gk::pointer_visible());
        gk::set_pixel(10, 20);   // top-left origin and pen colour 15, as before start-up
        EXPECT_EQ(gk::pixel(10, 20), 15);
    }
    EXPECT_EQ(gk::pixel(10, 20), 9);
    EXPECT_EQ(gk::pixel(10, gk::SCREEN_H - 1 - 20), 0);
    EXPECT_TRUE(gk::pointer_visible());
}

TEST(InstalledContexts, APlatformOverAnotherHasABackendOfItsOwn) {
    setenv("KORVA_BACKEND", "headless", 1);
    unsetenv("KORVA_SCRIPT");
    backend::set_title("Outer");
    const unsigned outer_clock = backend::clock();
    {
        PlatformContext own;
        const Installed<PlatformContext> installed{own};
        EXPECT_EQ(backend::title(), "Korva");
        EXPECT_FALSE(backend::is_open());
        EXPECT_EQ(backend::clock(), 0u);
        backend::poll();   // not open: only the virtual clock runs
        backend::poll();
        EXPECT_EQ(backend::clock(), 2u);
        ASSERT_TRUE(backend::open());
        backend::set_title("Inner");
        backend::request_close();
        EXPECT_TRUE(backend::quit_pending());
    }
    EXPECT_EQ(backend::title(), "Outer");
    EXPECT_FALSE(backend::is_open());
    EXPECT_FALSE(backend::quit_pending());
    EXPECT_EQ(backend::clock(), outer_clock);
    backend::set_title("Korva");
}

}  // namespace
