// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "KnownPlanetsWindow.h"

#include "KnownPlanetsModel.h"
#include "ShownText.h"
#include "TableInUse.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <limits>

KnownPlanetsWindow::KnownPlanetsWindow(const TableInUse& table, QWidget* parent)
    : QWidget(parent, Qt::Window), table(table) {
    setObjectName(QStringLiteral("KnownPlanets1"));
    setWindowTitle(tr("Known Planets"));

    model = new KnownPlanetsModel(table, this);
    view = new QTableView;
    view->setObjectName(QStringLiteral("KnownPlanetsView"));
    // Set before the rows come, so that no section is measured or resized
    // for each of them.
    view->horizontalHeader()->setDefaultSectionSize(
        view->fontMetrics().horizontalAdvance(QStringLiteral("Deviation 00")));
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setSortIndicator(KnownPlanetsModel::LineColumn, Qt::AscendingOrder);
    view->setSortingEnabled(true);

    findEdit = new QLineEdit;
    findEdit->setObjectName(QStringLiteral("FindValueEdit"));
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
    summary = new QLabel;
    summary->setObjectName(QStringLiteral("KnownPlanetsSummary"));
    summary->setTextFormat(Qt::PlainText);
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* tools = new QHBoxLayout;
    tools->addWidget(findLabel);
    tools->addWidget(findEdit, 1);
    tools->addWidget(findButton);
    tools->addSpacing(12);
    tools->addWidget(nearestButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(view, 1);
    layout->addWidget(summary);

    connect(findEdit, &QLineEdit::returnPressed, this, &KnownPlanetsWindow::FindNext);
    connect(findButton, &QPushButton::clicked, this, &KnownPlanetsWindow::FindNext);
    connect(nearestButton, &QPushButton::clicked, this, &KnownPlanetsWindow::GoToNearest);

    resize(560, 480);
    ShowSummary();
    ShowSources(std::nullopt);
}

void KnownPlanetsWindow::ShowSources(const std::optional<habitability::BracketSources>& sources) {
    model->MarkSources(sources);
    nearestButton->setEnabled(sources && sources->Nearest >= 0);
}

void KnownPlanetsWindow::TableReplaced() {
    const Qt::SortOrder direction = view->horizontalHeader()->sortIndicatorOrder();
    const int column = view->horizontalHeader()->sortIndicatorSection();
    model->TableReplaced();
    // Sorted again as the user left it.
    model->sort(column, direction);
    ShowSummary();
}

void KnownPlanetsWindow::FindNext() {
    bool number = false;
    const int value = findEdit->text().toInt(&number);
    if (!number)
        return;
    const QModelIndex current = view->currentIndex();
    const int row = model->FindValue(value, current.isValid() ? current.row() : -1);
    if (row < 0) {
        summary->setText(tr("No known planet has the value %1.").arg(value));
        return;
    }
    ShowSummary();
    SelectRow(row);
}

void KnownPlanetsWindow::GoToNearest() {
    const auto& sources = model->Sources();
    if (sources && sources->Nearest >= 0)
        SelectRow(model->RowOf(sources->Nearest));
}

void KnownPlanetsWindow::SelectRow(int row) {
    const QModelIndex index = model->index(row, KnownPlanetsModel::ValueColumn);
    view->setCurrentIndex(index);
    view->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void KnownPlanetsWindow::ShowSummary() {
    const int count = model->rowCount();
    summary->setText((count == 1 ? tr("1 record") : tr("%1 records").arg(count)) +
                     QStringLiteral(" \u2014 ") + tessomir::ShownPath(table.File()));
}
