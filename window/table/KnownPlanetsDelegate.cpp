// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "table/KnownPlanetsDelegate.h"

#include "table/KnownPlanetsModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTextLayout>
#include <utility>

namespace tessomir::table {

namespace {

// One line of text laid out across width, aligned as the cell asks.
void LayOut(QTextLayout& layout, const QStyleOptionViewItem& cell, qreal width) {
    QTextOption shape;
    shape.setWrapMode(QTextOption::ManualWrap);
    shape.setTextDirection(cell.direction);
    shape.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    layout.setTextOption(shape);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    line.setPosition({0, 0});
    layout.endLayout();
}

// A cell without the grid's pixels, where a view with a grid draws it: its
// bottom row, and its last pixel column (its first, right to left).
QRect InsideGrid(const QRect& cell, Qt::LayoutDirection direction) {
    return direction == Qt::RightToLeft ? cell.adjusted(1, 0, 0, -1) : cell.adjusted(0, 0, -1, -1);
}

} // namespace

void KnownPlanetsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const QWidget* widget = option.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();

    // The grid's pixels of this cell, filled where the view would have them.
    const QColor grid = QColor::fromRgba(
        static_cast<QRgb>(style->styleHint(QStyle::SH_Table_GridLineColor, &option, widget)));
    const QRect& whole = option.rect;
    painter->fillRect(whole.left(), whole.bottom(), whole.width(), 1, grid);
    painter->fillRect(option.direction == Qt::RightToLeft ? whole.left() : whole.right(),
                      whole.top(), 1, whole.height(), grid);
    QStyleOptionViewItem cell = option;
    cell.rect = InsideGrid(whole, option.direction);
    if (option.state & QStyle::State_HasFocus) {
        // The one cell with the focus, whose frame the style draws over the
        // text, is the styled delegate's.
        QStyledItemDelegate::paint(painter, cell, index);
        return;
    }

    // The style draws the background and the selection; the text is drawn
    // here, where the style would put it.
    initStyleOption(&cell, index);
    QString text = std::exchange(cell.text, QString());
    cell.features &= ~QStyleOptionViewItem::HasDisplay;
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    if (text.isEmpty())
        return;

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = cell.rect.adjusted(margin, 0, -margin, 0);
    QTextLayout layout(text, cell.font, painter->device());
    LayOut(layout, cell, room.width());
    if (layout.lineAt(0).naturalTextWidth() > room.width()) {
        // A column made narrower than its text: elided as the style would.
        layout.setText(cell.fontMetrics.elidedText(text, cell.textElideMode, room.width()));
        LayOut(layout, cell, room.width());
    }

    QPalette::ColorGroup group =
        cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setPen(cell.palette.color(
        group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(cell.rect, Qt::IntersectClip);
    const QSize size(room.width(), int(layout.lineAt(0).height()));
    layout.draw(painter,
                QStyle::alignedRect(cell.direction, cell.displayAlignment, size, room).topLeft());
    painter->restore();
}

QWidget* KnownPlanetsDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("CellEditor"));
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editor->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
    connect(editor, &QLineEdit::textChanged, this, [this](const QString& text) {
        emit Typed(KnownPlanetsModel::NumberOf(text).has_value());
    });
    emit EditorOpened(index);
    return editor;
}

void KnownPlanetsDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(index.data(Qt::EditRole).toString());
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void KnownPlanetsDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                        const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        model->setData(index, line->text(), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

bool KnownPlanetsDelegate::eventFilter(QObject* editor, QEvent* event) {
    // Every key that edits text is the editor's while it is open, even one
    // that the text field itself has no use for (Ctrl+Y): the window's
    // Undo and Redo of the table wait until the cell is left.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)) {
            event->accept();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

void KnownPlanetsDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex& index) const {
    // As a view with a grid places it, either way round.
    QStyleOptionViewItem cell = option;
    cell.rect = option.rect.adjusted(0, 0, -1, -1);
    QStyledItemDelegate::updateEditorGeometry(editor, cell, index);
}

} // namespace tessomir::table
