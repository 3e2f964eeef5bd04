// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/table/LoadError.h"

#include "habitability/table/ReferenceTable.h"

namespace habitability::table {

int LoadError::Code() const {
    switch (Kind) {
    case LoadFailure::FileNotFound:
        return 2;
    case LoadFailure::InvalidFilename:
    case LoadFailure::NameTooLong:
    case LoadFailure::NotAFolderOnTheWay:
    case LoadFailure::FolderNotFound:
        return 3;
    case LoadFailure::TooManyOpenFiles:
        return 4;
    case LoadFailure::AccessDenied:
    case LoadFailure::ReadOnly:
        return 5;
    case LoadFailure::InvalidNumericInput:
        return 106;
    // Refusals of our own keep the numbers that Linux gives the same
    // situations (EISDIR, EINVAL), as they always showed.
    case LoadFailure::IsAFolder:
        return 21;
    case LoadFailure::NotARegularFile:
        return 22;
    case LoadFailure::InUse:
        return 32; // Windows' sharing violation, what a file in use gives there
    // Far above every system number, so that no system error is mistaken for it.
    case LoadFailure::TooManyRecords:
        return 1000;
    case LoadFailure::GrewWhileRead:
        return 1001;
    case LoadFailure::SystemError:
        break;
    }
    return SystemCode;
}

std::string LoadError::Message() const {
    switch (Kind) {
    case LoadFailure::FileNotFound:
        return "File not found";
    case LoadFailure::InvalidFilename:
    case LoadFailure::NameTooLong:
    case LoadFailure::NotAFolderOnTheWay:
    case LoadFailure::FolderNotFound:
        return "Invalid filename";
    case LoadFailure::TooManyOpenFiles:
        return "Too many open files";
    case LoadFailure::AccessDenied:
    case LoadFailure::ReadOnly:
        return "File access denied";
    case LoadFailure::InvalidNumericInput:
        return "Invalid numeric input";
    case LoadFailure::TooManyRecords:
        return "The file holds more records than the table can take (" +
               std::to_string(ReferenceCapacity) + "); the rest were ignored";
    case LoadFailure::GrewWhileRead:
        return "The file grew while it was read; what was added was not loaded";
    case LoadFailure::IsAFolder:
    case LoadFailure::NotARegularFile:
    case LoadFailure::InUse:
    case LoadFailure::SystemError:
        break;
    }
    // EIO is 5 too, but it is not "File access denied".
    return "I/O error " + std::to_string(Code());
}

} // namespace habitability::table
