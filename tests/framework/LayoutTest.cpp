/*
 * Checks how views order and place their children, and how texts and pictures are cut to size.
 * Small sprite trees, with children declared as members or added by hand, go through the layout
 * helpers, and their order and positions are read back. The fitting tests then look at the
 * resulting string or at single pixels.
 */
#include "framework/Child.h"
#include "framework/Consts.h"
#include "framework/ImgResource.h"
#include "framework/QZUtils.h"
#include "framework/ViewUtils.h"
#include "support/App.h"
#include "support/Shapes.h"

#include <QPainter>

namespace zelk {
namespace {

using test::box;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Frame : Sprite {
    Frame() { extra = addNew<Sprite>(); }
    Child<TextField> title{this,
                           {.y = 8, .z = 1, .css = "font=Avo;size=18;color=0x472108;align=center", .text = u"Bàn"_s}};
    Child<Bitmap> bg{this, ImgResource::POPUP, {.z = -2, .width = 300}};
    Sprite* extra;
};

struct Popup : Frame {
    Child<Sprite> first{this};
    Child<Sprite> second{this};
    Child<Sprite> veil{this, {.z = -3}};
};

TEST(Layout, DeclaredChildrenStackByDepthAcrossBaseAndDerivedViews) {
    const auto p = make<Popup>();
    const auto stack = [&] { return ViewUtils::Many(p->children().begin(), p->children().end()); };
    // Lower z comes first and equal z keeps the order of declaration, so the veil of the derived
    // view lies under the bg of its base. The sprite added in the constructor body starts on top.
    EXPECT_EQ(stack(), (ViewUtils::Many{p->veil, p->bg, p->first, p->second, p->title, p->extra}));
    EXPECT_DOUBLE_EQ(p->bg->width(), 300);
    EXPECT_EQ(p->title->runs().front().format.color, 0x472108);

    p->title->setPosition(50, 50);
    p->title->setText(u"Phòng"_s);
    ViewUtils::init(p);
    // Running init lifts the declared children above the one added by hand, which drops to the
    // bottom.
    EXPECT_EQ(stack(), (ViewUtils::Many{p->extra, p->veil, p->bg, p->first, p->second, p->title}));
    EXPECT_EQ(p->title->position(), QPointF(50, 8)) << "a declared 0 leaves the coordinate alone";
    EXPECT_EQ(p->title->text(), u"Bàn"_s);
}

TEST(Layout, AMistypedCssIsRefused) {
    EXPECT_THAT([] { parseCss("size=12;"); }, ThrowsMessage<std::invalid_argument>(HasSubstr("Thừa ; ở size=12; rồi")));
    EXPECT_THAT([] { parseCss("size=12; bold=true"); }, ThrowsMessage<std::invalid_argument>(HasSubstr("[ bold]")));
    EXPECT_EQ(parseCss("font=Unknown;embed=true"), TextFormat());
}

TEST(Layout, RowsAreCentredAndSpread) {
    const auto bar = box({50, 20, 300, 100});
    const auto a = box({0, 0, 100, 40});
    const auto b = box({0, 0, 60, 20});
    ViewUtils::alignCenterChildMany({a, b}, bar);
    // Two items and a gap of 10 take 170 of the 300, so x starts at 50 + 65 = 115 and goes on at
    // 115 + 100 + 10 = 225.
    EXPECT_THAT((std::array{a->position(), b->position()}), ElementsAre(QPointF(115, 50), QPointF(225, 60)));

    ViewUtils::alignSpaceAround({a, b}, bar, false);
    // The 40 left over in height makes three equal gaps, two of them above b.
    EXPECT_NEAR(b->y(), 20 + 40 + 2 * 40.0 / 3, 1e-9);

    b->setVisible(false);
    ViewUtils::alignCenterChildMany({a, b}, bar);
    EXPECT_EQ(a->position(), QPointF(100, 30)) << "a single item ignores where the container stands";
}

TEST(Fitting, ATextIsCutToItsBoxBetweenCharacters) {
    const auto field = make<TextField>(TextFormat{.size = 14}, u"Lan"_s);
    QZUtils::truncate(field);
    EXPECT_EQ(field->text(), u"Lan"_s);

    for (int width = 60; width < 80; width += 3) {
        field->setWidth(width);
        // The character takes two UTF-16 units, so a cut counted in units could split it; the
        // changing width moves the cut.
        field->setText(u"🀄"_s.repeated(20));
        QZUtils::truncate(field);
        EXPECT_TRUE(field->text().endsWith(u"🀄…"_s)) << width;
        EXPECT_FALSE(QZUtils::textOverflowing(field));
    }
    field->setWidth(1);
    QZUtils::truncate(field);
    EXPECT_EQ(field->text(), u"…"_s);
}

TEST(Fitting, AnImageCoversExactlyTheBoxOrFitsInside) {
    const App app;
    QImage flag(291, 97, QImage::Format_RGB32);
    flag.fill(Qt::red);
    QPainter(&flag).fillRect(90, 0, 111, 97, Qt::blue);
    const auto source = make<Bitmap>(flag);
    const auto pixelsOf = [](const Ref<Bitmap>& bitmap) { return bitmap->picture().toImage(); };

    const QImage middle = pixelsOf(QZUtils::getFitImage(source, 196, 196));
    EXPECT_EQ(middle.size(), QSize(196, 196));
    // Scaled to cover the box, the picture shows its centred 97 columns, 97 to 193, which lie
    // within the blue band of 90 to 200. A crop off centre would reach the red.
    EXPECT_EQ(middle.pixelColor(2, 98), QColor(Qt::blue));
    EXPECT_EQ(middle.pixelColor(193, 193), QColor(Qt::blue));
    EXPECT_EQ(pixelsOf(QZUtils::getFitImage(source, 90, 90, true, false)).size(), QSize(90, 30));
    EXPECT_EQ(pixelsOf(QZUtils::cropImage(source, {220, 10, 49, 49})).pixelColor(98, 98), QColor(Qt::red));
    EXPECT_EQ(pixelsOf(QZUtils::getFitImage(make<Sprite>(), 196, 196)).pixelColor(195, 195), QColor(Qt::white));
}

} // namespace
} // namespace zelk
