/*
 * Drives the tutorial, the rules window and the level window through a running client, by the taps
 * a player would make, and checks what is on show afterwards. A test builds its own Journey, opens
 * a view from the zone screen or through IQZModal, and keeps a pointer to it while stepping on.
 * That pointer serves only until a tap closes the view, so closing is checked by asking the app
 * and not the pointer.
 */
#include "app/Main.h"
#include "framework/Consts.h"
#include "framework/IQZModal.h"
#include "platform/injection/MediatorMap.h"
#include "room/signals/SceneSignals.h"
#include "room/view/tutorial/HelpViews.h"
#include "room/view/tutorial/TutorialView.h"
#include "support/Journey.h"

namespace zelk {
namespace {

// Returns right after the tap without settling, so callers settle before they take shots or
// measure positions.
TutorialView* openTutorial(Journey& app) {
    app.tap(app.root()->zoneSelection->btnHuongDan);
    return app.find<TutorialView>();
}

TEST(Tutorial, FivePagesOneTapEachAndTheShellComesBack) {
    Journey app;
    TutorialView* tutorial = openTutorial(app);
    EXPECT_FALSE(app.root()->btnMenu->isVisible() || app.root()->myView->isVisible() ||
                 app.root()->zoneSelection->isVisible());
    for (int page = 1; page <= TutorialView::PAGE_COUNT; ++page) {
        app.settle();
        EXPECT_EQ(tutorial->txtStatus->text(), u"- Hướng dẫn thứ %1/5 Chạm để tiếp tục -"_s.arg(page));
        app.shot(u"TutorialView-%1"_s.arg(page));
        app.tapAt({Consts::GAME_WIDTH / 2, Consts::GAME_HEIGHT / 3});
    }
    EXPECT_FALSE(app.sees<TutorialView>());
    EXPECT_TRUE(app.root()->btnMenu->isVisible() && app.root()->myView->isVisible() &&
                app.root()->zoneSelection->isVisible());
}

TEST(Tutorial, ThePagesFollowTheZoneOnShow) {
    Journey app;
    struct Case {
        int zone;
        const char* area;
        // Where the arrow's middle lies, as a share of the area's height: 0.5 is halfway down, 2.0
        // / 3 is two thirds down.
        double arrowAt;
        bool isLeftHalf;
    };
    for (const Case& c :
         {Case{1, "tutorial/zone_area_1", 0.5, true}, Case{2, "tutorial/zone_area_2", 2.0 / 3, false}}) {
        app.get<ZoneChangedSignal>()->dispatch(c.zone);
        app.settle();
        TutorialView* tutorial = openTutorial(app);
        app.tapAt({10, 10});
        app.settle();
        const auto* page = dynamic_cast<Tutorial2*>(tutorial->screenShow());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->area->picture(), Picture(Art{c.area})) << c.zone;
        const double arrowMiddle = page->arrow->y() + page->arrow->height() / 2;
        EXPECT_NEAR(arrowMiddle, page->area->y() + page->area->height() * c.arrowAt, 1) << c.zone;

        app.tapAt({10, 10});
        const auto* stakes = dynamic_cast<Tutorial3*>(tutorial->screenShow());
        ASSERT_TRUE(stakes);
        EXPECT_EQ(stakes->selection->x() < stakes->bar->x() + stakes->bar->width() / 4, c.isLeftHalf) << c.zone;
        // Two taps have led from page 1 to page 3. Three more pass pages 4 and 5 and close the
        // view, so the next zone opens a new one.
        for (int rest = 0; rest < 3; ++rest)
            app.tapAt({10, 10});
        ASSERT_FALSE(app.sees<TutorialView>());
    }
}

TEST(Rules, EachTabShowsItsOwnPictureAlone) {
    Journey app;
    app.get<IQZModal>()->show(make<LuatChoiView>(), app.get<MediatorMap>());
    app.wait(0ms);
    auto* rules = app.find<LuatChoiView>();
    // Reads the flags anew at each call, in the order tinhTien, kinhNghiem, anGa. Comparing the
    // whole array also proves that the other two pictures are hidden.
    const auto shown = [rules] {
        return std::array{rules->tinhTien->isVisible(), rules->kinhNghiem->isVisible(), rules->anGa->isVisible()};
    };
    EXPECT_EQ(shown(), (std::array{true, false, false}));
    app.shot(u"LuatChoiView"_s);
    app.tap(rules->btnAnGa);
    EXPECT_EQ(shown(), (std::array{false, false, true}));
    app.shot(u"LuatChoiView-kitty"_s);
    app.tap(rules->btnKinhNghiem);
    EXPECT_EQ(shown(), (std::array{false, true, false}));
    app.tap(rules->btnClose);
    EXPECT_FALSE(app.sees<LuatChoiView>());

    app.get<IQZModal>()->show(make<ShowInfoLevel>(), app.get<MediatorMap>());
    app.wait(0ms);
    app.shot(u"ShowInfoLevel"_s);
    app.tap(app.find<ShowInfoLevel>()->btnClose);
    EXPECT_FALSE(app.sees<ShowInfoLevel>());
}

TEST(Tutorial, EveryPageFitsEveryShapeOfWindow) {
    for (const QSize window : {QSize(1920, 1080), QSize(1024, 768)}) {
        Journey app({.window = window});
        TutorialView* tutorial = openTutorial(app);
        const QRectF canvas(0, 0, Consts::GAME_WIDTH, Consts::GAME_HEIGHT);
        for (int page = 1; page <= TutorialView::PAGE_COUNT; ++page) {
            app.settle();
            app.shot(u"TutorialView-%1-%2x%3"_s.arg(page).arg(window.width()).arg(window.height()));
            const TutorialPage* shown = tutorial->screenShow();
            // The list type is spelled out so that both pointers convert to the common base; a
            // bare braced list would need them to have one type already.
            for (const DisplayObject* part : std::initializer_list<const DisplayObject*>{shown->figure, shown->bubble})
                EXPECT_TRUE(canvas.contains(part->bounds())) << page << " at " << window.width();
            app.tapAt({10, 10});
        }
    }
}

} // namespace
} // namespace zelk
