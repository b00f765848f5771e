/*
 * Checks the display tree by what it paints: sizes and coordinates, stage events, repainting,
 * masks and filters, drawings, shared copies and movie clips. A typical test builds sprites on the
 * fixture's 200 by 200 stage, renders it and compares pixels, either with fixed colours or with a
 * second image made by a simpler route. Time moves only when a test advances the stepped
 * scheduler, so tweens and clips stand at known moments. The last test leaves the stage aside and
 * looks at memory pages directly.
 */
#include "platform/Assets.h"
#include "platform/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/PixelMemory.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/events/SteppedScheduler.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "support/Shapes.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

namespace zelk {
namespace {

using test::box;

struct Display : testing::Test {
    // Renders the stage anew on each call, so a changed property shows at once; the alpha byte is
    // masked off to compare plain RGB.
    Rgb colorAt(int x, int y) { return stage->render().pixel(x, y) & 0xFFFFFF; }

    // Declared before the stage, so that it is constructed first and destroyed last.
    SteppedScheduler time;
    Ref<Stage> stage = make<Stage>(QSize(200, 200));
};

TEST_F(Display, SizeComesFromTheChildrenAndSettingItScales) {
    const auto group = make<Sprite>();
    // An empty sprite has no width to scale from, so the request leaves its scale at 1.
    group->setWidth(50);
    EXPECT_EQ(group->scaleX(), 1);

    group->addChild(box({10, 10, 40, 20}));
    const auto turned = box({60, 0, 30, 10});
    // A quarter turn about the box's own corner at (60, 0) makes its 30 by 10 area cover x 50 to
    // 60 and y 0 to 30. Joined with the first box, x 10 to 50 and y 10 to 30, that gives the
    // bounds expected below.
    turned->setRotation(90);
    group->addChild(turned);
    EXPECT_EQ(group->localBounds(), QRectF(10, 0, 50, 30));

    // The group is 50 wide, so a width of 100 means a horizontal scale of 2 and leaves the
    // vertical one alone. The turned box's point (30, 0) is (60, 30) in the group, which lands at
    // 60 * 2 + 0.5 = 120.5 and 30 + 7 = 37.
    group->setWidth(100);
    group->setPosition(0.5, 7);
    EXPECT_EQ(turned->localToGlobal({30, 0}), QPointF(120.5, 37));
    EXPECT_EQ(turned->globalToLocal({120.5, 37}), QPointF(30, 0));
}

TEST_F(Display, AddingAChildAgainMovesItToTheTopWithoutStageEvents) {
    auto* first = stage->addNew<Sprite>();
    auto* second = stage->addNew<Sprite>();
    first->addEventListener(Event::REMOVED_FROM_STAGE, first, [] { ADD_FAILURE(); });
    stage->addChild(first);
    EXPECT_EQ(stage->childrenOf<Sprite>(), (std::vector{second, first}));
    // The listener reports a failure whenever it runs, so it is ended before the fixture tears the
    // stage down.
    first->cancelAll();
}

// The listeners change the tree while its events are still going round. On the way in, p is told
// first and adds c, which hears at once; b, at index 1, is removed before its turn and so logs
// nothing; a follows, and c is not told twice. On the way out p asks for its own removal again,
// which must not repeat any event.
TEST_F(Display, EveryDescendantHearsOfEachStayOnceWhateverTheListenersDo) {
    std::string log;
    const auto watched = [&](char name) {
        auto sprite = make<Sprite>();
        sprite->addEventListener(Event::ADDED_TO_STAGE, sprite.get(), [&log, name] { log += {'+', name}; });
        sprite->addEventListener(Event::REMOVED_FROM_STAGE, sprite.get(), [&log, name] { log += {'-', name}; });
        return sprite;
    };
    auto parent = watched('p');
    Sprite* view = parent;
    view->addChild(watched('a'));
    view->addChild(watched('b'));
    view->addEventListener(Event::ADDED_TO_STAGE, view, [&] {
        view->addChild(watched('c'));
        view->removeChildAt(1);
    });
    view->addEventListener(Event::REMOVED_FROM_STAGE, view, [&] { view->removeFromParent(); });

    stage->addChild(view);
    // Drops the test's own reference, so that the removal below releases the sprite while its
    // events still have to be sent.
    parent = nullptr;
    stage->removeChild(view);
    EXPECT_EQ(log, "+p+c+a-p-a-c");
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(Display, OnlyVisibleChangesAskForAFrameAndOnlyTheirPlaceIsRepainted) {
    const auto shown = box({10, 10, 20, 20});
    const auto hidden = box({100, 100, 20, 20});
    auto* hiddenGroup = stage->addNew<Sprite>();
    hiddenGroup->addChild(hidden);
    hiddenGroup->setVisible(false);
    stage->addChild(shown);
    // Uses up the frame request and the damage that building the scene caused, so that what
    // follows counts from a clean start.
    stage->render();

    Scope scope;
    int frames = 0;
    stage->frameWanted.add(&scope, [&] { ++frames; });
    // Neither line changes the picture: the first moves a box inside an invisible group, the
    // second sets the position that the box already has.
    hidden->setX(50);
    shown->setX(10);
    EXPECT_EQ(frames, 0);

    // Two moves before a frame is painted ask for one frame, not two.
    shown->setX(15);
    shown->setX(20);
    EXPECT_EQ(frames, 1);
    const std::vector<QRect> damage = stage->takeDamage();
    ASSERT_EQ(damage.size(), 1U);
    // The box went from x 10..30 to x 20..40, so old and new place together span 30 by 20 pixels.
    // The damage has to cover that, and may exceed it by at most 5 pixels on each side.
    EXPECT_TRUE(damage[0].contains(QRect(10, 10, 30, 20)) && QRect(5, 5, 40, 30).contains(damage[0]));
}

TEST_F(Display, PartialRepaintsGiveTheSamePictureAsAWholeOne) {
    // The seed is fixed, so the step number in a failure message can be found again.
    Random random(7);
    std::vector<Ref<Sprite>> sprites;
    for (int i = 0; i < 12; ++i) {
        sprites.push_back(box({i * 6.0, i * 4.0, 30, 20}, random.between(0, 0xFFFFFF)));
        (i < 4 ? stage.get() : sprites[i % 4].get())->addChild(sprites.back());
    }
    auto* label = sprites[5]->addNew<TextField>(TextFormat{.size = 18, .color = 0xFFFFFF});
    QImage wall(150, 150, QImage::Format_RGB32); // Opaque, so what it hides is not painted.
    wall.fill(Qt::darkGreen);
    // Lands above sprites 5 and 9, the children that sprite 1 already has, and hides them until a
    // step adds one of them again.
    sprites[1]->addNew<Bitmap>(wall);
    // The mask starts as a child of the very sprite that it masks (10 % 4 is 2), and the steps
    // below move, hide and reparent it like the others.
    sprites[2]->setMask(sprites[10]);
    sprites[3]->setClipRect(QRectF(0, 0, 70, 50));

    for (int step = 0; step < 300; ++step) {
        Sprite* sprite = sprites[random.between(0, 11)];
        switch (random.between(0, 7)) {
        case 0: sprite->setPosition(random.between(0, 60), random.between(0, 60)); break;
        case 1: sprite->setVisible(random.chance(0.7)); break;
        case 2: sprite->setScale(random.between(1, 2)); break;
        case 3: sprite->setFilters(random.chance(0.5) ? Filters{DropShadowFilter{}} : Filters{}); break;
        case 4: sprite->removeFromParent(); break;
        case 5: label->setText(QString(random.between(0, 6), u'Ẫ')); break;
        default: (random.chance(0.5) ? stage.get() : sprites[random.between(0, 3)].get())->addChild(sprite);
        }
        // render() repaints what the step damaged and keeps the rest from earlier frames, so a
        // change that reports too little damage leaves old pixels here.
        const QImage partial = stage->render();
        // A new QImage has undefined pixels, so paint() must fill every one of them for the
        // comparison to hold.
        QImage whole(partial.size(), partial.format());
        stage->paint(whole, whole.rect());
        ASSERT_TRUE(partial == whole) << "after step " << step;
    }
    sprites[2]->setMask(nullptr);
}

TEST_F(Display, TheCanvasIsScaledToFitFromTheTopLeft) {
    // The smaller of 200 / 100 and 200 / 50 wins, so the scale is 2 and the canvas fills 200 by
    // 100 pixels. Row 99 is its last one, and the box, though larger, is cut off there.
    stage->setCanvasSize({100, 50});
    stage->addChild(box({0, 0, 500, 500}, 0x00FF00));
    EXPECT_EQ(colorAt(199, 99), 0x00FF00U);
    EXPECT_NE(colorAt(199, 100), 0x00FF00U);
    EXPECT_EQ(stage->toPixels().map(QPointF(50, 25)), QPointF(100, 50));
}

TEST_F(Display, NineSliceKeepsItsBordersAtAnySize) {
    QImage frame(30, 30, QImage::Format_RGB32);
    frame.fill(0xFF0000FF);
    // Paints the middle 10 by 10 pixels white, row by row: i = 37 gives column 17 and row 13. The
    // blue border around it is 10 wide.
    for (int i = 0; i < 100; ++i)
        frame.setPixel(10 + i % 10, 10 + i / 10, 0xFFFFFFFF);
    auto* bitmap = stage->addNew<Bitmap>(frame);
    bitmap->setScale9Grid(QRectF(10, 10, 10, 10));
    // The borders keep their 10 pixels and the middle takes up the rest, so white runs from x 10
    // to 169 and from y 10 to 79. The samples sit on both sides of those edges.
    bitmap->setSize(180, 90);

    EXPECT_EQ(colorAt(9, 45), 0x0000FFU);
    EXPECT_EQ(colorAt(10, 45), 0xFFFFFFU);
    EXPECT_EQ(colorAt(169, 79), 0xFFFFFFU);
    EXPECT_EQ(colorAt(170, 80), 0x0000FFU);
}

TEST_F(Display, MasksAndFiltersShapeWhatIsPainted) {
    stage->addChild(box({0, 0, 200, 200}, 0x000000));
    const auto card = box({50, 50, 40, 40}, 0xFF0000);
    stage->addChild(card);

    // Pixel 48 lies two pixels outside the card's left edge, within reach of the blur, and the
    // high strength drives the glow there to full green.
    card->setFilters({GlowFilter{.color = 0x00FF00, .blurX = 8, .blurY = 8, .strength = 10}});
    EXPECT_EQ(colorAt(48, 70), 0x00FF00U);
    EXPECT_EQ(colorAt(70, 70), 0xFF0000U);

    // Setting filters replaces the earlier list, so the glow is gone from pixel 48. Pure red turns
    // into a grey of 76 (0x4C), about 0.3 of 255, the usual weight of red in brightness.
    card->setFilters({ColorMatrixFilter::saturation(0)});
    EXPECT_EQ(colorAt(48, 70), 0x000000U);
    EXPECT_EQ(colorAt(70, 70), 0x4C4C4CU);

    // The mask covers x 50 to 60 of the card, so pixel 55 stays and pixel 70 shows the black
    // behind.
    card->setMask(box({50, 50, 10, 40}));
    EXPECT_EQ(colorAt(55, 70), 0x4C4C4CU);
    EXPECT_EQ(colorAt(70, 70), 0x000000U);
}

TEST_F(Display, ATurningBitmapIsDrawnAtEachAngleWhetherItHoldsOrNot) {
    stage->addChild(box({0, 0, 200, 200}, 0x000000));
    QImage bar(100, 4, QImage::Format_RGB32);
    bar.fill(Qt::red);
    auto* bitmap = stage->addNew<Bitmap>(bar);
    bitmap->setPosition(20, 20);
    // Finds the pixel 80 along the bar and 2 down, the middle of its thickness, after a turn about
    // (20, 20). At 10 degrees that is 98.4 and 35.9, so pixel (98, 36). Being well inside the bar,
    // it stays red despite the quarter pixel shift below.
    const auto along = [](double degrees) {
        const double radians = qDegreesToRadians(degrees);
        return QPoint(qRound(20 + 80 * std::cos(radians) - 2 * std::sin(radians)),
                      qRound(20 + 80 * std::sin(radians) + 2 * std::cos(radians)));
    };
    // The angle changes every frame, then holds for several, in which a turned copy is kept, then changes again.
    double previous = 0;
    for (const double angle : {10.0, 25.0, 40.0, 40.0, 40.0, 55.0, 55.0, 70.0}) {
        bitmap->setRotation(angle);
        bitmap->setX(bitmap->x() == 20 ? 20.25 : 20); // A frame is painted even when the angle holds.
        const QImage frame = stage->render();
        EXPECT_EQ(frame.pixel(along(angle)) & 0xFFFFFF, 0xFF0000U) << angle;
        // Once the angle has changed, the place of the former one must be black again; a stale
        // turned copy would still be red there. While the angle holds, both points are the same
        // and must be red.
        if (previous != angle) {
            EXPECT_EQ(frame.pixel(along(previous)) & 0xFFFFFF, 0x000000U) << angle;
        }
        previous = angle;
    }
}

TEST_F(Display, ADrawingIsRenderedToABitmapAndToJpeg) {
    const auto card = make<Bitmap>(Picture::named(u"cards/4"_s));
    // The argument is a scale, so both sides come out doubled, and the JPEG must keep that size.
    const QImage image = card->toImage(2);
    EXPECT_EQ(image.size(), (card->picture().size() * 2).toSize());
    EXPECT_EQ(QImage::fromData(encodeJpeg(image, 90), "JPEG").size(), image.size());
    EXPECT_TRUE(Picture::named(u"cards/none"_s).isNull());
}

/// The drawing rendered in one piece, straight from its SVG file.
QImage renderedWhole(const QString& name, QSize pixels) {
    QImage whole(pixels, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    QSvgRenderer(Assets::read(u"art/%1.svg"_s.arg(name))).render(&painter, whole.rect());
    return whole;
}

// Returns the worst difference found in one colour channel, leaving alpha out. The loops follow
// the first image's size, so the second must be at least as large.
int largestDifference(const QImage& one, const QImage& other) {
    int largest = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    return largest;
}

/// The mean difference of the colour channels, from 0 to 255.
double meanDifference(const QImage& one, const QImage& other) {
    double sum = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    // Each pixel adds three channels: a single pixel that differs by 6 in red alone gives 2. The
    // images must not be empty, since that would divide zero by zero.
    return sum / (3.0 * one.width() * one.height());
}

// Backs that grow together, some sharing a copy a frame and some not, look alike on the way and the same at rest.
TEST_F(Display, BitmapsThatShareTheirGrowthLookAsIfEachGrewAlone) {
    // The four backs form two rows, sharing ones at y 10 and lone ones at y 110, in columns at x
    // 10 and 60. Each sharing back is compared with the lone one right below it.
    stage->addChild(box({0, 0, 200, 200}, 0x000000));
    const Picture back = Picture::named(u"cards/back"_s);
    for (const bool shared : {true, false}) {
        for (const double x : {10.0, 60.0}) {
            auto* bitmap = stage->addNew<Bitmap>(back);
            bitmap->setSharedInMotion(shared);
            bitmap->setPosition(x, shared ? 10 : 110);
            bitmap->setScale(0.1);
            Tween::to(stage, bitmap, 1s, {.scale = 0.25, .ease = Ease::Linear});
        }
    }
    stage->render();
    for (const Millis moment : {200ms, 400ms, 600ms, 800ms, 1200ms}) {
        // The moments count from the start of the clock, so each step advances by what is still
        // lacking: 200 ms four times, then 400 ms.
        time.advance(moment - time.now());
        const QImage painted = stage->render();
        // The tween ends after one second, so the minimum holds the scale at 0.25 for the last
        // moment.
        const double scale = std::min(0.1 + 0.15 * (moment / 1s), 0.25);
        // Leaves out a pixel on each side, where the card's edge may cover pixels only in part.
        const QRect card = QRect(QPoint(), (back.size() * scale).toSize()).adjusted(1, 1, -1, -1);
        for (const int x : {10, 60}) {
            const QImage sharing = painted.copy(card.translated(x, 10));
            const QImage alone = painted.copy(card.translated(x, 110));
            if (moment < 1s) {
                EXPECT_LT(meanDifference(sharing, alone), 4) << moment.count() << " ms at " << x;
            } else {
                EXPECT_EQ(sharing, alone) << x;
            }
        }
    }
}

// An image stays for the frame after the one that last asked for it. Asking for "a" again in the
// next frame finds it, but the two renders further down let a whole frame pass without a request,
// so it has to be made a third time.
TEST_F(Display, WhatIsSharedInAFrameIsMadeOnceAndLetGoSoonAfter) {
    int made = 0;
    const auto make = [&made] {
        ++made;
        return QImage(4, 4, QImage::Format_ARGB32_Premultiplied);
    };
    stage->render();
    Renderer::sharedInFrame(u"a"_s, make);
    Renderer::sharedInFrame(u"b"_s, make);
    EXPECT_EQ(Renderer::sharedInFrame(u"a"_s, make).size(), QSize(4, 4));
    EXPECT_EQ(made, 2);
    stage->render(); // What was asked for in the frame before is still there.
    Renderer::sharedInFrame(u"a"_s, make);
    EXPECT_EQ(made, 2);
    stage->render();
    stage->render();
    Renderer::sharedInFrame(u"a"_s, make);
    EXPECT_EQ(made, 3);
}

// A screen-sized drawing is rendered in bands, side by side.
TEST_F(Display, ALargeDrawingIsRenderedWithoutSeams) {
    const QSize screen(1920, 1080);
    const QImage banded = Picture::named(u"table/bg0"_s).raster(screen);
    EXPECT_FALSE(banded.hasAlphaChannel()) << "a band was left unpainted";
    EXPECT_LE(largestDifference(banded, renderedWhole(u"table/bg0"_s, screen)), 2)
        << "gradients may round apart, but no more";
}

// The splash's background is rendered by the build at the usual window sizes, and read ahead for the window's.
TEST_F(Display, ADrawingThatTheBuildRenderedIsReadAsItWouldBeRendered) {
    const QString name = u"login/bg_loading"_s;
    Picture::readAhead({1280, 720});
    // One size that was read ahead, a larger one, and an odd one, 16:9 with its height of 562.5
    // rounded up. Wherever the pixels come from, they must match a fresh rendering to within 2
    // levels a channel.
    for (const QSize pixels : {QSize(1280, 720), QSize(1920, 1080), QSize(1000, 563)}) {
        const QImage read = Picture::named(name).raster(pixels);
        ASSERT_EQ(read.size(), pixels);
        EXPECT_FALSE(read.hasAlphaChannel()) << pixels.width() << "x" << pixels.height();
        EXPECT_LE(largestDifference(read, renderedWhole(name, pixels)), 2) << pixels.width() << "x" << pixels.height();
    }
    EXPECT_TRUE(Picture::named(name).isOpaque());
    EXPECT_FALSE(Picture::named(u"cards/4"_s).isOpaque());
}

TEST_F(Display, AClipRunsItsFramesAndScriptsOnlyOnTheStage) {
    const auto clip = make<MovieClip>();
    clip->setFrameTime(100ms);
    clip->addFrame(box({0, 0, 10, 10}), u"small"_s);
    clip->addFrame(box({0, 0, 20, 20}));
    // The number that addFrame() returns tells addFrameScript() where the script belongs, here the
    // third frame.
    clip->addFrameScript(clip->addFrame(box({0, 0, 30, 30})), {clip.get(), &MovieClip::stop});
    clip->play();
    // A second would be enough for ten frames, but off the stage the clip stays on frame 1, the
    // number of its first frame.
    time.advance(1s);
    EXPECT_EQ(clip->currentFrame(), 1);

    stage->addChild(clip);
    // Now the clip runs on to the third frame, whose script stops it there; the width of 30 shows
    // which frame is up.
    time.advance(1s);
    EXPECT_EQ(clip->width(), 30);
    clip->gotoAndStop(u"small"_s);
    EXPECT_EQ(clip->width(), 10);
}

// Maps fresh pages, writes to one of them, has them all populated and asks the kernel which are in
// memory. Populating must neither lose the written byte nor put anything but zeros in the
// untouched pages.
TEST(PixelMemory, PagesAreBackedAheadWithWhatWasWrittenKept) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    constexpr std::size_t PAGES = 64;
    // Anonymous memory gets physical pages as they are touched, so at first none of the 64 is
    // backed.
    void* const memory = mmap(nullptr, PAGES * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    auto* const bytes = static_cast<unsigned char*>(memory);
    // mincore() fills in one byte for each page, and its lowest bit says whether the page is
    // resident.
    const auto backedPages = [&] {
        std::vector<unsigned char> backed(PAGES);
        mincore(memory, PAGES * page, backed.data());
        return std::count_if(backed.begin(), backed.end(), [](unsigned char flags) { return flags & 1; });
    };
    bytes[5 * page + 7] = 42;
    ASSERT_EQ(backedPages(), 1);

    // As a picture's rows, which need not start on a page.
    EXPECT_TRUE(populatePages(bytes + 3, PAGES * page - 3));
    // The first page counts too, although the range given began three bytes into it.
    EXPECT_EQ(backedPages(), PAGES);
    EXPECT_EQ(bytes[5 * page + 7], 42);
    EXPECT_EQ(bytes[3], 0);
    munmap(memory, PAGES * page);
}

} // namespace
} // namespace zelk
