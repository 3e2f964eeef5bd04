// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/ReferenceTable.h"

#include <cstdint>
#include <optional>
#include <string>

// Loading the reference table from its text file.
namespace habitability {

// Why a load failed.
enum class LoadFailure {
    FileNotFound,
    InvalidFilename, // a folder on the way is missing or not a folder, or the name is too long
    TooManyOpenFiles,
    AccessDenied,
    InvalidNumericInput, // a token that is not an integer
    IsAFolder,
    NotARegularFile, // a FIFO, socket or device: reading it could block or never end
    InUse,           // another program holds it exclusively (it is being written)
    TooManyRecords,  // more records than the table holds; the table is full
    GrewWhileRead,   // written to while it was read; the table holds what it held at the open
    SystemError,     // any other failure of the operating system
};

// A failed load. Its code and message are derived from the kind, and from the
// system's error number where there is one.
struct LoadError {
    explicit LoadError(LoadFailure kind, int systemErrno = 0)
        : Kind(kind), SystemErrno(systemErrno) {}

    LoadFailure Kind;
    int SystemErrno = 0; // errno of the failed call, 0 where none
    // For InvalidNumericInput: the first token that did not convert (at most
    // 32 bytes, as read, in UTF-8 for a UTF-16 file) and its line, counted
    // from 1 by LF.
    std::string Token;
    std::int64_t Line = 0;

    // The I/O error code: 2, 3, 4, 5, 106, the system's number, or 1000 and
    // up for failures of our own.
    int Code() const;
    // The text the window shows ("File not found", "I/O error 32").
    std::string Message() const;
};

// Fills table from the file; nothing when all went well. The file is 8-bit
// text, or UTF-8 or UTF-16 with a byte-order mark, or UTF-16 without one when
// its first line shows it plainly; it is read up to the size it had when
// opened. A failure to open or read, or a token that is not an integer, leaves
// the table partly filled with LastIndex at the value it had (0 at start). A
// file of more records than the table holds fills it (LastIndex 100000) and
// still reports the rest as lost; so does a file that grew while it was read,
// for what was added.
std::optional<LoadError> LoadReferenceTable(ReferenceTable& table,
                                            const char* fileName = "planets.dta");

} // namespace habitability
