#pragma once

#include "framework/IQZModal.h"
#include "platform/controls/BaseButton.h"
#include "platform/text/InputField.h"

namespace zelk {

/// The eye of a password input; it is selected while the text is shown.
class BtnDisplayPass : public BaseButton {
public:
    BtnDisplayPass();
};

/// The app's text input: a box with a hint, and for a password a button that shows it.
/// `Event::CHANGE`, `FocusEvent` and `KeyboardEvent` bubble up from the field, so listen for them here.
class NativeText : public Sized<Sprite>, public IFreezable {
public:
    explicit NativeText(int numberOfLines = 1);

    const QString& text() const { return st->text(); }
    void setText(const QString& text);
    /// Grey text for the empty input. Without a size it takes the present font size.
    void hint(const QString& text, double fontSize = 0);

    void setFontSize(double size) { setDefaultTextFormat({.size = size}); }
    void setColor(Rgb color) { setDefaultTextFormat({.color = color}); }
    void setTextAlign(TextAlign align) { setDefaultTextFormat({.align = align}); }
    void setDefaultTextFormat(const TextFormat& format);
    void setMaxChars(int count) { st->setMaxChars(count); }
    /// The characters that the user may enter: "0-9".
    void setRestrict(const QString& characterClass) { st->setRestrict(characterClass); }
    void setDisplayAsPassword(bool on);
    void setSoftKeyboardType(SoftKeyboard type) { st->setSoftKeyboardType(type); }
    void setReturnKeyLabel(Qt::EnterKeyType label) { st->setReturnKeyLabel(label); }

    /// Sizes are cut to whole units.
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setBorderThickness(int thickness) { restyle(borderThickness_, thickness); }
    void setBorderColor(Rgb color) { restyle(borderColor_, color); }
    void setBorderColorAlpha(double alpha) { restyle(borderColorAlpha_, alpha); }
    void setBorderCornerSize(double size) { restyle(borderCornerSize_, size); }
    void setBackGroundColor(Rgb color) { restyle(backGroundColor_, color); }
    void setPaddingX(double padding) { restyle(paddingX_, padding); }
    void setPaddingY(double padding) { restyle(paddingY_, padding); }
    /// The plain fill and the field's picture exclude each other.
    void setShowBg(bool on) { showGround(Ground::Fill, on); }
    void setShowBgImage(bool on) { showGround(Ground::Picture, on); }
    /// Showing a hidden input also brings back the plain fill and an outline of 1.
    void setVisible(bool visible) override;

    bool isEditable() const { return editable_; }
    /// The hint of an input that cannot be edited says so.
    void setEditable(bool editable);
    /// Off the stage, the input takes the focus when it gets there.
    void assignFocus();
    void selectRange(int anchor, int active) { st->setSelection(anchor, active); }

    /// Takes the field away and leaves the box; `show` brings it back, editable.
    void hide() { showField(false); }
    void show() { showField(true); }
    /// A frozen input shows its text, even after `hide`, and takes neither input nor the focus.
    void freeze() override;
    void unfreeze() override;
    bool isFrozen() const { return frozen_; }

    Bitmap* const bg = addNew<Bitmap>();
    InputField* const st;
    TextField* const txtHint = addNew<TextField>();
    BtnDisplayPass* const btnDisplayPass = addNew<BtnDisplayPass>();

protected:
    void layOut() override;

private:
    enum class Ground { None, Fill, Picture };

    template <class T>
    void restyle(T& property, T value) {
        property = value;
        layOut();
    }

    void drawBox();
    void showGround(Ground ground, bool on);
    void showField(bool on);
    void updateAccess();
    void updateHint() { txtHint->setVisible(text().isEmpty()); }

    QString hint_;
    double hintSize_ = 0;
    int borderThickness_ = 1;
    Rgb borderColor_ = 0x000000;
    double borderColorAlpha_ = 0.15;
    double borderCornerSize_ = 15;
    Rgb backGroundColor_ = 0xFFFFFF;
    double paddingX_ = 6;
    double paddingY_ = 2;
    Ground ground_ = Ground::Fill;
    bool editable_ = true;
    bool frozen_ = false;
};

} // namespace zelk
