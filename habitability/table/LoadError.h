// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <utility>

// Why a table could not be loaded, as the user is told.
namespace habitability::table {

enum class LoadFailure {
    FileNotFound,
    InvalidFilename,    // not a name the file system takes
    NameTooLong,        // too long for the file system
    NotAFolderOnTheWay, // a part of the path that should be a folder is a file
    FolderNotFound,     // a folder on the way does not exist (Windows tells it apart)
    TooManyOpenFiles,
    AccessDenied,
    InvalidNumericInput, // a token that is not an integer
    IsAFolder,
    NotARegularFile, // a FIFO, socket or device: reading it could block or never end
    InUse,           // another program holds it exclusively (it is being written)
    TooManyRecords,  // more records than the table holds; the table is full
    GrewWhileRead,   // written to while it was read; the table holds what it held at the open
    ReadOnly,        // it may not be written: its permissions, attribute or file system
    SystemError,     // any other failure of the operating system
};

// A failed load. Its code and message are derived from the kind, and from the
// system's own number where there is one.
struct LoadError {
    explicit LoadError(LoadFailure kind, int systemCode = 0, std::string systemText = {})
        : Kind(kind), SystemCode(systemCode), SystemText(std::move(systemText)) {}

    LoadFailure Kind;
    // The operating system's number for the failed call and its own words for
    // it (UTF-8); 0 and empty where the system reported nothing.
    int SystemCode = 0;
    std::string SystemText;
    // For InvalidNumericInput: the first token that did not convert (at most
    // 32 bytes, as read, in UTF-8 for a UTF-16 file) and its line, counted
    // from 1 as an editor counts lines: CR LF, a lone CR and a lone LF each
    // end one.
    std::string Token;
    std::int64_t Line = 0;

    // The I/O error code: 2, 3, 4, 5, 106, the system's number, or 1000 and
    // up for failures of our own.
    int Code() const;
    // The text the window shows ("File not found", "I/O error 32").
    std::string Message() const;
};

} // namespace habitability::table
