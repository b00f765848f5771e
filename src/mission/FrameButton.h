#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/SimpleButton.h"

namespace zelk {

/// A button that shows one of its labelled pictures, `stem`_`label`: "db-2" shows `stem`_db_2.
class FrameButton : public SimpleButton {
public:
    explicit FrameButton(QString stem = {}) : stem_(std::move(stem)) {}

    void setStem(QString stem) { stem_ = std::move(stem); }

    const QString& currentLabel() const { return label_; }

    void gotoAndStop(const QString& label) {
        label_ = label;
        const Ref<Bitmap> look = make<Bitmap>(Picture::named(stem_ + u'_' + QString(label).replace(u'-', u'_')));
        setLook(ButtonState::Up, look);
        setLook(ButtonState::Disabled, look);
    }

private:
    QString stem_;
    QString label_;
};

} // namespace zelk
