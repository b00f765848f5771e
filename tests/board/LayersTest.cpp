/*
 * Checks how views shown through signals are stacked in a container, replaced within a slot and
 * taken down again. The fixture puts a view manager on the bare table's view; the tests dispatch
 * show, hide and remove signals, then read the container's children and the state of the views
 * themselves.
 */
#include "board/support/BareTable.h"
#include "board/view/ViewManager.h"
#include "components/PopupZelk.h"
#include "framework/IQZModal.h"

namespace zelk::test {
namespace {

class Layers : public testing::Test {
protected:
    Layers() {
        app.get<IQZModal>()->hideAll();
        app.view->parent()->addChild(app.view);
        container = app.view->addNew<ViewManagerView>();
    }

    // Names the view before dispatching, because stack() reads the names from the container's
    // children.
    void show(DisplayObject* view, int slot, const QString& name, bool asDialog = false) {
        view->setName(name);
        app.use<ShowViewSignal>().dispatch(view, slot, name, asDialog);
    }

    QString stack() const {
        QStringList names;
        for (const DisplayObject* child : container->children())
            names << child->name();
        return names.join(u' ');
    }

    BareTable app;
    ViewManagerView* container;
};

TEST_F(Layers, StackBySlotAndRemoveByName) {
    show(make<Sprite>(), 5, u"chat"_s);
    show(make<Sprite>(), 2, u"old"_s);
    show(make<Sprite>(), ViewSlot::NONE, u"seat"_s);
    show(make<Sprite>(), 2, u"summary"_s);
    show(make<Sprite>(), ViewSlot::NONE, u"seat"_s);
    // Slotless views lie lowest and may share a name, the rest follow by rising slot, and summary
    // has replaced old in slot 2.
    EXPECT_EQ(stack(), u"seat seat summary chat"_s);

    // Two removals of seat take away one of the two views so named, and removing old, which is
    // already gone, changes nothing.
    for (const QString& name : {u"seat"_s, u"seat"_s, u"old"_s, u"chat"_s})
        app.use<RemoveViewSignal>().dispatch(nullptr, name);
    EXPECT_EQ(stack(), u"seat summary"_s);
}

TEST_F(Layers, ATapOnTheVeilHidesADialogAndATapOnItsFrameDoesNot) {
    const auto popup = make<PopupZelk>(400, 300);
    int hidden = 0;
    app.use<HideViewFinishedSignal>().add(&app, [&] { ++hidden; });
    show(popup, 3, u"ways"_s, true);
    app.tapAt({480, 310});
    EXPECT_TRUE(popup->isShowing());
    // The taps lie 420 apart on one height, so a frame 400 wide cannot hold both.
    app.tapAt({60, 310});
    EXPECT_FALSE(popup->isShowing());
    EXPECT_EQ(hidden, 1);

    show(popup, 3, u"ways"_s, true);
    EXPECT_TRUE(popup->isShowing());
    EXPECT_EQ(container->numChildren(), 1);
}

TEST_F(Layers, ANewDialogShowsWhateverBecameOfTheLastOfItsName) {
    const auto hidden = make<Sprite>();
    show(hidden, 3, u"ways"_s, true);
    app.use<HideViewSignal>().dispatch(hidden);
    const auto pushedOut = make<Sprite>();
    show(pushedOut, 3, u"ways"_s, true);
    EXPECT_FALSE(hidden->stage());
    EXPECT_TRUE(pushedOut->isShowing());

    // A dialog of another name in the same slot pushes the last one out, yet that same view can be
    // shown again.
    show(make<Sprite>(), 3, u"plan"_s, true);
    EXPECT_FALSE(pushedOut->stage());
    show(pushedOut, 3, u"ways"_s, true);
    EXPECT_TRUE(pushedOut->isShowing());
    EXPECT_EQ(container->numChildren(), 1);
}

} // namespace
} // namespace zelk::test
