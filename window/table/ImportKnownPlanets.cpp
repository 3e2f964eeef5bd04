// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "table/ImportKnownPlanets.h"

#include "lists/ListActions.h"
#include "tableinuse/TableInUse.h"
#include "texts/ErrorBox.h"
#include "texts/ErrorTexts.h"
#include "texts/ImportTexts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>
#include <unordered_set>

namespace tessomir::table {

using tableinuse::TableInUse;

using texts::ImportChangeName;
using texts::ImportErrorDetails;
using texts::ImportFailedText;
using texts::ImportLoadErrorDetails;
using texts::ImportSummary;
using texts::ImportTitle;
using texts::LoadErrorMessage;

namespace {

// The records of the table in use; none when its start-up load failed, which
// leaves what it read before the failure, or nothing, in its place.
std::span<const habitability::table::ReferenceRecord> KnownRecords(const TableInUse& table) {
    if (table.StartupFailure())
        return {};
    const habitability::table::ReferenceTable& known = table.Table();
    // A file without records reads as one default record, which is in no
    // line of it: the same record imported is new to the file.
    if (known.LastIndex == 0) {
        const std::int32_t first = 0;
        if (const auto lines = table.RecordLines({&first, 1}); lines && lines->front() == 0)
            return {};
    }
    return {known.Records.data(), static_cast<std::size_t>(known.LastIndex) + 1};
}

// Adds the records to add, unless there are none, and says what was done.
void Finish(TableInUse& table, const habitability::file::ImportPlan& plan,
            const std::vector<bool>& keep, QWidget* parent) {
    const std::vector<habitability::table::ReferenceRecord> added =
        habitability::file::RecordsToAdd(plan, keep);
    if (!added.empty()) {
        const std::int64_t held = KnownRecords(table).size();
        if (const auto error =
                table.Change(habitability::file::AddRecords{added}, ImportChangeName())) {
            tessomir::texts::ShowErrorReport(
                ImportFailedText(),
                ImportErrorDetails(*error, table.File(), held, std::int64_t(added.size())));
            return;
        }
    }
    // Each imported record once: a planet with another value that was kept
    // is among those added.
    const auto kept = std::int64_t(added.size() - plan.New.size());
    auto* box = new QMessageBox(QMessageBox::Information, ImportTitle(),
                                ImportSummary(std::int64_t(added.size()), plan.AlreadyKnown,
                                              std::int64_t(plan.Conflicts.size()) - kept),
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("ImportSummaryBox1"));
    box->setFont(parent->font());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->open();
}

} // namespace

void ChooseTableToImport(TableInUse& table, QWidget* parent) {
    auto* dialog = new QFileDialog(parent, ImportTitle(), QFileInfo(table.File()).absolutePath());
    dialog->setObjectName(QStringLiteral("ImportDialog1"));
    // The face of the window it is opened over, as that window's dialogs have.
    dialog->setFont(parent->font());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // The same words as the window's own Open dialog, with its translations.
    dialog->setNameFilters(
        {QCoreApplication::translate("tessomir::TForm1", "Reference tables (*.dta)"),
         QCoreApplication::translate("tessomir::TForm1", "All files (*)")});
    // Queued: the dialog is closed before the next one or a box shows.
    QObject::connect(
        dialog, &QFileDialog::fileSelected, parent,
        [&table, parent](const QString& file) {
            ImportKnownPlanets(table, QFileInfo(file).filesystemFilePath(), parent);
        },
        Qt::QueuedConnection);
    dialog->open();
}

void ImportKnownPlanets(TableInUse& table, const std::filesystem::path& file, QWidget* parent) {
    auto imported = std::make_shared<std::vector<habitability::table::ReferenceRecord>>();
    if (const auto error = habitability::file::LoadImportedRecords(file, *imported)) {
        tessomir::texts::ShowErrorReport(LoadErrorMessage(*error),
                                         ImportLoadErrorDetails(*error, file, table.File()));
        return;
    }
    const habitability::file::ImportPlan plan =
        habitability::file::PlanImport(KnownRecords(table), *imported);
    if (plan.Conflicts.empty()) {
        Finish(table, plan, {}, parent);
        return;
    }
    auto* dialog = new ImportConflictsDialog(plan.Conflicts, parent);
    dialog->setFont(parent->font());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, parent, [&table, parent, dialog, imported, plan] {
        std::unordered_set<std::int32_t> kept;
        const std::vector<bool> keep = dialog->Kept();
        for (std::size_t i = 0; i < keep.size(); ++i)
            if (keep[i])
                kept.insert(plan.Conflicts[i].Imported.Index);
        // After the dialog has closed. The table may have been read again
        // while the user chose: sorted anew, what it knows by then is passed
        // over, and only the planets checked are kept.
        QTimer::singleShot(0, parent, [&table, parent, imported, kept = std::move(kept)] {
            const habitability::file::ImportPlan now =
                habitability::file::PlanImport(KnownRecords(table), *imported);
            std::vector<bool> keepNow;
            for (const habitability::file::ImportConflict& conflict : now.Conflicts)
                keepNow.push_back(kept.contains(conflict.Imported.Index));
            Finish(table, now, keepNow, parent);
        });
    });
    dialog->open();
}

ImportConflictsDialog::ImportConflictsDialog(
    std::span<const habitability::file::ImportConflict> conflicts, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ImportConflictsDialog1"));
    setWindowTitle(tessomir::texts::ImportTitle());

    auto* question = new QLabel(tessomir::texts::ImportConflictsQuestion());
    question->setWordWrap(true);
    question->setTextFormat(Qt::PlainText);

    list = new QTableWidget(static_cast<int>(conflicts.size()), 4);
    list->setObjectName(QStringLiteral("ImportConflictsList"));
    list->setHorizontalHeaderLabels(tessomir::texts::ImportConflictsHeaders());
    list->setAccessibleName(tessomir::texts::ImportConflictsListName());
    list->verticalHeader()->hide();
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab goes on to the buttons, not through every cell of the list.
    list->setTabKeyNavigation(false);
    list->horizontalHeader()->setStretchLastSection(true);
    const auto cell = [](const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        return item;
    };
    for (int row = 0; row < list->rowCount(); ++row) {
        const habitability::file::ImportConflict& conflict = conflicts[std::size_t(row)];
        const habitability::table::ReferenceRecord& record = conflict.Imported.Record;
        const QString deviations =
            QStringLiteral("%1 %2 %3").arg(record.Dev1).arg(record.Dev2).arg(record.Dev3);
        auto* add = new QTableWidgetItem;
        add->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        add->setCheckState(Qt::Unchecked);
        // A box with no text of its own says what it adds.
        add->setData(Qt::AccessibleTextRole,
                     tessomir::texts::ImportCheckBoxName(deviations, record.Value));
        list->setItem(row, 0, add);
        list->setItem(row, 1, cell(deviations));
        list->setItem(row, 2,
                      cell(conflict.KnownFromImport
                               ? tessomir::texts::ValueFromImport(conflict.KnownValue)
                               : QString::number(conflict.KnownValue)));
        list->setItem(row, 3, cell(QString::number(record.Value)));
    }
    list->resizeColumnsToContents();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    for (const bool all : {true, false}) {
        QPushButton* check = buttons->addButton(all ? tessomir::texts::ImportCheckAll()
                                                    : tessomir::texts::ImportCheckNone(),
                                                QDialogButtonBox::ActionRole);
        check->setObjectName(all ? QStringLiteral("CheckAllButton")
                                 : QStringLiteral("CheckNoneButton"));
        check->setAutoDefault(false);
        connect(check, &QPushButton::clicked, this, [this, all] {
            for (int row = 0; row < list->rowCount(); ++row)
                list->item(row, 0)->setCheckState(all ? Qt::Checked : Qt::Unchecked);
        });
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Closed by the platform's close keys too, as the list windows are.
    auto* close = new QAction(this);
    close->setShortcuts(tessomir::lists::CloseKeys());
    addAction(close);
    connect(close, &QAction::triggered, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(list, 1);
    layout->addWidget(buttons);
    resize(480, 360);
}

std::vector<bool> ImportConflictsDialog::Kept() const {
    std::vector<bool> kept;
    for (int row = 0; row < list->rowCount(); ++row)
        kept.push_back(list->item(row, 0)->checkState() == Qt::Checked);
    return kept;
}

} // namespace tessomir::table
