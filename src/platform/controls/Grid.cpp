/*
 * Turns rows of texts into one shape that holds the lines and one text field for each cell.
 * Nothing is updated in place: each call of setRows drops the children and builds them again from
 * the style.
 */
#include "platform/controls/Grid.h"

#include <numeric>

namespace zelk {

Grid::Grid(Style style) : style_(std::move(style)) {
    style_.format.align = TextAlign::Center;
    setMouseChildren(false);
}

double Grid::gridWidth() const {
    return std::accumulate(style_.columnWidths.begin(), style_.columnWidths.end(), 0.0);
}

void Grid::setRows(const QList<QStringList>& rows) {
    rows_ = rows;
    removeChildren();
    auto* lines = addNew<Shape>();
    const QPen pen = stroke(1, style_.line);
    const double width = gridWidth();
    for (int row = 0; row <= rowCount(); ++row)
        lines->graphics().drawLine({0, row * style_.rowHeight}, {width, row * style_.rowHeight}, pen);
    double x = 0;
    // One pass more than there are columns draws the right edge: widths 50 and 70 give lines at 0,
    // 50 and 120.
    for (size_t column = 0; column <= style_.columnWidths.size(); ++column) {
        lines->graphics().drawLine({x, 0}, {x, gridHeight()}, pen);
        if (column < style_.columnWidths.size())
            x += style_.columnWidths[column];
    }
    for (int row = 0; row < rowCount(); ++row) {
        double left = 0;
        for (size_t column = 0; column < style_.columnWidths.size(); ++column) {
            const double cellWidth = style_.columnWidths[column];
            auto* text = addNew<TextField>(style_.format, cell(row, static_cast<int>(column)));
            text->setSize(cellWidth, text->textHeight() + 2 * TextField::GUTTER);
            // Centres the field in its row: a field 18 high in a row of 24 starts 3 below the
            // line.
            text->setPosition(left, row * style_.rowHeight + (style_.rowHeight - text->height()) / 2);
            left += cellWidth;
        }
    }
}

} // namespace zelk
