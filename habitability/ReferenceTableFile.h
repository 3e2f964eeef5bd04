#pragma once

#include "habitability/ReferenceTable.h"

#include <optional>
#include <string>

// Loading the reference table from its text file.
namespace habitability {

// A failed load: the I/O error code and the message the window shows.
struct LoadError {
    int Code = 0;
    std::string Message;
};

// The message for an I/O error code ("File not found", "I/O error 32").
std::string IoErrorMessage(int code);

// Fills table from the file; nothing when all went well. A failure to open or
// read, or a token that is not an integer, leaves the table partly filled with
// LastIndex at the value it had (0 at start). A file of more records than the
// table holds fills it (LastIndex 100000) and still reports the rest as lost.
std::optional<LoadError> LoadReferenceTable(ReferenceTable& table,
                                            const char* fileName = "planets.dta");

} // namespace habitability
