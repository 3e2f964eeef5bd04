// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "table/KnownPlanetsWindow.h"

#include "lists/ListActions.h"
#include "table/ImportKnownPlanets.h"
#include "table/KnownPlanetsDelegate.h"
#include "table/KnownPlanetsModel.h"
#include "tableinuse/TableInUse.h"
#include "texts/ErrorBox.h"
#include "texts/ErrorTexts.h"
#include "texts/ImportTexts.h"
#include "texts/ShownText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <limits>

namespace tessomir::table {

using tableinuse::TableInUse;

namespace {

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
        // A default QSize is invalid, which here stands for "not measured yet"; setting it back
        // makes the next sizeHint ask the base class once more.
        connect(this, &QHeaderView::sectionCountChanged, this, [this] { measured = {}; });
    }

    QSize sizeHint() const override {
        if (!measured.isValid())
            measured = QHeaderView::sizeHint();
        return measured;
    }

protected:
    void changeEvent(QEvent* event) override {
        // Dropped before the base class sees the event, so that a size asked for while it handles
        // the change is already measured with the new font or style.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            measured = {};
        QHeaderView::changeEvent(event);
    }

private:
    // Mutable, since sizeHint is const and fills it on first use.
    mutable QSize measured;
};

} // namespace

// Builds the widgets, wires them to the model and the table, and sizes the window last, once the
// titles can be measured. The table is held by reference and has to outlive the window. Qt::Window
// keeps this a window of its own even with a parent.
KnownPlanetsWindow::KnownPlanetsWindow(TableInUse& table, QWidget* parent)
    : QWidget(parent, Qt::Window), table(table) {
    setObjectName(QStringLiteral("KnownPlanets1"));
    setWindowTitle(tr("Known Planets"));

    model = new KnownPlanetsModel(table, this);
    view = new QTableView;
    view->setObjectName(QStringLiteral("KnownPlanetsView"));
    view->setAccessibleName(tr("Known planets"));
    // Replaces the header the view came with, so it has to come before anything that sets up or
    // connects to the horizontal header.
    view->setHorizontalHeader(new ColumnHeader(view));
    // All set before the rows come, so that no section is measured or resized
    // for each of them, the hidden row header measures none for its size, and
    // the view lays itself out once.
    view->horizontalHeader()->setDefaultSectionSize(view->fontMetrics().horizontalAdvance(
        model->headerData(KnownPlanetsModel::Dev1Column, Qt::Horizontal).toString() + u'0'));
    actions = new tessomir::lists::ListActions(*this, *view, table.History(),
                                               KnownPlanetsModel::LineColumn, Qt::AscendingOrder);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    view->setShowGrid(false); // the delegate draws it
    auto* delegate = new KnownPlanetsDelegate(view);
    view->setItemDelegate(delegate);
    view->setModel(model);
    // The filter sees the view's keys before the view does, which eventFilter relies on to fetch
    // rows ahead of Ctrl+End.
    view->installEventFilter(this);

    findEdit = new QLineEdit;
    findEdit->setObjectName(QStringLiteral("FindValueEdit"));
    // The validator still lets through unfinished input such as a lone minus sign, and the button
    // searches whatever the field holds, so FindNext checks the number again.
    findEdit->setValidator(new QIntValidator(std::numeric_limits<int>::min(),
                                             std::numeric_limits<int>::max(), findEdit));
    findEdit->setPlaceholderText(tr("Value"));
    findEdit->setClearButtonEnabled(true);
    // The clear button is a tool button Qt creates inside the field once it is enabled, so it can
    // be found and named only after that call.
    for (QToolButton* clear : findEdit->findChildren<QToolButton*>())
        clear->setAccessibleName(tr("Clear the value to find"));
    actions->LeaveHistoryKeys(*findEdit);
    auto* findLabel = new QLabel(tr("&Find value:"));
    findLabel->setBuddy(findEdit);
    findButton = new QPushButton(tr("Find &Next"));
    findButton->setObjectName(QStringLiteral("FindNextButton"));
    nearestButton = tessomir::lists::ListButton(
        tr("&Go to Nearest"), "GoToNearestButton",
        tr("The known planet nearest in deviations to the planet shown"));
    removeButton = tessomir::lists::ListButton(
        tr("&Remove"), "RemoveButton",
        tr("Remove the selected known planets from the table file (Delete)"));
    actions->OnListKey(QKeySequence::Delete, [this] { RemoveSelected(); });
    connect(removeButton, &QPushButton::clicked, this, &KnownPlanetsWindow::RemoveSelected);
    // Queued, so the table changes after the model and the editor have finished with the typed
    // value. By then Tab may have opened the next cell's editor, which ChangeRecord allows for.
    connect(model, &KnownPlanetsModel::Edited, this, &KnownPlanetsWindow::ChangeRecord,
            Qt::QueuedConnection);
    // After the editor has closed.
    connect(model, &KnownPlanetsModel::NotANumber, this, &KnownPlanetsWindow::RefuseTyped,
            Qt::QueuedConnection);
    // Remembers which record and column are being edited and what the whole record held at that
    // moment. TableReplaced compares this copy with the record as read again.
    connect(delegate, &KnownPlanetsDelegate::EditorOpened, this, [this](const QModelIndex& index) {
        const std::int32_t record = model->RecordAt(index.row());
        editing = Editing{record, index.column(),
                          this->table.Table().Records[static_cast<std::size_t>(record)]};
    });
    // Kept as one string because it also serves as a mark: the handlers below take the notice away
    // only if it equals this text, so typing a good number doesn't wipe out a different message.
    const QString notANumber =
        tr("Not a whole number a table holds: from %1 to %2, or hexadecimal after $ or 0x.")
            .arg(std::numeric_limits<std::int32_t>::min())
            .arg(std::numeric_limits<std::int32_t>::max());
    connect(delegate, &KnownPlanetsDelegate::Typed, this, [this, notANumber](bool acceptable) {
        if (!acceptable)
            Notice(notANumber);
        else if (notice == notANumber)
            Notice({});
    });
    // Said while typing only.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, [this, notANumber] {
        if (notice == notANumber)
            Notice({});
    });
    auto* importButton = tessomir::lists::ListButton(
        tessomir::texts::ImportButtonText(), "ImportButton", tessomir::texts::ImportButtonTip());
    connect(importButton, &QPushButton::clicked, this,
            [this] { ChooseTableToImport(this->table, this); });
    // Not selectable: a selectable label lays its text out as a rich-text
    // document, several times over as the window opens.
    summary = new QLabel;
    summary->setObjectName(QStringLiteral("KnownPlanetsSummary"));
    // Plain text, so that a path or a typed value that happens to look like markup is shown as it
    // is.
    summary->setTextFormat(Qt::PlainText);

    auto* tools = new QHBoxLayout;
    tools->addWidget(findLabel);
    tools->addWidget(findEdit, 1);
    tools->addWidget(findButton);
    tools->addSpacing(12);
    tools->addWidget(nearestButton);
    // The widgets made above without a parent become children of this window as the layouts are
    // attached to it, and are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(view, 1);
    layout->addLayout(actions->ButtonRow({removeButton}, {importButton}));
    layout->addWidget(summary);

    connect(findEdit, &QLineEdit::returnPressed, this, &KnownPlanetsWindow::FindNext);
    connect(findButton, &QPushButton::clicked, this, &KnownPlanetsWindow::FindNext);
    connect(nearestButton, &QPushButton::clicked, this, &KnownPlanetsWindow::GoToNearest);

    // The table in use, followed here rather than through the main window.
    connect(&table, &TableInUse::Replaced, this, [this] {
        // Cleared before TableReplaced, which may set a notice of its own that has to stay. The
        // label needs no refresh here, as TableReplaced shows the summary itself.
        notice.clear();
        TableReplaced();
    });
    connect(&table, &TableInUse::FileGone, this, &KnownPlanetsWindow::ShowSummary);
    connect(&table, &TableInUse::HistoryDropped, this, [this] {
        // After what the same reading said of a value being typed.
        const QString dropped =
            tr("The file was read again: the changes made before can no longer be undone.");
        // Added below a notice already there instead of replacing it, so that both messages of one
        // reading can be read.
        Notice(notice.isEmpty() ? dropped : notice + u'\n' + dropped);
    });
    connect(&table, &TableInUse::EditFailed, this,
            [this](const habitability::file::ChangeError& error, const QString& what) {
                ShowSummary();
                tessomir::texts::ShowErrorReport(
                    what, tessomir::texts::HistoryErrorDetails(error, this->table.File()));
            });

    // The width here is a minimum: FitColumns widens the window if the columns need more, and
    // doesn't narrow it.
    resize(560, 480);
    FitColumns();
    ShowSummary();
    // No bracket yet, so nothing is marked and the button to the nearest planet starts disabled.
    ShowSources(std::nullopt);
}

// Without a bracket, or with a negative Nearest, there is no record to go to and the button is
// disabled. GoToNearest tests the same condition on the sources the model keeps.
void KnownPlanetsWindow::ShowSources(
    const std::optional<habitability::evaluation::BracketSources>& sources) {
    model->MarkSources(sources);
    nearestButton->setEnabled(sources && sources->Nearest >= 0);
}

void KnownPlanetsWindow::TableReplaced() {
    // A value being typed outlives the reading only in the record it was
    // typed for, as that record was.
    QString typed;
    // Takes the remembered edit and clears the member in one step, so that what is left in it
    // can't be mistaken for an edit of the new table.
    const std::optional<Editing> was = std::exchange(editing, std::nullopt);
    if (auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(view->currentIndex()));
        editor != nullptr && was)
        typed = editor->text();
    // Sort column and direction are read before the model takes the new table, to be applied again
    // afterwards.
    const Qt::SortOrder direction = view->horizontalHeader()->sortIndicatorOrder();
    const int column = view->horizontalHeader()->sortIndicatorSection();
    model->TableReplaced();
    // Sorted again as the user left it.
    model->sort(column, direction);
    ShowSummary();
    // Null means that no editor was open. An editor the user had emptied gives an empty text that
    // is not null, and so still counts as typing. Past this point the remembered edit is known to
    // exist.
    if (typed.isNull())
        return;
    // The index is checked first, since the new table may be shorter: record 5 of a table that now
    // has 5 records is gone. The whole record is compared, so a change in another column counts
    // too.
    const bool same = was->Record < model->Records() &&
                      table.Table().Records[static_cast<std::size_t>(was->Record)] == was->Before;
    if (!same) {
        Notice(tr("The file changed on disk while you typed: its record is no longer as it was, "
                  "so \"%1\" was not written.")
                   .arg(typed));
        return;
    }
    const QModelIndex index = model->index(model->RowOf(was->Record), was->Column);
    if (model->RowOf(was->Record) >= model->rowCount())
        model->FetchAll();
    view->setCurrentIndex(index);
    view->edit(index);
    if (auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(index)))
        editor->setText(typed);
}

bool KnownPlanetsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+End goes to the table's last record, not to the last row the view
    // has been given so far.
    if (watched == view && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Testing the one modifier lets Ctrl+Shift+End through as well, so a selection extended to
        // the end also reaches the last record.
        if (key->key() == Qt::Key_End && key->modifiers().testFlag(Qt::ControlModifier))
            model->FetchAll();
    }
    // The key isn't consumed: the view goes on to handle it with the fetched rows in place.
    return QWidget::eventFilter(watched, event);
}

void KnownPlanetsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange)
        FitColumns();
}

// Gives the columns room for their titles and widens the window until they fit. It runs again when
// the font or the language changes, as both alter the titles' widths.
void KnownPlanetsWindow::FitColumns() {
    QHeaderView* header = view->horizontalHeader();
    int columns = 0;
    for (int column = 0; column < KnownPlanetsModel::Columns; ++column) {
        const int wide = std::max(header->defaultSectionSize(), header->sectionSizeHint(column));
        // The last column is not resized, but its width still counts towards what the window
        // needs.
        if (column + 1 < KnownPlanetsModel::Columns)
            header->resizeSection(column, wide);
        columns += wide;
    }
    // The list's frame and scroll bar, and the window's margins around it.
    const int frame = 2 * view->frameWidth() +
                      view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    const QMargins margins = layout()->contentsMargins();
    const int needed = columns + frame + margins.left() + margins.right();
    // Widens only: with 640 needed, a window 560 wide grows to 640, while one the user has made
    // 800 wide stays so.
    if (width() < needed)
        resize(needed, height());
}

void KnownPlanetsWindow::FindNext() {
    bool number = false;
    const int value = findEdit->text().toInt(&number);
    if (!number)
        return;
    const QModelIndex current = view->currentIndex();
    // The search is given the current row to go on from, or -1 when no cell is current.
    const int row = model->FindValue(value, current.isValid() ? current.row() : -1);
    if (row < 0) {
        // Written straight to the label and not kept as a notice, so the next ShowSummary, such as
        // the one after a successful find, takes it away.
        summary->setText(tr("No known planet has the value %1.").arg(value));
        return;
    }
    ShowSummary();
    SelectRow(row);
}

void KnownPlanetsWindow::RemoveSelected() {
    std::vector<std::int32_t> records;
    // A row counts here when its cells are selected in full; if there is none, the current cell's
    // record is taken instead.
    for (const QModelIndex& row : view->selectionModel()->selectedRows())
        records.push_back(model->RecordAt(row.row()));
    if (records.empty() && view->currentIndex().isValid())
        records.push_back(model->RecordAt(view->currentIndex().row()));
    if (records.empty())
        return;
    // The last first, so that each index still names its record.
    std::sort(records.begin(), records.end(), std::greater<>());
    std::vector<habitability::file::RecordChange> changes;
    for (const std::int32_t record : records)
        changes.emplace_back(habitability::file::RemoveRecordAt{record});
    const int count = static_cast<int>(records.size());
    const std::int32_t before = model->Records();
    Notice({});
    if (const auto error =
            table.Change(changes, count == 1 ? tr("Remove Known Planet")
                                             : tr("Remove %n Known Planets", nullptr, count))) {
        // The removals can stop partway, and the drop in the record count tells how many were
        // made: 100 records before and 97 now, with 5 chosen, reads "3 of the 5". If the file had
        // changed since it was read, the difference need not come from these removals, so the
        // sentence is left out.
        const std::int32_t removed = before - model->Records();
        QString details = tessomir::texts::ChangeErrorDetails(*error, table.File());
        if (removed > 0 && error->Kind != habitability::file::ChangeFailure::ChangedSinceRead)
            details += tr("\n\n%1 of the %2 planets were removed before; Undo puts them back.")
                           .arg(removed)
                           .arg(count);
        tessomir::texts::ShowErrorReport(count == 1 ? tr("The planet was not removed")
                                                    : tr("The planets were not removed"),
                                         details);
        return;
    }
    // After the descending sort the last entry is the lowest index. With records 5 and 2 removed,
    // record 2 is selected, which is the former record 3.
    SelectRecordLater(records.back());
}

// The remembered copy is updated before the change is made, because a table replaced as a result
// is compared against it in TableReplaced; the window's own change would otherwise look like one
// made on disk.
void KnownPlanetsWindow::ChangeRecord(std::int32_t record,
                                      const habitability::table::ReferenceRecord& changed) {
    // A cell of the same record being edited already (Tab moved on) counts
    // from the record as this change leaves it.
    if (editing && editing->Record == record)
        editing->Before = changed;
    Notice({});
    if (const auto error = table.Change(habitability::file::ReplaceRecordAt{record, changed},
                                        tr("Change Known Planet"))) {
        tessomir::texts::ShowErrorReport(tr("The planet was not changed"),
                                         tessomir::texts::ChangeErrorDetails(*error, table.File()));
        return;
    }
    // Not while Tab has opened the next cell's editor.
    if (view->indexWidget(view->currentIndex()) == nullptr)
        SelectRecordLater(record);
}

void KnownPlanetsWindow::RefuseTyped(const QString& typed) {
    Notice({});
    // Spaces alone count as an empty cell. A long text is cut to its first 64 characters to keep
    // the message readable.
    const QString why = typed.trimmed().isEmpty()
                            ? tr("An empty cell holds no number.")
                            : tr("\"%1\" is not a number a table holds.").arg(typed.left(64));
    tessomir::texts::ShowErrorReport(
        tr("The planet was not changed"),
        tr("%1 Type a whole number from %2 to %3, in decimal (-7) or in hexadecimal after $ or "
           "0x ($1F, 0x1F), as the table's file holds them.\n\nThe file is as it was.")
            .arg(why)
            .arg(std::numeric_limits<std::int32_t>::min())
            .arg(std::numeric_limits<std::int32_t>::max()));
}

void KnownPlanetsWindow::SelectRecordLater(std::int32_t record) {
    // Limited to the last record: if record 9 of 10 was removed, 9 are left and record 8 is
    // selected. A negative row selects nothing.
    const int row = model->RowOf(std::min(record, model->Records() - 1));
    if (row >= 0)
        SelectRow(row);
}

void KnownPlanetsWindow::GoToNearest() {
    const auto& sources = model->Sources();
    if (sources && sources->Nearest >= 0)
        SelectRow(model->RowOf(sources->Nearest));
}

void KnownPlanetsWindow::SelectRow(int row) {
    // Rows are handed to the view in portions, and an index can be made only for a row it already
    // has, so the rest are fetched before the index is made.
    if (row >= model->rowCount())
        model->FetchAll();
    const QModelIndex index = model->index(row, KnownPlanetsModel::ValueColumn);
    view->setCurrentIndex(index);
    view->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

// Holds one message at a time, shown under the summary until another replaces it; an empty text
// clears it.
void KnownPlanetsWindow::Notice(const QString& text) {
    notice = text;
    ShowSummary();
}

void KnownPlanetsWindow::ShowSummary() {
    // The label is rebuilt in full each time from the model, the table and the notice, so callers
    // need only change the state and call this.
    const int count = model->Records();
    // One record has a string of its own, so that the singular is right even where no translation
    // supplies plural forms.
    QString text = (count == 1 ? tr("1 record") : tr("%n records", nullptr, count)) +
                   QStringLiteral(" \u2014 ") + tessomir::texts::ShownPath(table.File());
    // The records stay as last read; the file they came from is gone.
    if (!table.FileExists())
        text += tr(" (no file there now)");
    if (!notice.isEmpty())
        text += u'\n' + notice;
    summary->setText(text);
}

} // namespace tessomir::table
