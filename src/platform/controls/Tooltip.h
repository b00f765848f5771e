#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace zelk {

/// A small note that fades in above the pointer, on top of everything, and trails it until it leaves the target.
class Tooltip : public Sprite {
public:
    struct Style {
        TextFormat format;
        double margin = 0;
        double cornerRadius = 0;
        Rgb background = 0xFFFFFF;
        Rgb border = 0x000000;
    };

    explicit Tooltip(Style style);

    /// `target` must be on a stage.
    void show(DisplayObject* target, const QString& content);
    /// Fades out, and then leaves the stage.
    void hide();

private:
    QPointF placeAbovePointer() const;
    void trailPointer();

    Style style_;
    TextField* text_ = addNew<TextField>(style_.format);
    Scope watching_;
    Connection trailing_;
};

} // namespace zelk
