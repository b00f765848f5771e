/*
 * Draws captioned strips and builds a combo box from them. The list is a separate pane that lies
 * on the stage only while open, with rows made anew at each opening from the current items.
 * Changing the items therefore closes it first. A click on a row leads through `pick`, which
 * closes the list, selects and then dispatches.
 */
#include "platform/controls/ComboBox.h"

#include "platform/display/Stage.h"

namespace zelk {
namespace {

constexpr double LEFT_MARGIN = 10;
constexpr double ARROW_WIDTH = 28;

} // namespace

CellRenderer::CellRenderer(Skin skin, const TextFormat& format, double rightMargin)
    : BaseButton(std::move(skin)), rightMargin_(rightMargin) {
    textField->setTextFormat(format);
    // The base constructor ran before `textField` existed, so the text is placed here. Naming the
    // class makes plain that no override runs during construction.
    CellRenderer::layOut();
}

void CellRenderer::setCaption(const QString& caption) {
    textField->setText(caption);
    layOut();
}

void CellRenderer::layOut() {
    BaseButton::layOut();
    textField->setSize(std::max(size().width() - LEFT_MARGIN - rightMargin_, 0.0),
                       textField->textHeight() + 2 * TextField::GUTTER);
    textField->setPosition(LEFT_MARGIN, (size().height() - textField->height()) / 2);
}

ComboBox::ComboBox(Skin box, Skin row, const TextFormat& format)
    : CellRenderer(std::move(box), format, ARROW_WIDTH), rowSkin_(std::move(row)), rowFormat_(format) {
    dropdown->setScrollDrag(true);
    dropdown->setHorizontalScrollPolicy(ScrollPolicy::Off);
    addEventListener(MouseEvent::CLICK, this, [this] { isOpen() ? close() : open(); });
    addEventListener(Event::REMOVED_FROM_STAGE, this, &ComboBox::close);
}

void ComboBox::addItem(const QString& label) {
    // An open list would still show the old rows, and their captured indexes could point past the
    // items.
    close();
    items_.append(label);
    if (items_.size() == 1)
        setSelectedIndex(0);
}

void ComboBox::removeAll() {
    close();
    items_.clear();
    setSelectedIndex(-1);
}

void ComboBox::setSelectedIndex(int index) {
    // With -1, `selectedLabel` is empty, which clears the caption.
    selectedIndex_ = index >= 0 && index < length() ? index : -1;
    setCaption(selectedLabel());
}

void ComboBox::setTextFormat(const TextFormat& format) {
    textField->setTextFormat(format);
    layOut();
}

void ComboBox::setEnabled(bool enabled) {
    CellRenderer::setEnabled(enabled);
    if (!enabled)
        close();
}

void ComboBox::open() {
    // An empty size would mean a division by zero below.
    if (isOpen() || !stage() || items_.isEmpty() || size().isEmpty())
        return;
    const QRectF box = globalTransform().mapRect(QRectF(QPointF(), size()));
    const double below = stage()->stageHeight() - box.bottom();
    const int wanted = std::min(rowCount_, length());
    // Opens upwards only if the rows do not fit below and there is more room above. With a box 30
    // high from 470 to 500 on a stage of 560, five rows need 150 but have 60, so they go up.
    const bool upwards = wanted * box.height() > below && box.top() > below;
    const int fitting = static_cast<int>((upwards ? box.top() : below) / box.height());
    // One row is shown even where none fits.
    const int rows = std::max(std::min(wanted, fitting), 1);

    dropdown->setSize(size().width(), rows * size().height());
    dropdown->setScale(box.width() / size().width(), box.height() / size().height());
    dropdown->setPosition(box.left(), upwards ? box.top() - dropdown->height() : box.bottom());
    dropdown->setSource(makeRows());
    // Brings the selected row to the bottom of the view: with index 7 and 5 rows, 3 rows are
    // scrolled past and 3 to 7 show.
    dropdown->setVerticalScrollPosition((selectedIndex_ + 1 - rows) * size().height());
    stage()->addChild(dropdown);

    const auto closeIfOutside = [this](const MouseEvent& event) {
        // The list is no child of the box, so both are tested. A press on the box is left to its
        // click, which would otherwise reopen the list just closed.
        if (!contains(event.targetObject()) && !dropdown->contains(event.targetObject()))
            close();
    };
    for (const bool capture : {true, false})
        stage()->addEventListener(MouseEvent::MOUSE_DOWN, &whileOpen_, closeIfOutside, {.capture = capture});
}

void ComboBox::close() {
    whileOpen_.cancelAll();
    dropdown->removeFromParent();
}

Ref<Sprite> ComboBox::makeRows() {
    auto rows = make<Sprite>();
    for (int index = 0; index < length(); ++index) {
        auto* row = rows->addNew<CellRenderer>(rowSkin_, rowFormat_);
        row->setCaption(items_[index]);
        row->setSize(size().width(), size().height());
        row->setY(index * size().height());
        row->addEventListener(MouseEvent::CLICK, this, [this, index] { pick(index); });
    }
    return rows;
}

void ComboBox::pick(int index) {
    close();
    if (index == selectedIndex_)
        return;
    // Selected before the event, so that listeners read the new index.
    setSelectedIndex(index);
    dispatchEvent(Event(Event::CHANGE, true));
}

} // namespace zelk
