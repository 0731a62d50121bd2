/*
 * Collects the points of one pixel column and draws them once x changes or Break or Flush is
 * called. A caller must therefore finish with one of these two, or the last column stays undrawn.
 */
#include "plot/column_trace.h"

#include <algorithm>

void ColumnTrace::LineTo(Point point, std::optional<Point> start) {
    const auto [x, y] = point;
    if (column_ && column_->x == x) {
        column_->last = y;
        column_->low = std::min(column_->low, y);
        column_->high = std::max(column_->high, y);
        return;
    }
    Flush();
    if (!join_) {
        join_ = start;
    }
    column_ = Column{x, y, y, y, y};
}

void ColumnTrace::Break() {
    Flush();
    join_.reset();
}

std::optional<ColumnTrace::Point> ColumnTrace::Flush() {
    if (!column_) {
        return join_;
    }
    Column column = *column_;
    if (join_) {
        const auto [fromX, fromY] = *join_;
        if (steps_) {
            // Held to this column, then the riser through its values.
            canvas_.Line(fromX, fromY, column.x, fromY);
            column.low = std::min(column.low, fromY);
            column.high = std::max(column.high, fromY);
        } else {
            canvas_.Line(fromX, fromY, column.x, column.first);
        }
    }
    // A joined column of a single y is already covered by the end of its joining line; without a
    // join, even a single point needs its own line.
    if (!join_ || column.low != column.high) {
        canvas_.Line(column.x, column.low, column.x, column.high);
    }
    join_ = Point{column.x, column.last};
    column_.reset();
    return join_;
}
