// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "table/AddPlanetDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <limits>
#include <optional>

namespace tessomir::table {

namespace {

// A whole number a record can hold, typed with digits and an optional minus.
std::optional<std::int32_t> WholeNumber(const QString& text) {
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    // The parse is in 64 bits, so that ten digits can be read and then refused: 9999999999 parses
    // but is above 2147483647. Empty text and a lone "-" already fail the parse.
    if (!ok || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

QLabel* Selectable(const QString& text, const char* name) {
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    // A path or readout with characters such as "<" or "&" shows as it is, not as markup.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

AddPlanetDialog::AddPlanetDialog(const QStringList& readouts,
                                 const std::array<std::int32_t, 3>& deviations,
                                 const QString& tableFile, bool createsFile, QWidget* parent)
    : QDialog(parent), deviations(deviations) {
    setObjectName(QStringLiteral("AddPlanetDialog1"));
    setWindowTitle(tr("Add Known Planet"));

    auto* form = new QFormLayout;
    form->addRow(tr("Planet:"), Selectable(readouts.join(QStringLiteral("  ")), "PlanetReadouts"));
    form->addRow(tr("Deviations:"),
                 Selectable(tr("%1  %2  %3  (percent of the half-range, smallest "
                               "first)")
                                .arg(deviations[0])
                                .arg(deviations[1])
                                .arg(deviations[2]),
                            "PlanetDeviations"));
    valueEdit = new QLineEdit;
    valueEdit->setObjectName(QStringLiteral("KnownValue"));
    // Limits only what can be typed. Empty text, a lone "-" and ten digits beyond 32 bits all pass
    // it, so WholeNumber still decides whether OK is enabled.
    valueEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("-?[0-9]{0,10}")), valueEdit));
    valueEdit->setPlaceholderText(tr("a whole number, in percent"));
    form->addRow(tr("Known &value:"), valueEdit);

    // Only the wording depends on createsFile; the dialog itself neither creates nor writes the
    // file.
    const QString where =
        createsFile ? tr("There is no table file yet. OK creates it, with this planet "
                         "as its only record:\n%1")
                          .arg(tableFile)
                    : tr("OK adds this planet at the end of the table file:\n%1").arg(tableFile);
    auto* whereLabel = Selectable(where, "TableFileNote");
    whereLabel->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    okButton = buttons->button(QDialogButtonBox::Ok);
    // The field starts empty, and textChanged is not emitted until its text changes, so the first
    // state is set by hand.
    okButton->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(valueEdit, &QLineEdit::textChanged, this, &AddPlanetDialog::ValueEdited);

    // Installed on the dialog, this layout makes it the parent of the widgets created above
    // without one, which are then deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(whereLabel);
    layout->addWidget(buttons);
    valueEdit->setFocus();
}

// Reads the field anew at each call, so the dialog must still exist. Text that is no whole number
// in range gives the value 0, which can't be told from a typed 0; OK is enabled only while the
// text does read as one.
habitability::table::ReferenceRecord AddPlanetDialog::Record() const {
    return {WholeNumber(valueEdit->text()).value_or(0), deviations[0], deviations[1],
            deviations[2]};
}

// Runs at every change and can disable OK again, as when "-5" is cut back to "-".
void AddPlanetDialog::ValueEdited() {
    okButton->setEnabled(WholeNumber(valueEdit->text()).has_value());
}

} // namespace tessomir::table
