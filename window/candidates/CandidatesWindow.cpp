// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "candidates/CandidatesWindow.h"

#include "candidates/CandidatesModel.h"
#include "habitability/file/FileChange.h"
#include "lists/ListActions.h"
#include "texts/ErrorBox.h"
#include "texts/ErrorTexts.h"
#include "texts/ShownText.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

namespace tessomir::candidates {

namespace {

// Writes bytes as the whole of the file at path, as a table's change is
// written: the same file for everyone, the old one or the new one if cut
// off, nothing when it may not be written.
std::optional<habitability::table::LoadError> WriteWhole(const std::filesystem::path& path,
                                                         const QByteArray& bytes) {
    // An empty result means the bytes were written and committed; otherwise the error says which
    // step failed, and the caller shows it.
    habitability::file::FileChange change;
    // A file that is already there is opened for the change, and only FileNotFound leads on to
    // Create. Any other failure goes back before a byte is written, so that a file that cannot be
    // opened is not taken for a missing one.
    if (auto error = change.Open(path)) {
        if (error->Kind != habitability::table::LoadFailure::FileNotFound)
            return error;
        change.Create(path);
    }
    if (auto error =
            change.Write(std::string_view(bytes.constData(), std::size_t(bytes.size())), 0))
        return error;
    return change.Commit();
}

// A name typed in place: at most NameLimit characters, and the keys that
// finish it (Enter) or would start it (F2) end here, where the delegate has
// seen them; the list takes neither as its own.
class NameEditor : public QLineEdit {
public:
    // An editor made here does not come from the default item editor factory, so the frame is set
    // by the same style hint that Qt's own cell editors follow.
    explicit NameEditor(QWidget* parent) : QLineEdit(parent) {
        setMaxLength(NameLimit);
        setFrame(style()->styleHint(QStyle::SH_ItemView_DrawDelegateFrame, nullptr, this));
    }

protected:
    // A key event left ignored goes on to the parent widgets, and so to the view, whose event
    // filter would take Enter for Put on Sliders and F2 for a new rename. The base class runs
    // first because it may leave the event ignored; accept() then has the last word.
    void keyPressEvent(QKeyEvent* event) override {
        QLineEdit::keyPressEvent(event);
        const int key = event->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2)
            event->accept();
    }
};

// Only the making of the editor differs from the base class. QStyledItemDelegate still fills the
// line edit from the model and hands the typed text to setData, through the sorting proxy.
class NameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        return new NameEditor(parent);
    }
};

} // namespace

CandidatesWindow::CandidatesWindow(CandidatesModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window), model(model) {
    setObjectName(QStringLiteral("Candidates1"));
    setWindowTitle(tr("Candidates"));

    // The view's rows are those of this proxy, not of the model: an index from the view goes
    // through mapToSource before it picks a candidate, and a model row through mapFromSource
    // before the view gets it. As dynamic sorting moves rows when their data changes, a shown row
    // number holds only until the next change.
    sorted = new QSortFilterProxyModel(this);
    sorted->setSourceModel(&model);
    sorted->setSortRole(CandidatesModel::SortRole);
    // This matters for cells whose sort value is text, such as names; numbers are still compared
    // as numbers.
    sorted->setSortLocaleAware(true);
    sorted->setDynamicSortFilter(true);

    view = new QTableView;
    view->setObjectName(QStringLiteral("CandidatesView"));
    view->setAccessibleName(tr("Candidates"));
    // setModel gives the view its selection model, so the connections to selectionModel() further
    // down must come after it.
    view->setModel(sorted);
    // The best estimate on top.
    actions = new tessomir::lists::ListActions(*this, *view, model.History(),
                                               CandidatesModel::EstimateColumn, Qt::DescendingOrder,
                                               QStringLiteral("Candidates"));
    view->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    view->setWordWrap(false);
    // A view does not own its delegates; the view as parent is what deletes this one.
    view->setItemDelegateForColumn(CandidatesModel::NameColumn, new NameDelegate(view));
    view->installEventFilter(this);
    connect(view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // A double-click on the name renames it.
        if (index.column() != CandidatesModel::NameColumn)
            emit PutOnSliders(this->model.At(sorted->mapToSource(index).row()).Planet);
    });

    auto* slidersButton =
        tessomir::lists::ListButton(tr("&Put on Sliders"), "PutOnSlidersButton",
                                    tr("Put the sliders to the selected candidate (Enter)"));
    connect(slidersButton, &QPushButton::clicked, this, &CandidatesWindow::PutCurrentOnSliders);
    auto* renameButton = tessomir::lists::ListButton(tr("Re&name"), "RenameButton",
                                                     tr("Rename the selected candidate (F2)"));
    connect(renameButton, &QPushButton::clicked, this, &CandidatesWindow::RenameCurrent);
    auto* removeButton = tessomir::lists::ListButton(tr("&Remove"), "RemoveCandidateButton",
                                                     tr("Remove the selected candidates (Delete)"));
    connect(removeButton, &QPushButton::clicked, this, &CandidatesWindow::RemoveSelected);
    actions->OnListKey(QKeySequence::Delete, [this] { RemoveSelected(); });

    auto* copyButton = tessomir::lists::ListButton(
        tr("&Copy"), "CopyCandidatesButton",
        tr("Copy the selected rows as columns for a spreadsheet (Ctrl+C)"));
    connect(copyButton, &QPushButton::clicked, this, &CandidatesWindow::CopySelected);
    actions->OnListKey(QKeySequence::Copy, [this] { CopySelected(); });
    auto* exportButton = tessomir::lists::ListButton(tr("&Export CSV…"), "ExportCsvButton",
                                                     tr("Save every candidate as a CSV file"));
    connect(exportButton, &QPushButton::clicked, this, &CandidatesWindow::ExportCsv);

    auto* count = new QLabel;
    count->setObjectName(QStringLiteral("CandidatesSummary"));
    count->setTextFormat(Qt::PlainText);
    count->setWordWrap(true);

    // What another window's change left undone of this one's, until the next.
    auto* refused = new QLabel;
    refused->setObjectName(QStringLiteral("CandidatesRefused"));
    // The text can name candidates, and those names are typed by the user. Plain text keeps a name
    // such as "<b>x</b>" from being read as markup.
    refused->setTextFormat(Qt::PlainText);
    refused->setWordWrap(true);
    refused->hide();
    connect(&model, &CandidatesModel::ChangeMerged, refused, [refused](const QString& text) {
        refused->setText(text);
        refused->setVisible(!text.isEmpty());
        if (!text.isEmpty() && QAccessible::isActive()) {
            // The label does not get the focus when it appears, so assistive tools are told of the
            // new text. The event goes out after setVisible, when the label is already shown.
            QAccessibleEvent told(refused, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&told);
        }
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view, 1);
    layout->addLayout(actions->ButtonRow({slidersButton, renameButton, removeButton},
                                         {copyButton, exportButton}));
    layout->addWidget(count);
    layout->addWidget(refused);

    // What acts on the selection waits for one.
    const auto enable = [this, slidersButton, renameButton, removeButton, copyButton] {
        // SelectedRows falls back on the current row, so the buttons are also enabled with no
        // selection but a current cell. That is why a change of the current index is followed as
        // well as one of the selection.
        const bool any = !SelectedRows().empty();
        for (QPushButton* button : {slidersButton, renameButton, removeButton, copyButton})
            button->setEnabled(any);
    };
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, enable);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, enable);
    connect(sorted, &QAbstractItemModel::rowsRemoved, this, enable);
    // A reset clears the selection without selectionChanged being emitted, so the buttons would
    // stay enabled without this.
    connect(sorted, &QAbstractItemModel::modelReset, this, enable);
    enable();

    // The proxy was connected to the model first, in setSourceModel, and slots run in the order
    // connected. The view therefore has the new row by the time these run and the columns are
    // measured.
    connect(&model, &QAbstractItemModel::rowsInserted, this, &CandidatesWindow::ShowCount);
    // Wide enough for the names and numbers kept.
    connect(&model, &QAbstractItemModel::rowsInserted, this, &CandidatesWindow::FitColumns);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &CandidatesWindow::ShowCount);
    connect(&model, &QAbstractItemModel::modelReset, this, &CandidatesWindow::ShowCount);
    // ShowCount looks the summary label up among this window's children, so it may run only once
    // the layout has taken the label in.
    ShowCount();
    FitColumns();
    resize(720, 300);
}

// A row outside the list gives an invalid index, and nothing is selected or scrolled.
void CandidatesWindow::SelectCandidate(int row) {
    const QModelIndex index = sorted->mapFromSource(model.index(row, CandidatesModel::NameColumn));
    if (!index.isValid())
        return;
    view->setCurrentIndex(index);
    view->scrollTo(index);
}

// Every column is measured anew, so widths set by hand last until the next candidate is inserted.
// The name column alone has a limit of 20 average characters: at 7 pixels each, a name needing 300
// pixels gets 140.
void CandidatesWindow::FitColumns() {
    view->resizeColumnsToContents();
    // A long name is shown cut, whole in its tooltip, rather than pushing the
    // numbers out of sight.
    const int widest = view->fontMetrics().averageCharWidth() * 20;
    QHeaderView* header = view->horizontalHeader();
    if (header->sectionSize(CandidatesModel::NameColumn) > widest)
        header->resizeSection(CandidatesModel::NameColumn, widest);
}

// The filter sees keys sent to the view before the view does. Returning true ends them here, so
// the view does not also act on Enter or open its own editor on F2; other keys go on as usual.
bool CandidatesWindow::eventFilter(QObject* watched, QEvent* event) {
    // Enter puts the sliders to the candidate; while a name is typed, the
    // editor has the keys.
    if (watched == view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            PutCurrentOnSliders();
            return true;
        }
        // The name, from whichever cell of the row is current.
        if (key == Qt::Key_F2) {
            RenameCurrent();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

std::vector<int> CandidatesWindow::SelectedRows() const {
    std::vector<std::pair<int, int>> shown; // row shown, row of the model
    for (const QModelIndex& index : view->selectionModel()->selectedRows())
        shown.emplace_back(index.row(), sorted->mapToSource(index).row());
    // Nothing selected: the current row.
    if (shown.empty() && view->currentIndex().isValid())
        shown.emplace_back(view->currentIndex().row(),
                           sorted->mapToSource(view->currentIndex()).row());
    // selectedRows() does not promise the order shown, so the pairs are sorted by their shown row.
    // With shown row 1 (model row 0) selected before shown row 0 (model row 3), the pairs (1, 0)
    // and (0, 3) become (0, 3) and (1, 0), and the result is 3, 0.
    std::sort(shown.begin(), shown.end());
    std::vector<int> rows;
    for (const auto& [at, row] : shown)
        rows.push_back(row);
    return rows;
}

// The index belongs to the proxy and is invalid when there is neither a current cell nor a
// selected row, so callers check it before use.
QModelIndex CandidatesWindow::CurrentIndex() const {
    if (view->currentIndex().isValid())
        return view->currentIndex();
    const QModelIndexList selected = view->selectionModel()->selectedRows();
    return selected.isEmpty() ? QModelIndex() : selected.front();
}

void CandidatesWindow::PutCurrentOnSliders() {
    // An invalid index stays invalid through mapToSource, so one check covers both. It is needed
    // because At does not check its row.
    const QModelIndex current = sorted->mapToSource(CurrentIndex());
    if (current.isValid())
        emit PutOnSliders(model.At(current.row()).Planet);
}

// The view edits its own proxy index, so nothing is mapped here. The move to the name column
// brings in NameDelegate's editor, whichever cell was current.
void CandidatesWindow::RenameCurrent() {
    const QModelIndex current = CurrentIndex();
    if (current.isValid())
        view->edit(current.siblingAtColumn(CandidatesModel::NameColumn));
}

// The rows go to the model in one call: removed one by one, each removal could shift the numbers
// of those still to come.
void CandidatesWindow::RemoveSelected() {
    model.Remove(SelectedRows());
}

void CandidatesWindow::CopySelected() {
    const std::vector<int> rows = SelectedRows();
    // With no rows, the clipboard keeps what it held.
    if (rows.empty())
        return;
    QGuiApplication::clipboard()->setText(
        TabSeparated(model.Cells(rows, SheetFormatOf(QLocale()).DecimalMark)));
}

void CandidatesWindow::ExportCsv() {
    auto* dialog = new QFileDialog(this, tr("Export Candidates"), QDir::homePath());
    dialog->setObjectName(QStringLiteral("ExportDialog1"));
    dialog->setFont(font());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets this one: "list" is saved as "list.csv".
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    dialog->setNameFilters({tr("CSV files (*.csv)"), tr("All files (*)")});
    dialog->selectFile(tr("candidates.csv"));
    // Queued: the dialog is closed before a failure shows its box.
    connect(
        dialog, &QFileDialog::fileSelected, this,
        [this](const QString& file) {
            // The whole list is exported in the order shown, not that of the model. No filter is
            // set on the proxy, so it has as many rows as the model, and each shown row maps to
            // one of the model's.
            std::vector<int> every(std::size_t(model.rowCount()));
            for (int row = 0; row < model.rowCount(); ++row)
                every[std::size_t(row)] = sorted->mapToSource(sorted->index(row, 0)).row();
            const std::filesystem::path path = QFileInfo(file).filesystemAbsoluteFilePath();
            // Decimal mark and separator come from one format so that they fit together: where 1.4
            // is written "1,4", the fields are parted by semicolons.
            const SheetFormat format = SheetFormatOf(QLocale());
            if (const auto error = WriteWhole(
                    path, CommaSeparated(model.Cells(every, format.DecimalMark), format.Separator)))
                tessomir::texts::ShowErrorReport(tr("The candidates were not exported"),
                                                 tessomir::texts::LoadErrorMessage(*error) +
                                                     QStringLiteral("\n") +
                                                     tessomir::texts::ShownPath(path));
        },
        Qt::QueuedConnection);
    // open() returns at once, so the candidates are read when a file has been chosen, not when the
    // dialog appears.
    dialog->open();
}

// One candidate has its own text because "%n candidates" without a loaded translation would read
// "1 candidates".
void CandidatesWindow::ShowCount() {
    const int count = model.rowCount();
    auto* summary = findChild<QLabel*>(QStringLiteral("CandidatesSummary"));
    summary->setText(count == 0   ? tr("No candidates yet: keep the planet shown with Keep as "
                                         "Candidate (Ctrl+T) in the main window's menu.")
                     : count == 1 ? tr("1 candidate")
                                  : tr("%n candidates", nullptr, count));
}

// The function returns while the dialog is still open, so the connection holds its own copies of
// planet, the readouts and kept. The model is held by reference, but as the connection's context
// object it ends the connection when destroyed. parent must not be null, since its font is read,
// and kept must hold a function.
void AskToKeep(CandidatesModel& model, habitability::evaluation::PlanetPosition planet,
               QWidget* parent, const std::function<void(int row)>& kept) {
    auto* dialog = new QInputDialog(parent);
    dialog->setObjectName(QStringLiteral("KeepDialog1"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFont(parent->font());
    dialog->setWindowTitle(CandidatesWindow::tr("Keep as Candidate"));
    dialog->setLabelText(CandidatesWindow::tr("Name of this candidate:"));
    const QString readouts = CandidateName(planet);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setTextValue(readouts);
    // QInputDialog has no setting for the longest text, so its line edit is looked up; it is there
    // once the input mode has been set.
    if (auto* field = dialog->findChild<QLineEdit*>())
        field->setMaxLength(NameLimit);
    // The signal comes only when the dialog is accepted, so cancelling keeps nothing.
    QObject::connect(dialog, &QInputDialog::textValueSelected, &model,
                     [&model, planet, readouts, kept](const QString& typed) {
                         // A name of spaces alone trims to nothing, and the candidate then goes by
                         // its readouts, such as "1.40g -20C 70mr".
                         const QString name = typed.trimmed();
                         model.Keep({name.isEmpty() ? readouts : name, planet});
                         kept(model.rowCount() - 1);
                     });
    dialog->open();
}

} // namespace tessomir::candidates
