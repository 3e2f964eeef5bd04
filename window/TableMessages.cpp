// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "TableMessages.h"

#include "habitability/LoadError.h"
#include "habitability/ReferenceTable.h"

#include <QChar>
#include <QStringList>
#include <algorithm>

namespace tessomir {

namespace {

// The length of the valid UTF-8 sequence at bytes[at], with its code point in
// code; 0 when the byte there starts none (overlong forms and surrogates are
// invalid too).
std::size_t Utf8Sequence(std::string_view bytes, std::size_t at, char32_t& code) {
    // Needs at < bytes.size(). The cast matters where char is signed: 0xC3 would be negative there
    // and pass the test for ASCII below.
    const auto lead = static_cast<unsigned char>(bytes[at]);
    std::size_t length = 0;
    // The smallest code point that needs a sequence of this length; anything lower is an overlong
    // form, refused once the bits are put together.
    char32_t least = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        // The lead's low five bits are the top of the code point: C3 A9 gives 0x03, then 0x03 << 6
        // | 0x29 = 0xE9. Leads C0 and C1 are left out of the range because they could only spell
        // values below 0x80.
        code = lead & 0x1Fu;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        // Unlike the two-byte leads, E0 can begin an overlong form, and so can F0 below, so for
        // these lengths the comparison with least does real work: F0 8F BF BF comes to 0xFFFF,
        // under 0x10000.
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        least = 0x10000;
    } else {
        // A continuation byte without a lead (80 to BF), or a lead that no valid sequence has (C0,
        // C1, F5 to FF).
        return 0;
    }
    // A sequence cut off by the end of the bytes. This must come before the loop, which would
    // otherwise read past the end; the subtraction cannot wrap while at is inside bytes.
    if (bytes.size() - at < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        // Each further byte must have the form 10xxxxxx. With C3 41 this fails at 41, so
        // ShownBytes escapes C3 alone and still shows the A.
        if ((next & 0xC0u) != 0x80u)
            return 0;
        code = (code << 6) | (next & 0x3Fu);
    }
    // What the lead byte cannot rule out: ED A0 80 comes to the surrogate 0xD800, and F4 90 80 80
    // to 0x110000. code has been written by then, so it means something only when the length
    // returned is not 0.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// Characters that would hide, reorder or break the text around them.
bool ShownAsIs(char32_t code) {
    // The backslash is refused so that one in the output always begins an escape: a real one
    // appears as \x5C.
    if (code == u'\\' || !QChar::isPrint(code))
        return false;
    // isPrint accepts the line and paragraph separators (U+2028, U+2029), which would break the
    // line, so they are refused by category.
    const QChar::Category category = QChar::category(code);
    return category != QChar::Separator_Line && category != QChar::Separator_Paragraph;
}

void AppendEscaped(QString& out, std::string_view bytes) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    for (const char byte : bytes) {
        // Unsigned, so that the shift below gives an index from 0 to 15 into Hex whatever the
        // byte: E2 gives 14 and 2, written \xE2.
        const auto value = static_cast<unsigned char>(byte);
        out += QStringLiteral("\\x");
        out += QChar(Hex[value >> 4]);
        out += QChar(Hex[value & 0xFu]);
    }
}

QString Records(std::int32_t count) {
    // Zero takes the plural: "0 records".
    return count == 1 ? QStringLiteral("1 record") : QStringLiteral("%1 records").arg(count);
}

// A load error as the box shows it: its message and what the system said.
QString ErrorText(const habitability::LoadError& error) {
    QString text = QString::fromStdString(error.Message());
    // Without a system text the message stands alone, with no colon left hanging.
    if (!error.SystemText.empty())
        text += QStringLiteral(": ") + QString::fromStdString(error.SystemText);
    return text;
}

QString SystemErrorText(const habitability::LoadError& error) {
    // A code of 0 is taken as no code given, and SystemText is then not shown either.
    if (error.SystemCode == 0)
        return QStringLiteral("The system reported an error.");
    return QStringLiteral("The system reported: %1 (error %2).")
        .arg(QString::fromStdString(error.SystemText))
        .arg(error.SystemCode);
}

} // namespace

QString ShownBytes(std::string_view bytes, std::size_t maxBytes) {
    QString out;
    std::size_t at = 0;
    while (at < bytes.size()) {
        char32_t code = 0;
        const std::size_t length = Utf8Sequence(bytes, at, code);
        // An invalid byte is taken alone, so reading resumes at the very next byte and a valid
        // character after it is not lost.
        const std::size_t taken = length == 0 ? 1 : length;
        // The limit counts bytes read, not characters written, and never splits a sequence: with
        // maxBytes 4, three letters and a three-byte character give the letters and the mark,
        // since 3 + 3 > 4.
        if (at + taken > maxBytes)
            break;
        if (length != 0 && ShownAsIs(code))
            out += QString::fromUcs4(&code, 1);
        else
            AppendEscaped(out, bytes.substr(at, taken));
        at += taken;
    }
    // Bytes are left only when the limit ended the loop; input of exactly maxBytes bytes gets no
    // mark.
    if (at < bytes.size())
        out += QChar(0x2026);
    return out;
}

QString ShownPath(const std::filesystem::path& path) {
    // The file system's own bytes where it keeps bytes, UTF-8 where it keeps
    // UTF-16, with / between folders as Qt shows paths (a \ would be
    // escaped). Long enough for any real path; a name is never cut short of
    // its end.
    const std::u8string bytes = path.generic_u8string();
    // bytes is a named local because the view only points into it. The cast is allowed: char may
    // alias the char8_t storage.
    return ShownBytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                      64 * 1024);
}

QString LoadErrorDetails(const habitability::LoadError& error, const std::filesystem::path& path) {
    using habitability::LoadFailure;
    QString meaning;
    // There is no default: a kind without a case would leave meaning empty and the box would show
    // the path alone, so a new LoadFailure needs its case here.
    switch (error.Kind) {
    case LoadFailure::FileNotFound:
        meaning = QStringLiteral(
            "There is no file of that name. To give Tessomir a table:\n"
            "- start Tessomir in the folder that holds planets.dta,\n"
            "- or give the table's path when starting it: tessomir FILE,\n"
            "- or choose Open Table\u2026 (Ctrl+O) in the window's context menu, or drop the "
            "file on the window.");
        break;
    case LoadFailure::InvalidFilename:
        meaning = QStringLiteral("This is not a valid file name.");
        break;
    case LoadFailure::NameTooLong:
        meaning = QStringLiteral("The name is too long for the file system.");
        break;
    case LoadFailure::NotAFolderOnTheWay:
        meaning = QStringLiteral("A part of the path that should be a folder is a file.");
        break;
    case LoadFailure::FolderNotFound:
        meaning = QStringLiteral("A folder on the way to it does not exist.");
        break;
    case LoadFailure::TooManyOpenFiles:
        meaning = QStringLiteral("Too many files are open to open one more. Close some programs "
                                 "or windows and try again.");
        break;
    case LoadFailure::AccessDenied:
        meaning = QStringLiteral("You may not read it: its permissions, or those of a folder "
                                 "on the way to it, do not allow it.");
        break;
    // The braces keep token's initialisation inside this case; without them the jumps to the later
    // labels would cross it and not compile.
    case LoadFailure::InvalidNumericInput: {
        // The token comes from the file and may hold any bytes, so it goes through ShownBytes, cut
        // at 32 bytes.
        const QString token =
            QStringLiteral("\"%1\" is not an integer.").arg(ShownBytes(error.Token, 32));
        // A Line of 0 or less leaves the number out. The token is put in last, so a % sequence in
        // it is not taken for a placeholder.
        meaning = error.Line > 0 ? QStringLiteral("Line %1: %2").arg(error.Line).arg(token) : token;
        meaning += QStringLiteral("\nEach line holds one record: four integers separated by "
                                  "blanks, such as 90 5 10 20.");
        break;
    }
    case LoadFailure::IsAFolder:
        meaning = QStringLiteral("This is a folder, not a file: choose the table file in it.");
        break;
    case LoadFailure::NotARegularFile:
        meaning = QStringLiteral("This is not a regular file but a device, a pipe or a socket, "
                                 "which Tessomir does not read.");
        break;
    case LoadFailure::InUse:
        meaning = QStringLiteral("The file is in use by another program, which is writing it. "
                                 "Try again when that program has finished with it.");
        break;
    case LoadFailure::TooManyRecords:
        meaning = QStringLiteral("A table holds at most %1 records; remove records or split "
                                 "the file.")
                      .arg(habitability::ReferenceCapacity);
        break;
    case LoadFailure::ReadOnly:
        meaning = QStringLiteral("The file is read-only: its permissions, its read-only "
                                 "attribute or its file system do not let you write it.");
        break;
    case LoadFailure::GrewWhileRead:
        // The records read before stay in use, so TableDescription can show a count together with
        // this failure.
        meaning = QStringLiteral("Another program wrote to the file while Tessomir read it; the "
                                 "records it added were not loaded. Reload the table (F5) when "
                                 "that program has finished.");
        break;
    case LoadFailure::SystemError:
        meaning = SystemErrorText(error);
        break;
    }
    // Both arguments go in with one call, which replaces in a single pass: a %2 in the path stays
    // text. Chained calls would fill it with the meaning.
    return QStringLiteral("File: %1\n\n%2").arg(ShownPath(path), meaning);
}

QString TableDescription(const std::filesystem::path& path,
                         const habitability::ReferenceTable& table, const QString& failure) {
    const QString file = QStringLiteral("Table: %1\n").arg(ShownPath(path));
    // LastIndex counts from 0: 4 means five records.
    const std::int32_t count = table.LastIndex + 1;
    if (failure.isEmpty())
        return file + Records(count);
    // Only a full table, or one whose file grew while it was read, fails
    // after LastIndex is set.
    if (table.LastIndex > 0)
        return file + QStringLiteral("%1, then: %2").arg(Records(count), failure);
    // Tells a table in which nothing was read from one whose first record was read before the load
    // failed; either way LastIndex is no evidence of a count here.
    const bool empty = table.Records[0] == habitability::ReferenceRecord{};
    return file + QStringLiteral("Not loaded: %1\n").arg(failure) +
           (empty ? QStringLiteral("The bounds come from one empty record: 0<0<0.")
                  : QStringLiteral("The bounds come from the file's first record alone."));
}

QString AppendErrorDetails(const habitability::AppendError& error,
                           const std::filesystem::path& path) {
    using habitability::AppendFailure;
    QString why;
    switch (error.Kind) {
    case AppendFailure::NotLoaded:
        // The cause may be absent; the parenthesis, with its leading space, then disappears and
        // the sentence still reads whole.
        why = QStringLiteral("The table file cannot be read as a table as it is%1. Correct it, "
                             "reload it (F5), then add the planet again.")
                  .arg(error.Cause ? QStringLiteral(" (%1)").arg(ErrorText(*error.Cause))
                                   : QString());
        break;
    case AppendFailure::ReadOnly:
        why = QStringLiteral("The table is read-only: its permissions, its read-only attribute "
                             "or its file system do not let you write it.");
        break;
    case AppendFailure::Busy:
        why = QStringLiteral("Another Tessomir is changing the table just now. Try again in a "
                             "moment.");
        break;
    case AppendFailure::TableFull:
        why = QStringLiteral("The table already holds %1 records, as many as a table can.")
                  .arg(habitability::ReferenceCapacity);
        break;
    case AppendFailure::IncompleteLastRecord:
        why = QStringLiteral("The file's last record has fewer than four numbers, and the new "
                             "planet's numbers would complete it. Finish or remove that last "
                             "record in an editor, then add the planet again.");
        break;
    case AppendFailure::HalfUnitAtEnd:
        why = QStringLiteral("The file is UTF-16 text that ends in half a character. Save it "
                             "again in an editor, then add the planet again.");
        break;
    case AppendFailure::ChangedSinceRead:
        // The cause is the failure to read the changed file again.
        if (error.Cause)
            why = QStringLiteral("The file changed on disk since Tessomir read it, and reading it "
                                 "again failed (%1). The table in use stays as it was.")
                      .arg(ErrorText(*error.Cause));
        else
            why = QStringLiteral("The file changed on disk since Tessomir read it, so it has been "
                                 "read again. Look at the bracket, then add the planet again if "
                                 "it is still missing.");
        break;
    case AppendFailure::WriteFailed:
        // Denied access is put down to the folder, not the file, since the record is written to a
        // new file that then takes the old one's place.
        if (error.Cause && error.Cause->Kind == habitability::LoadFailure::AccessDenied)
            why = QStringLiteral("You may not write into the table's folder.");
        else
            why = QStringLiteral("The new record could not be written%1.")
                      .arg(error.Cause ? QStringLiteral(" (%1)").arg(ErrorText(*error.Cause))
                                       : QString());
        break;
    case AppendFailure::CheckFailed:
        why = QStringLiteral("Read back, the new file did not hold the old records and the new "
                             "one, so it was not put in place.");
        break;
    case AppendFailure::EncodingWouldChange:
        why = QStringLiteral("With the new record, the start of the file would read as another "
                             "encoding: it holds zero bytes beside its characters, as UTF-16 "
                             "does. Save it as plain text or UTF-8 in an editor, then add the "
                             "planet again.");
        break;
    }
    // True for every kind but ChangedSinceRead: there the file on disk did change, and the closing
    // sentence would be untrue.
    const bool created = error.Kind != AppendFailure::ChangedSinceRead;
    return QStringLiteral("File: %1\n\n%2%3")
        .arg(ShownPath(path), why,
             created ? QStringLiteral("\n\nThe file is as it was.") : QString());
}

QString BracketExplanation(const habitability::BracketSources& sources,
                           const habitability::ReferenceTable& table,
                           const std::optional<std::vector<std::int64_t>>& lines) {
    // index is the record's place in table.Records and must not be negative; which is the place of
    // its line in lines: 0 for Lower, 1 for Nearest, 2 for Upper.
    const auto planet = [&](std::int32_t index, std::size_t which) {
        const habitability::ReferenceRecord& r = table.Records[static_cast<std::size_t>(index)];
        const QString numbers = QString::fromStdString(habitability::RecordText(r));
        // -1 stands for an unknown line, when lines is absent or too short; the record's number is
        // then given instead, counted from 1: index 4 is "record 5".
        const std::int64_t line = lines && which < lines->size() ? (*lines)[which] : -1;
        if (line > 0)
            return QStringLiteral("line %1: %2").arg(line).arg(numbers);
        if (line == 0)
            return QStringLiteral("%1, not in the file").arg(numbers);
        return QStringLiteral("record %1: %2").arg(index + 1).arg(numbers);
    };
    const habitability::Bracket& values = sources.Values;
    QStringList out;
    out << (sources.Lower >= 0
                ? QStringLiteral("Low %1 from the known planet at %2")
                      .arg(values.Lower)
                      .arg(planet(sources.Lower, 0))
                : QStringLiteral("Low %1: no known planet lies as far out in every deviation; 0 "
                                 "is the limit")
                      .arg(values.Lower));
    // The nearest record's own value, before it was kept within low and high; 0 without such a
    // record.
    const std::int32_t nearest =
        sources.Nearest >= 0 ? table.Records[static_cast<std::size_t>(sources.Nearest)].Value : 0;
    QString average = sources.Nearest >= 0
                          ? QStringLiteral("Avg %1: the nearest known planet is at %2")
                                .arg(values.Nearest)
                                .arg(planet(sources.Nearest, 1))
                          : QStringLiteral("Avg %1: no known planet lies near").arg(values.Nearest);
    // A difference means the average was moved to a bound. Value 70 under a high of 60 gives 60,
    // "kept down to the high". The second test decides when low and high are equal: with both at
    // 50 and a value of 40, the average equals the high but was kept up to the low.
    if (values.Nearest != nearest)
        average += values.Nearest == values.Upper && nearest > values.Upper
                       ? QStringLiteral(", kept down to the high")
                       : QStringLiteral(", kept up to the low");
    out << average;
    out << (sources.Upper >= 0
                ? QStringLiteral("High %1 from the known planet at %2")
                      .arg(values.Upper)
                      .arg(planet(sources.Upper, 2))
                : QStringLiteral("High %1: no known planet lies as close in every deviation; 100 "
                                 "is the limit")
                      .arg(values.Upper));
    return out.join(u'\n');
}

QString EstimateExplanation(const std::array<habitability::ParameterDeviation, 3>& deviations,
                            const std::array<ParameterTexts, 3>& parameters) {
    // One deviation above 100 percent is enough; the first two sentences below are given only
    // then.
    const bool belowZero = std::any_of(deviations.begin(), deviations.end(),
                                       [](const auto& d) { return d.Percent > 100; });
    QStringList out;
    for (std::size_t i = 0; i < deviations.size(); ++i) {
        // The arrays are matched by position, so both must hold the parameters in the same order.
        const habitability::ParameterDeviation& d = deviations[i];
        const ParameterTexts& p = parameters[i];
        // Asked first, so that a range without width is named as such and not also reported as one
        // the value lies outside.
        if (belowZero && d.NoWidth)
            out << QStringLiteral("%1: the range %2 to %3 has no width.")
                       .arg(p.Name, p.Low, p.High);
        else if (belowZero && d.Percent > 100)
            out << QStringLiteral("%1 %2 is outside its range %3 to %4.")
                       .arg(p.Name, p.Value, p.Low, p.High);
        // Not part of the chain above: reversed bounds are reported whatever the estimate, and one
        // parameter can give two lines.
        if (d.LowAboveHigh)
            out << QStringLiteral("%1: the low bound %2 lies above the high bound %3.")
                       .arg(p.Name, p.Low, p.High);
    }
    return out.join(u'\n');
}

} // namespace tessomir
