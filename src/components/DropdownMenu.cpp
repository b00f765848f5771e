/*
 * Builds a filter from a head that shows the current choice and a column of rows under it. A click
 * on the head toggles the column; a click on a row closes it, copies the row's caption to the head
 * and then dispatches the row's number through picked. The visibility of bgDown is the only record
 * of whether the menu is open, so visibleDown has to switch it together with the rows.
 */
#include "components/DropdownMenu.h"

#include "components/Colors.h"
#include "framework/ImgResource.h"

namespace zelk {

namespace {

TextFormat captionFormat(double size) {
    return {.font = u"Tahoma"_s, .size = size, .color = Colors::BROWN};
}

} // namespace

ButtonText::ButtonText(const QString& caption, const Picture& picture) : Tranforms(Skin{picture}, captionFormat(14)) {
    setCaption(caption);
}

ButtonComboBox::ButtonComboBox(const QString& caption, const Picture& highlight)
    : Tranforms(Skin{highlight}, captionFormat(15)) {
    // The highlight is hidden until the pointer arrives, so this transparent rectangle gives the
    // row its full area for the pointer to hit.
    graphics().drawRect({QPointF(), size()}, rgba(0, 0));
    setCaption(caption);
}

void ButtonComboBox::layOut() {
    CellRenderer::layOut();
    const bool isDown = state() == ButtonState::Over || state() == ButtonState::Down;
    face()->setVisible(isDown);
    textField->setTextColor(isDown ? Colors::WHITE : Colors::BROWN);
}

DropdownMenu::DropdownMenu()
    : defaultElement(addNew<ButtonText>(u"Tất cả"_s, ImgResource::txt_loaigd)),
      arrow(defaultElement->addNew<Image>(ImgResource::cbo_muiten)),
      bgDown(addNew<Image>(ImgResource::cbo_loaigd)) {
    arrow->postion(defaultElement->getX(Align::RIGHT) - arrow->width() - 10,
                   defaultElement->getY(Align::CENTER) - arrow->height() / 2);
    bgDown->postion(0, defaultElement->getY(Align::BOT));
    defaultElement->addEventListener(MouseEvent::CLICK, this, [this] { visibleDown(!isShow()); });
    visibleDown(false);
}

void DropdownMenu::addChildBnt(const QString& caption) {
    // Taken before the row is appended: the first row finds an empty list and gets -1, the second
    // gets 0, the third 1.
    const int filter = static_cast<int>(arrButton.size()) - 1;
    auto* row = addNew<ButtonComboBox>(caption, ImgResource::cbo_select);
    row->postion(bgDown->x(), arrButton.empty() ? bgDown->y() : arrButton.back()->getY(Align::BOT));
    row->addEventListener(MouseEvent::CLICK, this, [this, caption, filter] {
        visibleDown(false);
        defaultElement->setCaption(caption);
        picked.dispatch(filter);
    });
    arrButton.push_back(row);
    // The background grows to the bottom of the newest row, which relies on rows being stacked
    // without gaps in the order they are added.
    bgDown->setHeight(row->getY(Align::BOT) - bgDown->y());
    visibleDown(false);
}

void DropdownMenu::visibleDown(bool show) {
    bgDown->setVisible(show);
    for (ButtonComboBox* row : arrButton)
        row->setVisible(show);
}

} // namespace zelk
