/*
 * Lays the controls out side by side in the app's popup frames, in their enabled, disabled and
 * selected states, and takes pictures of them. The templates below build one group of controls
 * each at a given place, and the tests fill a frame with them before showing it through IQZModal.
 * Besides the pictures, the tests check that no control crosses the frame's inner panel and that
 * the close buttons can be reached. Lists are opened after the frame is shown, so that the
 * pictures have them open.
 */
#include "app/Main.h"
#include "components/CheckBoxes.h"
#include "components/ComboBoxes.h"
#include "components/DropdownMenu.h"
#include "components/NativeText.h"
#include "components/PlayerInfoView.h"
#include "components/PopupZelk.h"
#include "components/QZPopup.h"
#include "components/ScrollPanes.h"
#include "components/TextFields.h"
#include "components/ValueControls.h"
#include "support/App.h"

namespace zelk {
namespace {

// Coordinates are those of the view, and extra arguments go to the control's constructor. The
// returned pointer lets the caller set further state in the same statement.
template <class T, class... Args>
T* put(Sprite* view, double x, double y, Args... args) {
    T* control = view->addNew<T>(args...);
    control->setPosition(x, y);
    return control;
}

/// The app without the buttons that float above every popup.
struct Gallery : testing::Test {
    // Hides the children of the root except its background, so that nothing else of the app gets
    // into the pictures.
    Gallery() {
        for (DisplayObject* child : app.root()->children())
            child->setVisible(child == app.root()->bg);
    }

    App app;
};

// The enabled button is at y and its disabled twin 62 pixels below, which leaves room for buttons
// of differing heights.
template <class T>
void putButtons(Sprite* view, double x, double y, const QString& label) {
    T* button = put<T>(view, x, y);
    button->setLabel(label);
    T* disabled = put<T>(view, x, y + 62);
    disabled->setLabel(label);
    disabled->setEnabled(false);
}

/// On, off, and both disabled.
template <class T>
void putStates(Sprite* view, QPointF at, QPointF step, const QString& caption = {}) {
    // Runs through both flags: 0 is on, 1 is off, 2 is on and disabled, 3 is off and disabled.
    // Each box stands one step further than the last.
    for (int state = 0; state < 4; ++state, at += step) {
        T* box = put<T>(view, at.x(), at.y());
        // Decided at compile time, so the same template also serves a type that has no setText;
        // the caption is then dropped.
        if constexpr (requires { box->setText(caption); })
            box->setText(caption);
        // Radios of one group exclude each other, so state 2 would take the mark from state 0 if
        // they shared a name.
        if constexpr (std::derived_from<T, RadioButton>)
            box->setGroupName(QString::number(state));
        box->setSelected(state % 2 == 0);
        box->setEnabled(state < 2);
    }
}

template <class T>
void putPane(Sprite* view, double x, double y) {
    T* pane = put<T>(view, x, y);
    pane->setSize(76, 110);
    // Twelve lines of size 14 need about 168 pixels against the pane's 110, so there is something
    // to scroll.
    pane->setSource(make<FitTextField>(TxtFormat::avo(14, Colors::INK), u"Dòng\n"_s.repeated(12)));
}

// Rows are numbered from 1. The combo is returned so that a test can disable it or open its list.
template <class T>
T* putCombo(Sprite* view, double x, double y, int rows) {
    T* combo = put<T>(view, x, y);
    for (int row = 1; row <= rows; ++row)
        combo->addItem(u"Phòng số %1"_s.arg(row));
    return combo;
}

// At 185 wide, fields placed 198 apart, as in the row at 5, 203, 401 and 599, have 13 pixels
// between them.
NativeText* putInput(Sprite* view, double x, double y) {
    auto* input = put<NativeText>(view, x, y);
    input->setSize(185, 38);
    input->hint(u"Tên đăng nhập"_s);
    return input;
}

// Skips the children before firstChild, which belong to the frame itself and may lie outside the
// panel. Each child that sticks out is reported with its index, because EXPECT does not stop the
// loop.
void expectWithin(const Sprite& view, const DisplayObject& panel, int firstChild) {
    for (int index = firstChild; index < view.numChildren(); ++index)
        EXPECT_TRUE(panel.bounds().contains(view.getChildAt(index)->bounds())) << "child " << index;
}

TEST_F(Gallery, EveryControlFitsInTheStandardFrame) {
    const auto view = make<PopupZelk>(790, 560, u"Bộ điều khiển"_s);
    // Has to be read before the first control is added: it is the index at which the test's own
    // children begin.
    const int frameParts = view->numChildren();
    putButtons<BtnZelkBig>(view, 5, 50, u"Chơi ngay"_s);
    putButtons<QZBtn2>(view, 215, 56, u"Tìm bàn"_s);
    putButtons<BtnZelkMedium>(view, 365, 58, u"Đồng ý"_s);
    putButtons<BtnZelkSmall>(view, 505, 62, u"Mời chơi"_s);
    put<InputMoney>(view, 612, 62);
    put<CustomProgressBar>(view, 612, 112)->setPercent(150, 0, 400);
    put<CustomProgressBar>(view, 612, 142, CustomProgressBar::Bar_Skin_Vip_Detail)->setPercent(80, 0, 100);

    putInput(view, 5, 182);
    putInput(view, 203, 182)->setText(u"Nguyễn Thị Ánh"_s);
    NativeText* password = putInput(view, 401, 182);
    password->setShowBgImage(true);
    password->setDisplayAsPassword(true);
    password->setText(u"mật khẩu"_s);
    putInput(view, 599, 182)->setEditable(false);

    putStates<BasicCheckBox>(view, {5, 239}, {0, 38}, u"Âm thanh"_s);
    putStates<CustomRadio>(view, {145, 238}, {0, 38}, u"Nam"_s);
    putStates<CustomCheckBox>(view, {245, 234}, {0, 38});
    putCombo<BasicCombobox>(view, 345, 235, 1)->setEnabled(false);
    auto* combo = putCombo<BasicCombobox>(view, 345, 275, 2);
    put<CustomSlider>(view, 568, 246)->setValue(4);
    auto* locked = put<CustomSlider>(view, 568, 286);
    locked->setValue(7);
    locked->setEnabled(false);
    put<DropdownMenu>(view, 590, 330);

    using namespace ImgResource;
    // State 0 is a plain row, 1 a selected one placed below it, and 2 a disabled one placed to the
    // right of the first.
    for (int state = 0; state < 3; ++state) {
        auto* row =
            put<PlayerInfoView>(view, state == 2 ? 245 : 5, state == 1 ? 480 : 418, Invite_Up, Invite_Done, Invite_Dis);
        row->setTxtName(u"hoang_yen_92"_s);
        row->setTxtCoin(u"1.250.000"_s);
        row->setSelected(state == 1);
        row->setEnabled(state != 2);
    }
    put<MenuNotifyButton>(view, 250, 458, make<SimpleButton>(Art{"shell/btn_menu"}))->setNotify(12);
    putPane<CustomScrollPane>(view, 484, 396);
    putPane<QZScrollPane>(view, 560, 396);
    putPane<CustomScrollPane_vorn3>(view, 636, 396);
    putPane<CustomScrollZelkNew>(view, 712, 396);

    app.get<IQZModal>()->show(view);
    expectWithin(*view, *view->bgInner, frameParts);
    // Opens the list of the two-row combo, so that the picture shows it over the controls below.
    app.tap(combo);
    app.shot(u"Kit"_s);
}

TEST_F(Gallery, TheOtherFramesKeepTheirControlsWithinReach) {
    const auto page = make<QZPopupNew>();
    auto* menu = put<DropdownMenu>(page, 40, 400);
    for (const QString& caption : {u"Tất cả"_s, u"Nạp tiền"_s, u"Chuyển tiền"_s})
        menu->addChildBnt(caption);
    auto* scroll = put<QZPopup>(page, 60, 100, 320, 220);
    scroll->txtTitle->setText(u"Tìm bàn chơi"_s);
    auto* rooms = putCombo<RoomComboBox>(page, 520, 110, 12);
    app.get<IQZModal>()->show(page);
    // Both lists are open at once and one menu row is under the pointer, and even so the close
    // button must not be covered.
    app.tap(menu->defaultElement);
    app.tap(rooms);
    app.hover(menu->arrButton[1]);
    app.shot(u"Kit-frames"_s);
    EXPECT_TRUE(app.reach(page->btnClose));

    // Shuts the list before the next frame comes up, so that it has no part in the second picture.
    rooms->close();
    const auto summary = make<SumUpZelk>(700, 420);
    app.get<IQZModal>()->show(summary);
    app.shot(u"Kit-summary"_s);
    EXPECT_TRUE(app.reach(summary->btnClose));
}

} // namespace
} // namespace zelk
