#pragma once

#include "platform/controls/Sized.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/input/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

#include <QDate>

namespace zelk {

/// A field that shows a day as "DD/MM/YYYY", starting at today, and drops a month calendar beside itself on a tap.
/// Weeks start on Monday. Only a day that the user picks dispatches `Event::CHANGE`; setting one from code does not.
/// The open calendar lies on the stage above everything, and a tap anywhere else closes it.
class DatePicker : public Sized<Sprite> {
public:
    struct Style {
        TextFormat field;
        /// The month caption, the day initials and the day numbers.
        TextFormat calendar;
        Rgb fieldGround = 0xFFFFFF;
        Rgb ground = 0xFFFFFF;
        Rgb edge = 0x000000;
        Rgb head = 0x000000;
        Rgb headText = 0xFFFFFF;
        Rgb picked = 0x000000;
        Rgb pickedText = 0xFFFFFF;
        Rgb otherMonth = 0x999999;
    };

    static constexpr QSizeF FIELD_SIZE{99, 31};
    static constexpr QSizeF CALENDAR_SIZE{280, 300};
    static constexpr Millis FADE_IN = 1s;
    static constexpr Millis FADE_OUT = 500ms;
    static inline const QString DAY_INITIALS = u"MTWTFSS"_s;

    DatePicker() : DatePicker(Style{}) {}
    explicit DatePicker(Style style);

    QDate selectedDate() const { return date_; }
    void setSelectedDate(QDate date);
    /// "DD/MM/YYYY".
    QString text() const { return field_->text(); }

    bool isOpen() const { return calendar->parent() != nullptr; }
    void open();
    void close();
    /// The month that the open calendar shows.
    QDate shownMonth() const { return month_; }
    void showMonth(QDate anyDayOfIt);
    /// The button of a day of the shown month, for tests and the keyboard; none outside it.
    DisplayObject* dayButton(int day) const;
    DisplayObject* previousMonthButton() const { return previous_; }
    DisplayObject* nextMonthButton() const { return next_; }

    const Ref<Sprite> calendar = make<Sprite>();

protected:
    void layOut() override;

private:
    void drawCalendar();
    void pick(QDate date);

    Style style_;
    Shape* ground_ = addNew<Shape>();
    TextField* field_ = addNew<TextField>();
    QDate date_;
    QDate month_;
    Sprite* previous_ = nullptr;
    Sprite* next_ = nullptr;
    std::vector<std::pair<QDate, Sprite*>> days_;
    Scope whileOpen_;
    Tween fade_;
};

} // namespace zelk
