// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The error texts the window shows: the table of I/O errors, then the failures
// that it leaves to the system, each with the number Linux gives the same
// situation.
#include "habitability/table/LoadError.h"

#include <gtest/gtest.h>
#include <string>

namespace habitability::table {

namespace {

TEST(LoadError, CodesAndMessagesAsTheUserSeesThem) {
    struct Row {
        int Code;
        std::string Message;
        LoadError Error;
    };
    const Row rows[] = {
        {2, "File not found", LoadError(LoadFailure::FileNotFound, 2)},
        {3, "Invalid filename", LoadError(LoadFailure::InvalidFilename)},
        {3, "Invalid filename", LoadError(LoadFailure::NotAFolderOnTheWay, 20)},
        {3, "Invalid filename", LoadError(LoadFailure::NameTooLong, 36)},
        // Windows tells a missing folder on the way from a missing file.
        {3, "Invalid filename", LoadError(LoadFailure::FolderNotFound, 3)},
        {4, "Too many open files", LoadError(LoadFailure::TooManyOpenFiles, 24)},
        {5, "File access denied", LoadError(LoadFailure::AccessDenied, 13)},
        {106, "Invalid numeric input", LoadError(LoadFailure::InvalidNumericInput)},
        // Any other code n: "I/O error n".
        {28, "I/O error 28", LoadError(LoadFailure::SystemError, 28)},
        // Held open for writing by another program: the sharing violation.
        {32, "I/O error 32", LoadError(LoadFailure::InUse)},
        {21, "I/O error 21", LoadError(LoadFailure::IsAFolder)},
        {22, "I/O error 22", LoadError(LoadFailure::NotARegularFile)},
        // Linux's EIO is 5 as well, but access was not denied.
        {5, "I/O error 5", LoadError(LoadFailure::SystemError, 5)},
        {1000,
         "The file holds more records than the table can take (100001); the rest were ignored",
         LoadError(LoadFailure::TooManyRecords)},
        {1001, "The file grew while it was read; what was added was not loaded",
         LoadError(LoadFailure::GrewWhileRead)},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.Error.Code(), row.Code) << row.Message;
        EXPECT_EQ(row.Error.Message(), row.Message) << row.Code;
    }
}

} // namespace
} // namespace habitability::table
