#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

#include <QStringList>

namespace zelk {

/// A read-only table of texts: fixed columns and rows, every cell framed by a line, no header bar and no selection.
class Grid : public Sprite {
public:
    struct Style {
        std::vector<double> columnWidths;
        double rowHeight = 24;
        TextFormat format;
        Rgb line = 0x000000;
    };

    explicit Grid(Style style);

    /// One list of cell texts a row; a row with fewer texts leaves the rest empty.
    void setRows(const QList<QStringList>& rows);
    int rowCount() const { return static_cast<int>(rows_.size()); }
    QString cell(int row, int column) const { return rows_.value(row).value(column); }

    double gridWidth() const;
    double gridHeight() const { return rowCount() * style_.rowHeight; }

private:
    Style style_;
    QList<QStringList> rows_;
};

} // namespace zelk
