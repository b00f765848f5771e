/*
 * Shows a date in a field and lets the user pick another from a month's calendar. The calendar is
 * laid on the stage rather than inside the field, so it has to be placed, scaled and removed
 * separately. `date_` is the chosen day and `month_` the first of the month on view; paging
 * changes only the latter. Each change of month rebuilds the whole calendar, and a click on a day
 * goes through `pick`, which sets the date, closes and dispatches.
 */
#include "platform/controls/DatePicker.h"

#include "platform/display/Stage.h"
#include "platform/events/Scheduler.h"

namespace zelk {
namespace {

constexpr double PADDING = 10;
constexpr double HEAD_HEIGHT = 44;
constexpr double INITIALS_HEIGHT = 30;
constexpr int COLUMNS = 7;
// A month of 31 days that starts on a Sunday needs 6 + 31 = 37 cells, more than five rows hold.
constexpr int ROWS = 6;

// Centres the text vertically in the box; across it, the format's alignment decides. The mouse is
// off so that the text does not take clicks from the button under it.
TextField* addText(Sprite* parent, const TextFormat& format, const QString& text, const QRectF& box) {
    auto* field = parent->addNew<TextField>(format, text);
    field->setMouseEnabled(false);
    field->setSize(box.width(), field->textHeight() + 2 * TextField::GUTTER);
    field->setPosition(box.left(), box.top() + (box.height() - field->height()) / 2);
    return field;
}

} // namespace

DatePicker::DatePicker(Style style) : style_(std::move(style)) {
    // The fields span their whole boxes, so centring is left to the format, whatever the given
    // style says.
    style_.field.align = TextAlign::Center;
    style_.calendar.align = TextAlign::Center;
    field_->setDefaultTextFormat(style_.field);
    field_->setMouseEnabled(false);
    setButtonMode(true);
    setMouseChildren(false);
    setSelectedDate(scheduler().localTime().date());
    resize(FIELD_SIZE);
    addEventListener(MouseEvent::CLICK, this, [this] { isOpen() ? close() : open(); });
    // Leaving the stage removes the calendar at once, without the fade: it would otherwise stay
    // behind on the stage. The fade is cancelled first so that it does not go on with a calendar
    // already taken away.
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] {
        fade_.cancel();
        whileOpen_.cancelAll();
        calendar->removeFromParent();
    });
}

// Dispatches nothing; only `pick` tells of a change.
void DatePicker::setSelectedDate(QDate date) {
    date_ = date;
    field_->setText(date.toString(u"dd/MM/yyyy"_s));
    layOut();
}

void DatePicker::layOut() {
    ground_->graphics().clear();
    ground_->graphics().drawRoundRect({QPointF(), size()}, 8, rgba(style_.fieldGround), stroke(1, style_.edge));
    field_->setSize(size().width(), field_->textHeight() + 2 * TextField::GUTTER);
    field_->setY((size().height() - field_->height()) / 2);
}

void DatePicker::open() {
    if (isOpen() || !stage())
        return;
    showMonth(date_);
    // Beside the field, on the side with room, and inside the stage.
    const QRectF box = boundsIn(stage());
    const QRectF area(0, 0, stage()->stageWidth(), stage()->stageHeight());
    // How large the field appears on the stage: a field 200 wide that covers 100 there gives 0.5,
    // and the calendar and its gap shrink alike. The lower bound of 1 prevents a division by zero.
    const double factor = box.width() / std::max(width(), 1.0);
    calendar->setScale(factor);
    const QSizeF size = CALENDAR_SIZE * factor;
    double x = box.right() + 6 * factor;
    if (x + size.width() > area.right())
        x = box.left() - 6 * factor - size.width();
    // `std::clamp` needs its lower bound to be no greater than its upper. For a calendar taller
    // than the stage the inner maximum ensures this, and the top edge stays in view.
    const double y = std::clamp(box.top(), area.top(), std::max(area.top(), area.bottom() - size.height()));
    calendar->setPosition(std::max(x, area.left()), y);
    stage()->addChild(calendar);
    calendar->setAlpha(0);
    fade_ = Tween::to(this, calendar, FADE_IN, {.alpha = 1});

    const auto closeIfOutside = [this](const MouseEvent& event) {
        // The calendar is not among the field's children, hence the second test. Presses on the
        // field are left to its click listener, which opens or closes.
        if (!contains(event.targetObject()) && !calendar->contains(event.targetObject()))
            close();
    };
    stage()->addEventListener(MouseEvent::MOUSE_DOWN, &whileOpen_, closeIfOutside, {.capture = true});
}

void DatePicker::close() {
    if (!isOpen())
        return;
    // Stops watching for presses before the fade begins; the calendar itself stays on the stage
    // until the fade completes.
    whileOpen_.cancelAll();
    fade_ = Tween::to(this, calendar, FADE_OUT, {.alpha = 0, .onComplete = [this] { calendar->removeFromParent(); }});
}

void DatePicker::showMonth(QDate anyDayOfIt) {
    // Held as the first, so that paging by months never meets a day the next month lacks, and the
    // grid can start from its weekday.
    month_ = QDate(anyDayOfIt.year(), anyDayOfIt.month(), 1);
    drawCalendar();
}

DisplayObject* DatePicker::dayButton(int day) const {
    // The grid also shows days of the neighbouring months, so a 30 may occur twice; the month
    // tells them apart. A day that the month lacks gives null.
    for (const auto& [date, button] : days_)
        if (date.month() == month_.month() && date.day() == day)
            return button;
    return nullptr;
}

void DatePicker::drawCalendar() {
    calendar->removeChildren();
    // These entries point to buttons just removed, so they must go with them.
    days_.clear();
    const QRectF all(QPointF(), CALENDAR_SIZE);
    auto* ground = calendar->addNew<Shape>();
    ground->graphics().drawRoundRect(all, 14, rgba(style_.ground), stroke(1.5, style_.edge));
    ground->graphics().drawRoundRect({0, 0, all.width(), HEAD_HEIGHT}, 14, rgba(style_.head));
    // Squares off the lower half of the head, leaving only its top corners round.
    ground->graphics().drawRect({0, HEAD_HEIGHT / 2, all.width(), HEAD_HEIGHT / 2}, rgba(style_.head));

    TextFormat headFormat = style_.calendar;
    headFormat.color = style_.headText;
    headFormat.bold = true;
    addText(calendar, headFormat, u"T%1  %2"_s.arg(month_.month()).arg(month_.year()),
            {0, 0, all.width(), HEAD_HEIGHT});
    const auto arrow = [&](bool forward) {
        auto* button = calendar->addNew<Sprite>();
        const double side = HEAD_HEIGHT - 12;
        Graphics& graphics = button->addNew<Shape>()->graphics();
        // The invisible fill makes the shape cover the whole square, not just the strokes of the
        // chevron.
        graphics.drawRect({0, 0, side, side}, rgba(style_.head, 0));
        QPainterPath chevron;
        // The side is 44 - 12 = 32, so the forward tip lies at 20.8 and its tail at 12.8; the
        // other arrow mirrors them.
        const double tip = forward ? side * 0.65 : side * 0.35;
        const double tail = forward ? side * 0.4 : side * 0.6;
        chevron.moveTo(tail, side * 0.25);
        chevron.lineTo(tip, side * 0.5);
        chevron.lineTo(tail, side * 0.75);
        graphics.drawPath(chevron, Qt::NoBrush, stroke(3, style_.headText));
        button->setPosition(forward ? all.width() - PADDING - side : PADDING, 6);
        button->setButtonMode(true);
        button->addEventListener(MouseEvent::CLICK, this,
                                 [this, forward] { showMonth(month_.addMonths(forward ? 1 : -1)); });
        return button;
    };
    previous_ = arrow(false);
    next_ = arrow(true);

    const double cell = (all.width() - 2 * PADDING) / COLUMNS;
    const double rowHeight = (all.height() - HEAD_HEIGHT - INITIALS_HEIGHT - PADDING) / ROWS;
    TextFormat initials = style_.calendar;
    initials.bold = true;
    for (int column = 0; column < COLUMNS; ++column)
        addText(calendar, initials, DAY_INITIALS.mid(column, 1),
                {PADDING + column * cell, HEAD_HEIGHT, cell, INITIALS_HEIGHT});

    // Qt counts weekdays from Monday as 1, so this steps back to the Monday on or before the
    // first. If the first is a Thursday, 1 - 4 = -3 days; if a Monday, none. `DAY_INITIALS` must
    // therefore begin with Monday.
    QDate day = month_.addDays(1 - month_.dayOfWeek());
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column, day = day.addDays(1)) {
            const QRectF box(PADDING + column * cell, HEAD_HEIGHT + INITIALS_HEIGHT + row * rowHeight, cell, rowHeight);
            auto* button = calendar->addNew<Sprite>();
            button->setPosition(box.topLeft());
            const bool picked = day == date_;
            const QRectF face(2, 2, box.width() - 4, box.height() - 4);
            button->addNew<Shape>()->graphics().drawRoundRect(face, 10, rgba(style_.picked, picked ? 1.0 : 0.0));
            TextFormat format = style_.calendar;
            // Being picked comes before belonging to another month, so a chosen day keeps its
            // colour when seen from a neighbouring month.
            if (picked)
                format.color = style_.pickedText;
            else if (day.month() != month_.month())
                format.color = style_.otherMonth;
            addText(button, format, QString::number(day.day()), {0, 0, box.width(), box.height()});
            button->setButtonMode(true);
            button->setMouseChildren(false);
            const QDate date = day;
            button->addEventListener(MouseEvent::CLICK, this, [this, date] { pick(date); });
            days_.emplace_back(day, button);
        }
    }
}

void DatePicker::pick(QDate date) {
    // The date is set before the event, so listeners read the new one. Picking the same day again
    // also dispatches.
    setSelectedDate(date);
    close();
    dispatchEvent(Event(Event::CHANGE, true));
}

} // namespace zelk
