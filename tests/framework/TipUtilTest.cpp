/*
 * Checks that showing a tip twice leaves one tooltip with the later text, kept within the stage
 * near the pointer and gone after the pointer leaves its view.
 */
#include "framework/TipUtil.h"
#include "platform/controls/Tooltip.h"
#include "platform/input/InputRouter.h"
#include "support/Driver.h"
#include "support/Shapes.h"

namespace zelk {
namespace {

TEST(TipUtil, OneTipTrailsThePointerInsideTheStageAndGoesWhenItLeaves) {
    Driver app;
    const auto clock = test::box({800, 300, 160, 50});
    app.stage().addChild(clock);
    TipUtil::hide();
    app.hover(clock);
    TipUtil::showTip(clock, u"first"_s);
    TipUtil::showTip(clock, u"20 giây nữa"_s);
    app.stage().input().pointerMove({955, 310});
    app.wait(1s);

    ASSERT_EQ(app.findAll<Tooltip>().size(), 1U);
    EXPECT_TRUE(app.sees(u"20 giây nữa"_s));
    const QRectF tip = app.find<Tooltip>()->bounds();
    // With the pointer at x 955 a tip to its right would not fit, so it is pushed back to end at
    // 960.
    EXPECT_NEAR(tip.right(), 960, 1.5);
    EXPECT_NEAR(tip.bottom(), 300, 1.5);

    app.stage().input().pointerMove({100, 100});
    app.wait(1s);
    EXPECT_EQ(app.stage().numChildren(), 1);
}

} // namespace
} // namespace zelk
