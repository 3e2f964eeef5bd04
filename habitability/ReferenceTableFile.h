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

// Fills table from the file; nothing when all went well. After a failure the
// table is partly filled and LastIndex keeps the value it had (0 at start).
std::optional<LoadError> LoadReferenceTable(ReferenceTable& table,
                                            const char* fileName = "planets.dta");

} // namespace habitability
