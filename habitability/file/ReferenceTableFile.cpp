// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "habitability/file/ReferenceTableFile.h"

#include "habitability/file/FileChange.h"
#include "habitability/system/SystemFile.h"
#include "habitability/table/TableText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace habitability::file {

using system::FileSignature;
using system::PrepareForWriting;
using system::SignatureOf;
using system::SystemFile;
using table::LoadError;
using table::LoadFailure;
using table::ReadTableText;
using table::ReferenceRecord;
using table::ReferenceTable;

namespace {

// The table as it was before a change that a crash cut off and this user
// cannot undo, where its journal says so.
std::optional<LoadError> LoadCutOff(ReferenceTable& table, SystemFile& opened,
                                    const std::filesystem::path& file, const FileSignature& now) {
    std::string bytes;
    std::array<unsigned char, 1 << 16> piece;
    for (long got; (got = opened.Read(piece.data(), piece.size())) > 0;) {
        bytes.append(reinterpret_cast<const char*>(piece.data()), static_cast<std::size_t>(got));
    }
    if (opened.ReadError()) {
        return opened.ReadError();
    }
    const auto closeError = opened.Close();
    if (auto error = ReadTableText(table, TableBeforeCutOff(file, now, std::move(bytes)))) {
        return error;
    }
    return closeError;
}

} // namespace

std::optional<LoadError> LoadReferenceTable(ReferenceTable& table,
                                            const std::filesystem::path& file) {
    SystemFile opened;
    if (auto error = opened.Open(file)) {
        return error;
    }
    // A change that a crash cut off is undone first, under the change's own
    // lock; the table is then read as it was before that change.
    if (const auto signature = SignatureOf(file);
        signature && InterruptedChangeAt(file, *signature)) {
        opened.Close();
        RecoverTable(file);
        if (auto error = opened.Open(file)) {
            return error;
        }
        // Still there, now that no change holds the table: this user may not
        // write it, and the journal waits for one who may.
        if (const auto now = SignatureOf(file); now && InterruptedChangeAt(file, *now)) {
            return LoadCutOff(table, opened, file, *now);
        }
    }
    // A record takes at least eight bytes ("0 0 0 0" and what ends it), so
    // the file can fill no more records than that; their memory is given
    // its pages in one go rather than as each is first written.
    const std::uint64_t mostRecords =
        std::min<std::uint64_t>(opened.SizeAtOpen() / 8 + 1, table.Records.size());
    PrepareForWriting(table.Records.data(),
                      static_cast<std::size_t>(mostRecords) * sizeof(ReferenceRecord));
    auto error = ReadTableText(table, [&opened](unsigned char* buffer, std::size_t size) {
        return opened.Read(buffer, size);
    });
    if (opened.ReadError()) {
        return opened.ReadError();
    }
    if (error && error->Kind != LoadFailure::TooManyRecords) {
        return error;
    }
    // The table is complete by now, for the file as it was opened; a change
    // since then, or a failed close, is still reported.
    const bool grew = !error && opened.GrewSinceOpen();
    const auto closeError = opened.Close();
    if (error) {
        return error;
    }
    if (grew) {
        return LoadError(LoadFailure::GrewWhileRead);
    }
    return closeError;
}

} // namespace habitability::file
