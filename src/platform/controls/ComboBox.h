#pragma once

#include "platform/controls/ScrollPane.h"
#include "platform/text/TextField.h"

#include <QStringList>

namespace zelk {

/// A skinned strip with one line of text: a row of a list, or the box of a combo box.
class CellRenderer : public BaseButton {
public:
    /// The text keeps `rightMargin` free.
    CellRenderer(Skin skin, const TextFormat& format, double rightMargin = 0);

    void setCaption(const QString& caption);

    TextField* const textField = addNew<TextField>();

protected:
    void layOut() override;

private:
    double rightMargin_;
};

/// A box that shows the selected item and drops down a list of all. The first item is selected as it is added.
/// Only the user's pick of another item dispatches `Event::CHANGE`.
/// The open list lies on the stage, above everything, at the scale at which the box is shown.
class ComboBox : public CellRenderer {
public:
    ComboBox(Skin box, Skin row, const TextFormat& format);

    void addItem(const QString& label);
    void removeAll();
    int length() const { return static_cast<int>(items_.size()); }
    /// -1 for none, which is what an index without an item selects.
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    QString selectedLabel() const { return items_.value(selectedIndex_); }

    /// How many rows the list shows at once.
    void setRowCount(int count) { rowCount_ = count; }
    /// Of the box's text; the rows keep theirs.
    void setTextFormat(const TextFormat& format);
    void setEnabled(bool enabled) override;

    bool isOpen() const { return dropdown->parent() != nullptr; }
    void open();
    void close();

    const Ref<ScrollPane> dropdown = make<ScrollPane>();

private:
    Ref<Sprite> makeRows();
    void pick(int index);

    Skin rowSkin_;
    TextFormat rowFormat_;
    QStringList items_;
    int selectedIndex_ = -1;
    int rowCount_ = 5;
    Scope whileOpen_;
};

} // namespace zelk
