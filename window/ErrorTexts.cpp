// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "ErrorTexts.h"

#include "ShownText.h"
#include "habitability/LoadError.h"
#include "habitability/ReferenceTable.h"

namespace tessomir {

namespace {

// A load error as the box shows it: its message and what the system said.
QString ErrorText(const habitability::LoadError& error) {
    QString text = QString::fromStdString(error.Message());
    // Without a system text the message stands alone, with no colon left at its end.
    if (!error.SystemText.empty())
        text += QStringLiteral(": ") + QString::fromStdString(error.SystemText);
    return text;
}

// The wording for LoadFailure::SystemError, the one kind in LoadErrorDetails whose text quotes the
// system's own words and number; the other kinds have a meaning of their own.
QString SystemErrorText(const habitability::LoadError& error) {
    // Code 0 stands for no system code, so there is nothing to quote and a general sentence is
    // used.
    if (error.SystemCode == 0)
        return QStringLiteral("The system reported an error.");
    return QStringLiteral("The system reported: %1 (error %2).")
        .arg(QString::fromStdString(error.SystemText))
        .arg(error.SystemCode);
}

} // namespace

// Builds the text in two parts: a head naming the file, and a meaning chosen by the error's kind.
// The start-up, replace and import variants below call this and add their own closing paragraph,
// so a change of wording here shows in all of them.
QString LoadErrorDetails(const habitability::LoadError& error, const std::filesystem::path& path) {
    using habitability::LoadFailure;
    QString meaning;
    // There is no default, so that a compiler can warn when a new kind has no text here. Such a
    // kind would leave meaning empty, and the user would see the file's path with nothing after
    // it.
    switch (error.Kind) {
    // This advice is about giving Tessomir the table it works with. StartupLoadErrorDetails may
    // add an example table to it, while ImportLoadErrorDetails avoids it by using a shorter text
    // for this kind.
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
    // The braces give token a scope of its own; without them the later case labels would jump past
    // its initialisation, which does not compile.
    case LoadFailure::InvalidNumericInput: {
        const QString token =
            QStringLiteral("\"%1\" is not an integer.").arg(ShownBytes(error.Token, 32));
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
    // The limit is taken from ReferenceCapacity, so the text follows the constant if it changes.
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
        meaning = QStringLiteral("Another program wrote to the file while Tessomir read it; the "
                                 "records it added were not loaded. Reload the table (F5) when "
                                 "that program has finished.");
        break;
    case LoadFailure::SystemError:
        meaning = SystemErrorText(error);
        break;
    }
    // Both values go into one arg call, which fills the places in a single pass. A path or token
    // that happens to hold %2 is therefore shown as it is and not taken for a place to fill.
    return QStringLiteral("File: %1\n\n%2").arg(ShownPath(path), meaning);
}

// Adds to the load error where the example table is, but only if the file was not found and
// exampleTable is not empty. For other failures the user has a file to put right, and an example
// would not help with that.
QString StartupLoadErrorDetails(const habitability::LoadError& error,
                                const std::filesystem::path& path, const QString& exampleTable) {
    QString details = LoadErrorDetails(error, path);
    if (error.Kind == habitability::LoadFailure::FileNotFound && !exampleTable.isEmpty())
        details += QStringLiteral("\n\nAn example table came with Tessomir: %1").arg(exampleTable);
    return details;
}

// Here path is the file that failed to load and inUse the table that was to be replaced. Both are
// named, so that the user can tell which of the two the error is about and which one the window
// still shows.
QString ReplaceErrorDetails(const habitability::LoadError& error, const std::filesystem::path& path,
                            const std::filesystem::path& inUse) {
    // The arg call applies to the added literal alone, not to the whole sum, so a percent sign in
    // the details is left as it is.
    return LoadErrorDetails(error, path) +
           QStringLiteral("\n\nThe table in use stays: %1").arg(ShownPath(inUse));
}

namespace {

// What the failed change was to do: adding a planet and importing some have
// words of their own for some failures.
enum class Doing { Adding, Changing, Importing };

// A change's failure in the file at path.
QString ChangeDetails(const habitability::ChangeError& error, const std::filesystem::path& path,
                      Doing doing) {
    using habitability::ChangeFailure;
    // Changing has no flag of its own: it is what remains when both are false, and it takes the
    // last branch of each three-way choice below.
    const bool adding = doing == Doing::Adding;
    const bool importing = doing == Doing::Importing;
    // A phrase to end a sentence with, hence the small first letter and no full stop: "Correct it,
    // reload it (F5), then add the planet again."
    const QString again = adding      ? QStringLiteral("add the planet again")
                          : importing ? QStringLiteral("import the planets again")
                                      : QStringLiteral("make the change again");
    QString why;
    // As in LoadErrorDetails there is no default: a kind without a case would leave why empty.
    switch (error.Kind) {
    // The cause is optional. If there is one, it goes in brackets before the full stop; if not, an
    // empty string takes its place and the sentence still reads whole.
    case ChangeFailure::NotLoaded:
        why =
            QStringLiteral("The table file cannot be read as a table as it is%1. Correct it, "
                           "reload it (F5), then %2.")
                .arg(error.Cause ? QStringLiteral(" (%1)").arg(ErrorText(*error.Cause)) : QString(),
                     again);
        break;
    case ChangeFailure::ReadOnly:
        why = QStringLiteral("The table is read-only: its permissions, its read-only attribute "
                             "or its file system do not let you write it.");
        break;
    case ChangeFailure::Busy:
        why = QStringLiteral("Another Tessomir is changing the table just now. Try again in a "
                             "moment.");
        break;
    // Only adding and changing get here with this kind: ImportErrorDetails answers it itself, with
    // the counts of the import.
    case ChangeFailure::TableFull:
        why = QStringLiteral("The table already holds %1 records, as many as a table can.")
                  .arg(habitability::ReferenceCapacity);
        break;
    // Four numbers make a record, whatever lines they are on. If the file ends in 5 6 and 90 5 10
    // 20 were added, the last record would read 5 6 90 5, and 10 20 would no longer belong to the
    // new planet.
    case ChangeFailure::IncompleteLastRecord:
        why = importing
                  ? QStringLiteral("The file's last record has fewer than four numbers, and the "
                                   "imported planets' numbers would complete it. Finish or remove "
                                   "that last record in an editor, then import the planets again.")
                  : QStringLiteral("The file's last record has fewer than four numbers, and the "
                                   "new planet's numbers would complete it. Finish or remove that "
                                   "last record in an editor, then add the planet again.");
        break;
    case ChangeFailure::HalfUnitAtEnd:
        why = QStringLiteral("The file is UTF-16 text that ends in half a character. Save it "
                             "again in an editor, then %1.")
                  .arg(again);
        break;
    // Without a cause the file has been read again, and what the user wanted may be in it by now.
    // The text therefore asks for a look at the bracket or the records before a second try; an
    // import can simply be repeated, as known planets are passed over.
    case ChangeFailure::ChangedSinceRead:
        // The cause is the failure to read the changed file again.
        if (error.Cause)
            why = QStringLiteral("The file changed on disk since Tessomir read it, and reading it "
                                 "again failed (%1). The table in use stays as it was.")
                      .arg(ErrorText(*error.Cause));
        else
            why = adding ? QStringLiteral("The file changed on disk since Tessomir read it, so it "
                                          "has been read again. Look at the bracket, then add the "
                                          "planet again if it is still missing.")
                  : importing
                      ? QStringLiteral("The file changed on disk since Tessomir read it, so it has "
                                       "been read again. Import the planets again: what is known "
                                       "by now is passed over.")
                      : QStringLiteral("The file changed on disk since Tessomir read it, so it "
                                       "has been read again. Look at its records, then make "
                                       "the change again if it is still needed.");
        break;
    // A cause of AccessDenied is told as a matter of the folder, not of the table file, whose own
    // lack of write permission is the kind ReadOnly. Any other cause is quoted in brackets. Each
    // use of the cause follows a test that there is one.
    case ChangeFailure::WriteFailed:
        if (error.Cause && error.Cause->Kind == habitability::LoadFailure::AccessDenied)
            why = QStringLiteral("You may not write into the table's folder.");
        else
            why = QStringLiteral("%1 could not be written%2.")
                      .arg(adding      ? QStringLiteral("The new record")
                           : importing ? QStringLiteral("The imported records")
                                       : QStringLiteral("The change"))
                      .arg(error.Cause ? QStringLiteral(" (%1)").arg(ErrorText(*error.Cause))
                                       : QString());
        break;
    case ChangeFailure::CheckFailed:
        why = adding ? QStringLiteral("Read back, the new file did not hold the old records and "
                                      "the new one, so it was not put in place.")
              : importing
                  ? QStringLiteral("Read back, the new file did not hold the old records "
                                   "and the imported ones, so it was not put in place.")
                  : QStringLiteral("Read back, the new file did not hold the old records with "
                                   "the change, so it was not put in place.");
        break;
    // These phrases stand in mid-sentence and so start small, unlike those for WriteFailed, which
    // open theirs.
    case ChangeFailure::EncodingWouldChange:
        why = QStringLiteral("With %1, the start of the file would read as another encoding: it "
                             "holds zero bytes beside its characters, as UTF-16 does. Save it as "
                             "plain text or UTF-8 in an editor, then %2.")
                  .arg(adding      ? QStringLiteral("the new record")
                       : importing ? QStringLiteral("the imported records")
                                   : QStringLiteral("the change"),
                       again);
        break;
    case ChangeFailure::NoSuchRecord:
        // Adding never names a record; a change of one that the file does
        // not reach.
        why = QStringLiteral("The file holds no record at that place.");
        break;
    }
    // Despite its name this says whether the closing sentence "The file is as it was." belongs in
    // the text. It is left out for ChangedSinceRead alone, where the file did change on disk,
    // though by another hand. A new kind gets the sentence unless it is excluded here, so it must
    // leave the file untouched.
    const bool created = error.Kind != ChangeFailure::ChangedSinceRead;
    // The texts go in with a single arg call, so percent signs in the path or in a quoted cause
    // are not filled in again.
    return QStringLiteral("File: %1\n\n%2%3")
        .arg(ShownPath(path), why,
             created ? QStringLiteral("\n\nThe file is as it was.") : QString());
}

} // namespace

QString AppendErrorDetails(const habitability::ChangeError& error,
                           const std::filesystem::path& path) {
    return ChangeDetails(error, path, Doing::Adding);
}

// For changes other than adding and importing; the texts then speak of "the change" and not of a
// planet.
QString ChangeErrorDetails(const habitability::ChangeError& error,
                           const std::filesystem::path& path) {
    return ChangeDetails(error, path, Doing::Changing);
}

// Here path is the file to import from and inUse the table that was to receive its planets. The
// closing sentence names the table, as the head of the text names only the other file.
QString ImportLoadErrorDetails(const habitability::LoadError& error,
                               const std::filesystem::path& path,
                               const std::filesystem::path& inUse) {
    // The advice on giving Tessomir a table is for the table in use.
    const QString details =
        error.Kind == habitability::LoadFailure::FileNotFound
            ? QStringLiteral("File: %1\n\nThere is no file of that name.").arg(ShownPath(path))
            : LoadErrorDetails(error, path);
    return details + QStringLiteral("\n\nNothing was imported; the table in use is as it was: %1")
                         .arg(ShownPath(inUse));
}

// For an import that failed while changing the table at path. The two counts are used for
// TableFull alone; for other kinds they are ignored and ChangeDetails words the failure.
QString ImportErrorDetails(const habitability::ChangeError& error,
                           const std::filesystem::path& path, std::int64_t held,
                           std::int64_t added) {
    // A full table is worded here because ChangeDetails has no counts to show. With 90 held and 20
    // added, the text says that the table would hold 110, so the user can see how many records to
    // remove. It ends with the assurance that ChangeDetails would otherwise add.
    if (error.Kind != habitability::ChangeFailure::TableFull)
        return ChangeDetails(error, path, Doing::Importing);
    return QStringLiteral("File: %1\n\nThe table holds %2 records; with the %3 to add it would "
                          "hold %4, more than the %5 a table can. Remove records from it, or "
                          "import a smaller file.\n\nThe file is as it was.")
        .arg(ShownPath(path))
        .arg(held)
        .arg(added)
        .arg(held + added)
        .arg(habitability::ReferenceCapacity);
}

} // namespace tessomir
