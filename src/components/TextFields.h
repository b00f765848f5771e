#pragma once

#include "components/Tranforms.h"
#include "components/TxtFormat.h"
#include "platform/text/TextField.h"

namespace zelk {

/// A label whose box follows its text.
class FitTextField : public Tranforms<TextField> {
public:
    explicit FitTextField(const TextFormat& format = TxtFormat::UVN_VAN_16_WHITE, const QString& text = {});

    void setItalic(bool italic) { setTextFormat({.italic = italic}); }
    /// Which edge stays put as the text changes.
    void setAlign(AutoSize edge) { setAutoSize(edge); }
};

/// Cuts a text that is too long for its present width, and ends it with "..".
class TruncateTextField : public TextField {
public:
    using TextField::TextField;

    void setText(const QString& text) override;
};

} // namespace zelk
