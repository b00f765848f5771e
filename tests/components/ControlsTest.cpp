/*
 * Exercises the controls the way a player would, by tapping, typing, dragging and scrolling on a
 * stage, then reads back what each control holds and draws. The controls sit on one panel, and
 * that panel listens for the CHANGE and CLICK events that come up from them. The two counters
 * therefore tell whether an act was reported, and whether a change made by code or a disabled
 * control stayed silent. Points given to the driver are stage coordinates, while controls are
 * placed in the panel's own.
 */
#include "components/Buttons.h"
#include "components/CheckBoxes.h"
#include "components/ComboBoxes.h"
#include "components/DropdownMenu.h"
#include "components/ImageButtons.h"
#include "components/ImgList.h"
#include "components/NativeText.h"
#include "components/PlayerInfoView.h"
#include "components/ScrollPanes.h"
#include "components/TextFields.h"
#include "components/ValueControls.h"
#include "framework/ImgResource.h"
#include "platform/input/InputRouter.h"
#include "support/Driver.h"

namespace zelk {
namespace {

// The panel stands at (50, 50), so a control added at y has its corner at (50, 50 + y) on the
// stage. A tap at (60, 60) thus lands 10 pixels inside a control added at 0, and that position can
// be tapped again whatever state the control is in.
struct Controls : testing::Test, Driver {
    Controls() {
        panel->setPosition(50, 50);
        panel->addEventListener(Event::CHANGE, &scope, [this] { ++changes; });
        panel->addEventListener(MouseEvent::CLICK, &scope, [this] { ++clicks; });
    }

    // Sets y alone, so the controls of a test form one column; their y values have to be far
    // enough apart for taps not to hit a neighbour.
    template <class T, class... Args>
    T* add(double y, Args... args) {
        T* control = panel->addNew<T>(args...);
        control->setY(y);
        return control;
    }

    // The width has a fraction so that the cut to whole pixels shows: 200.7 becomes 200, not 201.
    NativeText* addInput() {
        auto* input = add<NativeText>(0);
        input->setSize(200.7, 40);
        return input;
    }

    // Driver is a base class and is built before the members, which is why stage() can already be
    // used here.
    Sprite* panel = stage().addNew<Sprite>();
    Scope scope;
    int changes = 0;
    int clicks = 0;
};

TEST_F(Controls, AnInputShowsItsHintWhileEmptyAndTakesOnlyWhatIsAllowed) {
    NativeText* input = addInput();
    input->hint(u"Số điện thoại"_s);
    input->setRestrict(u"0-9"_s);
    input->setMaxChars(3);
    EXPECT_EQ(input->width(), 200);
    EXPECT_TRUE(sees(u"Số điện thoại"_s));
    // Refused letters do not count towards the limit: 1, 2 and 3 are taken from among them, and 4
    // is one too many for a maximum of 3.
    type(input, u"1a2b34"_s);
    EXPECT_EQ(input->text(), u"123"_s);
    EXPECT_GT(changes, 0);
    EXPECT_FALSE(sees(u"Số điện thoại"_s));

    input->setText({});
    // An empty field that cannot be edited swaps its own hint for a fixed one, and gets its own
    // back once it is editable.
    input->setEditable(false);
    EXPECT_TRUE(sees(u"Không được phép"_s));
    // Unfreezing must not make a read-only field editable, so typing has to fail still.
    input->freeze();
    input->unfreeze();
    EXPECT_THROW(type(input, u"1"_s), DriverError);
    input->setEditable(true);
    EXPECT_TRUE(sees(u"Số điện thoại"_s));
}

TEST_F(Controls, AHiddenAndFrozenInputKeepsShowingItsTextAndComesBack) {
    NativeText* input = addInput();
    input->setDisplayAsPassword(true);
    type(input, u"mật"_s);
    tap(input->btnDisplayPass);
    EXPECT_FALSE(input->st->isPassword());
    input->hide();
    input->freeze();
    // A hidden and frozen field must not take the focus, though its text stays in sight.
    input->assignFocus();
    EXPECT_TRUE(sees(u"mật"_s));
    EXPECT_EQ(stage().focus(), nullptr);
    input->unfreeze();
    input->show();
    tap(input->btnDisplayPass);
    EXPECT_TRUE(input->st->isPassword());
    // A negative width is held at 0.
    input->setWidth(-5);
    EXPECT_EQ(input->st->width(), 0);
}

TEST_F(Controls, ACheckBoxIsToggledByItsCaptionUntilItIsDisabled) {
    auto* box = add<BasicCheckBox>(0);
    box->setText(u"Âm thanh"_s);
    EXPECT_EQ(box->width(), 45 + box->textFieldCustom->width());
    tap(u"Âm thanh"_s);
    EXPECT_TRUE(box->isSelected());
    box->setEnabled(false);
    // The tap on the disabled box changes nothing: it stays checked, in its locked picture, and
    // the count stays at the 1 of the first tap.
    tapAt({60, 60});
    EXPECT_EQ(box->picture(), Picture(ImgList::cb_check_lock));
    EXPECT_EQ(changes, 1);
}

TEST_F(Controls, RadiosOfOneGroupAndSiblingTogglesExcludeEachOther) {
    CustomRadio* radios[] = {add<CustomRadio>(0), add<CustomRadio>(40), add<CustomRadio>(80)};
    radios[2]->setGroupName(u"other"_s);
    // Radio 2 is in a group of its own and keeps its mark. Radio 0 is selected, then loses its
    // mark to radio 1, and the second tap on 1 does nothing. Three radios were newly selected, so
    // there are three changes; losing a mark reports none.
    for (const int index : {2, 0, 1, 1})
        tap(radios[index]);
    EXPECT_FALSE(radios[0]->isSelected());
    EXPECT_TRUE(radios[1]->isSelected() && radios[2]->isSelected());
    EXPECT_EQ(changes, 3);

    ToggleButton* toggles[] = {add<ToggleButton>(150, Art{"kit/qz_btn2"}), add<ToggleButton>(200, Art{"kit/qz_btn2"})};
    // A second tap on the selected toggle leaves it selected, and selecting it releases its
    // sibling.
    for (const int index : {0, 1, 1})
        tap(toggles[index]);
    EXPECT_FALSE(toggles[0]->isSelected());
    EXPECT_TRUE(toggles[1]->isSelected());
}

TEST_F(Controls, ASceneGivesAButtonItsOtherLookInEveryStateThatItDraws) {
    const auto drawing = [](const char* name) { return Picture::named(QString::fromUtf8(name)); };
    auto* layDown = add<CustomButton>(0, Art{"table/btn_ha"});
    auto* plain = add<CustomButton>(100, Art{"kit/btn_zelk_medium"});
    // The scene is appended to the name of the state's picture, as in "_up" + "1". The second
    // button goes on drawing its plain "_up" under the same scene.
    layDown->setScene(u"1"_s);
    plain->setScene(u"1"_s);
    EXPECT_EQ(layDown->picture(), drawing("table/btn_ha_up1"));
    EXPECT_EQ(plain->picture(), drawing("kit/btn_zelk_medium_up"));

    hover(layDown);
    EXPECT_EQ(layDown->picture(), drawing("table/btn_ha_over1"));
    layDown->setEnabled(false);
    EXPECT_EQ(layDown->picture(), drawing("table/btn_ha_disabled1"));
    layDown->setScene(QString());
    EXPECT_EQ(layDown->picture(), drawing("table/btn_ha_disabled"));
}

TEST_F(Controls, AComboBoxReportsOnlyThePlayersPicks) {
    // With a scaled panel, the list is right only if it takes both place and size from the box as
    // seen on the stage: 210 * 1.2 = 252 wide.
    panel->setScale(1.2);
    auto* combo = add<BasicCombobox>(0);
    for (int room = 0; room < 8; ++room)
        combo->addItem(u"Phòng %1"_s.arg(room));
    EXPECT_EQ(combo->selectedIndex(), 0);
    // Selecting by code reports nothing, so the only change counted below is the player's pick.
    combo->setSelectedIndex(1);

    tap(combo);
    EXPECT_NEAR(combo->dropdown->y(), combo->boundsIn(nullptr).bottom(), 0.01);
    EXPECT_NEAR(combo->dropdown->width(), 210 * 1.2, 0.01);
    // A negative wheel step moves down the list, to bring the last of the eight rows within reach.
    wheel(combo->dropdown, -10);
    tap(u"Phòng 7"_s);
    EXPECT_EQ(combo->selectedIndex(), 7);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(combo->isOpen());
}

TEST_F(Controls, AComboBoxListStaysOnTheCanvasAndGoesWithItsBox) {
    // The box's top edge is at 50 + 520 = 570 on the stage. The list has no room below it, so it
    // opens upwards and ends at 570.
    auto* combo = add<BasicCombobox>(520);
    combo->addItem(u"Một"_s);
    combo->addItem(u"Hai"_s);
    tap(combo);
    EXPECT_EQ(combo->dropdown->y() + combo->dropdown->height(), 570);
    tapAt({800, 100});
    EXPECT_FALSE(combo->isOpen());
    tap(combo);
    // The open list hangs on the stage and not on the panel, so the box has to take it away when
    // it leaves.
    panel->removeFromParent();
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(Controls, APaneScrollsByDragWheelAndBarAndADragTapsNothing) {
    auto* pane = add<CustomScrollPane>(0);
    const auto content = make<Sprite>();
    // Content 1279 high with a greatest scroll position of 1000 means that 279 pixels of it show
    // at a time.
    content->graphics().drawRect({0, 0, 400, 1279}, rgba(0xFFFFFF));
    pane->setSource(content);
    pane->setScrollDrag(true);
    EXPECT_EQ(pane->maxVerticalScrollPosition(), 1000);

    drag(QPointF(200, 300), QPointF(200, 200));
    EXPECT_EQ(pane->verticalScrollPosition(), 100);
    // The content starts at 53 on the stage, 50 for the panel and 3 inside the pane, and moves up
    // by the 100 scrolled.
    EXPECT_EQ(content->localToGlobal({}).y(), 53 - 100);
    EXPECT_EQ(clicks, 0);
    wheel(pane, 10);
    EXPECT_EQ(pane->verticalScrollPosition(), 0);
    // The pointer goes far past the end of the bar, and the position stops at the maximum.
    drag(pane->verticalScrollBar->thumb, QPointF(550, 600));
    EXPECT_EQ(pane->verticalScrollPosition(), 1000);

    content->setHeight(100);
    // Setting the source again measures it anew. At 100 it fits into the view, so the position
    // returns to 0 and the bar goes.
    pane->setSource(content);
    EXPECT_EQ(pane->verticalScrollPosition(), 0);
    EXPECT_FALSE(pane->verticalScrollBar->isVisible());
}

TEST_F(Controls, APaneThatIsClosedDuringADragStopsFollowing) {
    // The Ref keeps the pane alive after it leaves the panel, so that its position can still be
    // read.
    const Ref<CustomScrollPane> pane = add<CustomScrollPane>(0);
    pane->setSource(make<Bitmap>(ImgResource::POPUP));
    pane->setScrollDrag(true);
    stage().input().pointerDown({200, 300});
    pane->removeFromParent();
    stage().input().pointerMove({200, 200});
    EXPECT_EQ(pane->verticalScrollPosition(), 0);
}

TEST_F(Controls, ASliderSnapsAndStopsAtItsEnds) {
    auto* slider = add<CustomSlider>(0);
    slider->setRange(10, 50);
    slider->setSnapInterval(10);
    // The tap falls 120 pixels into the slider, at the middle of the range from 10 to 50, which is
    // 30.
    tapAt({50 + 120, 56});
    EXPECT_EQ(slider->value(), 30);
    drag(slider->thumb, QPointF(900, 300));
    EXPECT_EQ(slider->value(), 50);
    slider->setEnabled(false);
    tapAt({55, 56});
    EXPECT_EQ(slider->value(), 50);
}

TEST_F(Controls, AProgressBarShowsItsShare) {
    struct Case {
        double cur, min, max;
        QString caption;
        double filled;
    };
    auto* bar = add<CustomProgressBar>(0);
    // 150 between 100 and 300 is 50 of 200, a quarter. An empty range counts as full instead of
    // dividing by zero. A value above the maximum is full too, and its caption shows the value
    // itself on both sides, with no minimum taken off.
    for (const Case& row : {Case{0, 0, 400, u"0/400"_s, 0}, Case{150, 100, 300, u"50/200"_s, 0.25},
                            Case{10000, 10000, 10000, u"0/0"_s, 1}, Case{2e6, 5000, 10000, u"2000000/2000000"_s, 1}}) {
        bar->setPercentVip(row.cur, row.min, row.max);
        EXPECT_EQ(bar->text(), row.caption);
        EXPECT_EQ(bar->filled(), row.filled);
    }
}

TEST_F(Controls, OneShotButtonsAndPlayerRowsActOnce) {
    int runs = 0;
    tap(add<ImageButton>(0, ImgList::cb_on, ImgList::cb_on_lock, Callback<>(&scope, [&] { ++runs; })));
    // Hits the same button again, whose callback has already run and must not run twice.
    tapAt({60, 60});
    EXPECT_EQ(runs, 1);

    auto* row = add<PlayerInfoView>(100, ImgResource::Kick_Up, ImgResource::Kick_Done, ImgResource::Kick_Dis);
    tap(row);
    // The row starts at 150 on the stage, so this second tap is inside it and reports no further
    // change.
    tapAt({100, 160});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(row->icon(), Picture(ImgResource::Kick_Done));
}

TEST_F(Controls, ADropdownMenuCountsItsRowsFromMinusOne) {
    auto* menu = add<DropdownMenu>(0);
    std::vector<int> picks;
    // The first row stands for -1 and the others count from 0, so the third one added reports 1.
    menu->picked.add(&scope, [&](int filter) { picks.push_back(filter); });
    for (const QString& caption : {u"Mọi trò"_s, u"Một"_s, u"Hai"_s})
        menu->addChildBnt(caption);
    for (const QString& caption : {u"Mọi trò"_s, u"Hai"_s}) {
        tap(menu->defaultElement);
        tap(caption);
        // Once a row is picked the menu is closed again, and the chosen caption is the only text
        // left on the stage.
        EXPECT_EQ(texts(), QStringList{caption});
    }
    EXPECT_EQ(picks, (std::vector{-1, 1}));
}

TEST_F(Controls, ATruncatedTextFitsAndKeepsWholeCharacters) {
    auto* field = add<TruncateTextField>(0);
    field->setText(u"Lan"_s);
    EXPECT_EQ(field->text(), u"Lan"_s);
    for (int width = 20; width < 60; width += 3) {
        field->setWidth(width);
        // The emoji takes two UTF-16 units, so a cut between them would leave half a character.
        // The changing width moves the cut along the text to try both places.
        field->setText(u"a😀"_s.repeated(12));
        EXPECT_TRUE(field->text().endsWith(u".."_s) && field->text().isValidUtf16());
        EXPECT_LE(field->textWidth(), width);
    }
    // Even the two dots are wider than this, yet they are kept rather than leaving the field
    // empty.
    field->setWidth(1);
    field->setText(u"Lan"_s);
    EXPECT_EQ(field->text(), u".."_s);
}

} // namespace
} // namespace zelk
