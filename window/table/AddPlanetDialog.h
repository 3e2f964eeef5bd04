// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/table/ReferenceTable.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <cstdint>

class QLineEdit;
class QPushButton;

namespace tessomir::table {

// Asks for the known value of the planet the window shows: its slider
// readouts and the three deviations its record will hold, and the table file
// the record goes to (or that will be created for it).
class AddPlanetDialog : public QDialog {
    Q_OBJECT
public:
    AddPlanetDialog(const QStringList& readouts, const std::array<std::int32_t, 3>& deviations,
                    const QString& tableFile, bool createsFile, QWidget* parent = nullptr);

    // The record to add, once the value reads as a whole number.
    habitability::table::ReferenceRecord Record() const;

private:
    void ValueEdited();

    std::array<std::int32_t, 3> deviations;
    QLineEdit* valueEdit = nullptr;
    QPushButton* okButton = nullptr;
};

} // namespace tessomir::table
