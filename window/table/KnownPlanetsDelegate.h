// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStyledItemDelegate>

namespace tessomir::table {

// Draws a Known Planets cell as the styled delegate in a table with a grid
// does, but cheaper, for a view that draws no grid of its own:
// - its one line of text is laid out once; the styled delegate shapes it
//   again for each measurement of the cell, several times a cell;
// - its grid lines are filled with it; the view strokes its vertical lines
//   a pixel at a time.
// On 25 rows of six cells, those were most of the window's first paint.
// The cell with the focus is the styled delegate's own, inside the grid.
//
// A number is edited as text, as the table's file holds it: whatever is
// typed reaches the model, which takes it or says why not, so that nothing
// typed is cut or wrapped on its way.
class KnownPlanetsDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    // An editor opened on index.
    void EditorOpened(const QModelIndex& index) const;
    // The text in the editor is a number a record can hold, or not.
    void Typed(bool acceptable) const;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;
};

} // namespace tessomir::table
