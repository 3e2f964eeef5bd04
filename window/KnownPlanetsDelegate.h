// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStyledItemDelegate>

// Draws a Known Planets cell as the styled delegate in a table with a grid
// does, but cheaper, for a view that draws no grid of its own:
// - its one line of text is laid out once; the styled delegate shapes it
//   again for each measurement of the cell, several times a cell;
// - its grid lines are filled with it; the view strokes its vertical lines
//   a pixel at a time.
// On 25 rows of six cells, those were most of the window's first paint.
// The cell with the focus, and editing, are the styled delegate's own,
// inside the grid.
class KnownPlanetsDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
