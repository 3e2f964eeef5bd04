// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "KnownPlanetsWindow.h"

#include "ErrorBox.h"
#include "ErrorTexts.h"
#include "ImportKnownPlanets.h"
#include "ImportTexts.h"
#include "KnownPlanetsDelegate.h"
#include "KnownPlanetsModel.h"
#include "ShownText.h"
#include "TableInUse.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <limits>

namespace {

// Undo or Redo with the name of the change it takes back or makes again, as
// one text to translate, so that a language puts the name where it goes.
QAction* HistoryAction(QUndoStack* history, bool undo, QObject* parent) {
    auto* action = new QAction(parent);
    // Asks the history for its text instead of taking the signal's argument, so the same code
    // serves the first naming and each later one. It copies the two pointers, since it outlives
    // this function.
    const auto name = [action, history, undo] {
        const QString change = undo ? history->undoText() : history->redoText();
        if (undo)
            action->setText(change.isEmpty() ? KnownPlanetsWindow::tr("Undo")
                                             : KnownPlanetsWindow::tr("Undo %1").arg(change));
        else
            action->setText(change.isEmpty() ? KnownPlanetsWindow::tr("Redo")
                                             : KnownPlanetsWindow::tr("Redo %1").arg(change));
    };
    // The signals below tell only of later changes, and the history may already hold some, so name
    // and enabled state are first set by hand.
    name();
    action->setEnabled(undo ? history->canUndo() : history->canRedo());
    // With the action as receiver, the connections end when it is destroyed, even if the history
    // lives on.
    QObject::connect(history, undo ? &QUndoStack::undoTextChanged : &QUndoStack::redoTextChanged,
                     action, name);
    QObject::connect(history, undo ? &QUndoStack::canUndoChanged : &QUndoStack::canRedoChanged,
                     action, &QAction::setEnabled);
    QObject::connect(action, &QAction::triggered, history,
                     undo ? &QUndoStack::undo : &QUndoStack::redo);
    return action;
}

// The column titles, measured for the header's height once. The view asks
// each time it lays itself out, several times as the window opens, and Qt
// measures every title again each time its own record was dropped. Measured
// anew once the titles' count, font or style change.
class ColumnHeader : public QHeaderView {
public:
    explicit ColumnHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
        // As a table view's own header is.
        setSectionsClickable(true);
        setHighlightSections(true);
        // An invalid size means "not measured"; the next sizeHint then measures again.
        connect(this, &QHeaderView::sectionCountChanged, this, [this] { measured = {}; });
    }

    QSize sizeHint() const override {
        if (!measured.isValid())
            measured = QHeaderView::sizeHint();
        return measured;
    }

protected:
    // The record is dropped before the base class handles the event, so a size asked for during
    // that handling already fits the new font or style.
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            measured = {};
        QHeaderView::changeEvent(event);
    }

private:
    // Mutable because sizeHint is const and fills it at the first call. A default QSize is
    // invalid, so it starts as not measured.
    mutable QSize measured;
};

} // namespace

// Keeps a reference to the table, which must therefore outlive the window. Qt::Window makes it a
// window of its own even with a parent, which still deletes it.
KnownPlanetsWindow::KnownPlanetsWindow(TableInUse& table, QWidget* parent)
    : QWidget(parent, Qt::Window), table(table) {
    setObjectName(QStringLiteral("KnownPlanets1"));
    setWindowTitle(tr("Known Planets"));

    // Made ahead of setModel because a column title is needed for the section width below. A view
    // does not own its model, so the window does.
    model = new KnownPlanetsModel(table, this);
    view = new QTableView;
    view->setObjectName(QStringLiteral("KnownPlanetsView"));
    // Comes before the header settings below: they go to whichever header is in place, and would
    // be lost with the one replaced here.
    view->setHorizontalHeader(new ColumnHeader(view));
    // All set before the rows come, so that no section is measured or resized
    // for each of them, the hidden row header measures none for its size, and
    // the view lays itself out once.
    view->horizontalHeader()->setDefaultSectionSize(view->fontMetrics().horizontalAdvance(
        model->headerData(KnownPlanetsModel::Dev1Column, Qt::Horizontal).toString() + u'0'));
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The font's height plus 6 pixels: a height of 15 gives rows of 21.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view->horizontalHeader()->setStretchLastSection(true);
    // Set before sorting is enabled, because enabling it sorts at once by the column and direction
    // the indicator shows.
    view->horizontalHeader()->setSortIndicator(KnownPlanetsModel::LineColumn, Qt::AscendingOrder);
    view->setSortingEnabled(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    view->setShowGrid(false); // the delegate draws it
    // The view does not take ownership of a delegate; being its parent is what deletes it.
    view->setItemDelegate(new KnownPlanetsDelegate(view));
    view->setModel(model);
    view->installEventFilter(this);

    findEdit = new QLineEdit;
    findEdit->setObjectName(QStringLiteral("FindValueEdit"));
    // Covers the whole range of int, the type FindNext reads the text into.
    findEdit->setValidator(new QIntValidator(std::numeric_limits<int>::min(),
                                             std::numeric_limits<int>::max(), findEdit));
    findEdit->setPlaceholderText(tr("Value"));
    findEdit->setClearButtonEnabled(true);
    auto* findLabel = new QLabel(tr("&Find value:"));
    findLabel->setBuddy(findEdit);
    findButton = new QPushButton(tr("Find &Next"));
    findButton->setObjectName(QStringLiteral("FindNextButton"));
    nearestButton = new QPushButton(tr("Go to &Nearest"));
    nearestButton->setObjectName(QStringLiteral("GoToNearestButton"));
    nearestButton->setToolTip(tr("The known planet nearest in deviations to the planet shown"));
    removeButton = new QPushButton(tr("&Remove"));
    removeButton->setObjectName(QStringLiteral("RemoveButton"));
    removeButton->setToolTip(tr("Remove the selected known planet from the table file (Delete)"));
    auto* undoButton = new QToolButton;
    undoButton->setObjectName(QStringLiteral("UndoButton"));
    // The history is the table's, not this window's, so Undo and Redo act on whatever change is
    // next in it, wherever that was made.
    QAction* undo = HistoryAction(table.History(), true, this);
    undo->setObjectName(QStringLiteral("Undo1"));
    undo->setShortcuts(QKeySequence::Undo);
    addAction(undo);
    undoButton->setDefaultAction(undo);
    auto* redoButton = new QToolButton;
    redoButton->setObjectName(QStringLiteral("RedoButton"));
    QAction* redo = HistoryAction(table.History(), false, this);
    redo->setObjectName(QStringLiteral("Redo1"));
    redo->setShortcuts(QKeySequence::Redo);
    addAction(redo);
    redoButton->setDefaultAction(redo);
    auto* remove = new QAction(this);
    remove->setShortcuts(QKeySequence::Delete);
    // Delete removes a planet only while the view itself has the focus. In the find field or an
    // open cell editor it still deletes a character.
    remove->setShortcutContext(Qt::WidgetShortcut);
    view->addAction(remove);
    connect(remove, &QAction::triggered, this, &KnownPlanetsWindow::RemoveSelected);
    connect(removeButton, &QPushButton::clicked, this, &KnownPlanetsWindow::RemoveSelected);
    // Queued, so the table is changed from the event loop, after the code that emitted the signal
    // has returned, and not in the middle of an edit. The arguments are copied for the wait.
    connect(model, &KnownPlanetsModel::Edited, this, &KnownPlanetsWindow::ChangeRecord,
            Qt::QueuedConnection);
    auto* importButton = new QPushButton(tessomir::ImportButtonText());
    importButton->setObjectName(QStringLiteral("ImportButton"));
    importButton->setToolTip(tessomir::ImportButtonTip());
    // Written this->table because plain table would be the constructor's parameter, which the
    // lambda does not capture.
    connect(importButton, &QPushButton::clicked, this,
            [this] { tessomir::ChooseTableToImport(this->table, this); });
    // Not selectable: a selectable label lays its text out as a rich-text
    // document, several times over as the window opens.
    summary = new QLabel;
    summary->setObjectName(QStringLiteral("KnownPlanetsSummary"));
    // The summary contains a path; as plain text, characters in it that look like markup are shown
    // as they are.
    summary->setTextFormat(Qt::PlainText);

    auto* tools = new QHBoxLayout;
    tools->addWidget(findLabel);
    tools->addWidget(findEdit, 1);
    tools->addWidget(findButton);
    tools->addSpacing(12);
    tools->addWidget(nearestButton);
    auto* edits = new QHBoxLayout;
    edits->addWidget(removeButton);
    edits->addWidget(undoButton);
    edits->addWidget(redoButton);
    edits->addStretch(1);
    edits->addWidget(importButton);
    // Belongs to the window, which thereby becomes the parent of the widgets placed in it and in
    // the nested rows, and deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(view, 1);
    layout->addLayout(edits);
    layout->addWidget(summary);

    connect(findEdit, &QLineEdit::returnPressed, this, &KnownPlanetsWindow::FindNext);
    connect(findButton, &QPushButton::clicked, this, &KnownPlanetsWindow::FindNext);
    connect(nearestButton, &QPushButton::clicked, this, &KnownPlanetsWindow::GoToNearest);

    resize(560, 480);
    ShowSummary();
    // No bracket is shown yet, so this also starts with the nearest button disabled.
    ShowSources(std::nullopt);
}

void KnownPlanetsWindow::ShowSources(const std::optional<habitability::BracketSources>& sources) {
    model->MarkSources(sources);
    // Record 0 is a valid nearest record; a negative number means there is none.
    nearestButton->setEnabled(sources && sources->Nearest >= 0);
}

// The sort column and direction are read before the model takes up the new table, so they are the
// user's choice whatever that does to the header.
void KnownPlanetsWindow::TableReplaced() {
    const Qt::SortOrder direction = view->horizontalHeader()->sortIndicatorOrder();
    const int column = view->horizontalHeader()->sortIndicatorSection();
    model->TableReplaced();
    // Sorted again as the user left it.
    model->sort(column, direction);
    ShowSummary();
}

bool KnownPlanetsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+End goes to the table's last record, not to the last row the view
    // has been given so far.
    if (watched == view && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Tests for Ctrl among the modifiers, so Ctrl+Shift+End fetches the rows too.
        if (key->key() == Qt::Key_End && key->modifiers().testFlag(Qt::ControlModifier))
            model->FetchAll();
    }
    // The key press is not consumed: the view handles it next and, with all rows fetched, finds
    // the real last one.
    return QWidget::eventFilter(watched, event);
}

void KnownPlanetsWindow::FindNext() {
    bool number = false;
    const int value = findEdit->text().toInt(&number);
    // The validator lets unfinished text such as "-" stand. Enter gives no signal for it, but the
    // button still comes here, and then nothing happens.
    if (!number)
        return;
    const QModelIndex current = view->currentIndex();
    // The row found becomes the current one, so the next call goes on from it; -1 stands for no
    // current row.
    const int row = model->FindValue(value, current.isValid() ? current.row() : -1);
    if (row < 0) {
        summary->setText(tr("No known planet has the value %1.").arg(value));
        return;
    }
    // Replaces the message an earlier failed search may have left.
    ShowSummary();
    SelectRow(row);
}

void KnownPlanetsWindow::RemoveSelected() {
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return;
    // A row is a place in the present sort order, while the change needs the record's index in the
    // table. It is taken now because rows may shift once the record is gone.
    const std::int32_t record = model->RecordAt(current.row());
    // Change returns an error only when it failed; the selection then stays where it was.
    if (const auto error =
            table.Change(habitability::RemoveRecordAt{record}, tr("Remove Known Planet"))) {
        platform::ShowErrorReport(tr("The planet was not removed"),
                                  tessomir::ChangeErrorDetails(*error, table.File()));
        return;
    }
    SelectRecordLater(record);
}

void KnownPlanetsWindow::ChangeRecord(std::int32_t record,
                                      const habitability::ReferenceRecord& changed) {
    if (const auto error = table.Change(habitability::ReplaceRecordAt{record, changed},
                                        tr("Change Known Planet"))) {
        platform::ShowErrorReport(tr("The planet was not changed"),
                                  tessomir::ChangeErrorDetails(*error, table.File()));
        return;
    }
    // The index stays the same, but a new value can move the record to another row of the sorted
    // view, so its row is looked up again.
    SelectRecordLater(record);
}

void KnownPlanetsWindow::SelectRecordLater(std::int32_t record) {
    // After a removal the index belongs to the record that followed. Of 10 records, removing index
    // 4 selects the former 5, now at 4; removing index 9 gives min(9, 8), the new last one. In an
    // emptied table the index is -1.
    const int row = model->RowOf(std::min(record, model->Records() - 1));
    if (row >= 0)
        SelectRow(row);
}

void KnownPlanetsWindow::GoToNearest() {
    const auto& sources = model->Sources();
    // The same test as enables the button. Nearest is a record's index, so it is turned into a row
    // of the present order.
    if (sources && sources->Nearest >= 0)
        SelectRow(model->RowOf(sources->Nearest));
}

void KnownPlanetsWindow::SelectRow(int row) {
    // The view gets its rows in portions, so a row found in the table may not be there yet: with
    // 200 rows given, row 300 has no valid index until the rest are fetched.
    if (row >= model->rowCount())
        model->FetchAll();
    const QModelIndex index = model->index(row, KnownPlanetsModel::ValueColumn);
    view->setCurrentIndex(index);
    view->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void KnownPlanetsWindow::ShowSummary() {
    // Counts the table's records, not the rows fetched so far.
    const int count = model->Records();
    // One record has its own text because %n without a loaded translation only puts in the number,
    // giving "1 records".
    summary->setText((count == 1 ? tr("1 record") : tr("%n records", nullptr, count)) +
                     QStringLiteral(" \u2014 ") + tessomir::ShownPath(table.File()));
}
