// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "texts/ErrorTexts.h"

#include "habitability/table/LoadError.h"
#include "habitability/table/ReferenceTable.h"
#include "texts/ShownText.h"

#include <QCoreApplication>

namespace tessomir::texts {

namespace {

// Turns the failures of loading and changing a table file into the translated texts of the error
// boxes. LoadErrorMessage gives the short main text and LoadErrorDetails the long one, which the
// start-up, replacing and import variants extend for their situation. ChangeDetails does the same
// for a refused change, worded by a Doing value that its callers pass. HistoryErrorDetails and
// ImportErrorDetails each answer one kind of failure themselves and leave the others to
// ChangeDetails. The functions keep no state and only build text: the caller has already done, or
// given up, what the text reports.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ErrorTexts)
};

// A load error as the box shows it: its message and what the system said.
QString ErrorText(const habitability::table::LoadError& error) {
    // The text gets no full stop here, because ChangeDetails sets it in parentheses inside a
    // sentence of its own. ErrorReportLine is the variant that stands alone.
    QString text = LoadErrorMessage(error);
    if (!error.SystemText.empty())
        text += QStringLiteral(": ") + QString::fromStdString(error.SystemText);
    return text;
}

// The same as a sentence of its own.
QString ErrorReportLine(const habitability::table::LoadError& error) {
    QString text = ErrorText(error);
    // The empty check must come first, as back() needs a character to return. Letters and digits
    // sort above ".", so "Too many open files" gains one, while a text that already ends in "." is
    // left alone.
    if (!text.isEmpty() && text.back() > u'.')
        text += u'.';
    return text;
}

QString SystemErrorText(const habitability::table::LoadError& error) {
    // Code 0 means there is no error number to quote, so the general sentence is used and
    // SystemText is left out with it.
    if (error.SystemCode == 0)
        return Words::tr("The system reported an error.");
    return Words::tr("The system reported: %1 (error %2).")
        .arg(QString::fromStdString(error.SystemText))
        .arg(error.SystemCode);
}

} // namespace

// The header promises that the English wording equals LoadError::Message(), so a sentence changed
// here has to change there too. ErrorText builds on this message, which therefore also turns up
// inside the texts about failed changes.
QString LoadErrorMessage(const habitability::table::LoadError& error) {
    using habitability::table::LoadFailure;
    // Every kind is listed and there is no default label, so a compiler that warns about unhandled
    // enumerators points here, and to the switch in LoadErrorDetails, when a LoadFailure is added.
    switch (error.Kind) {
    case LoadFailure::FileNotFound:
        return Words::tr("File not found");
    // Four kinds share one message; the user learns which of them it was from LoadErrorDetails,
    // which has a sentence for each.
    case LoadFailure::InvalidFilename:
    case LoadFailure::NameTooLong:
    case LoadFailure::NotAFolderOnTheWay:
    case LoadFailure::FolderNotFound:
        return Words::tr("Invalid filename");
    case LoadFailure::TooManyOpenFiles:
        return Words::tr("Too many open files");
    case LoadFailure::AccessDenied:
    case LoadFailure::ReadOnly:
        return Words::tr("File access denied");
    case LoadFailure::InvalidNumericInput:
        return Words::tr("Invalid numeric input");
    case LoadFailure::TooManyRecords:
        // Unlike most of the kinds, this one and GrewWhileRead leave records loaded, so the
        // message says what was left out rather than that the load failed.
        return Words::tr("The file holds more records than the table can take (%1); the rest "
                         "were ignored")
            .arg(habitability::table::ReferenceCapacity);
    case LoadFailure::GrewWhileRead:
        return Words::tr("The file grew while it was read; what was added was not loaded");
    // These kinds have no message of their own and leave the switch for the numbered one below it.
    // LoadErrorDetails then says in words what the number stands for.
    case LoadFailure::IsAFolder:
    case LoadFailure::NotARegularFile:
    case LoadFailure::InUse:
    case LoadFailure::SystemError:
        break;
    }
    // The second argument of tr() is a note for translators and is not shown. It belongs to the
    // key a translation is looked up by, so changing it loses the existing translations.
    return Words::tr("I/O error %1", "an error number of the operating system").arg(error.Code());
}

// Chooses the meaning by the kind of failure, then sets it below the path. The result ends without
// a line break, so the functions that add a paragraph start theirs with an empty line.
QString LoadErrorDetails(const habitability::table::LoadError& error,
                         const std::filesystem::path& path) {
    using habitability::table::LoadFailure;
    QString meaning;
    switch (error.Kind) {
    case LoadFailure::FileNotFound:
        meaning = Words::tr(
            "There is no file of that name. To give Tessomir a table:\n"
            "- start Tessomir in the folder that holds planets.dta,\n"
            "- or give the table's path when starting it: tessomir FILE,\n"
            "- or choose Open Table\u2026 (Ctrl+O) in the window's context menu, or drop the "
            "file on the window.");
        break;
    case LoadFailure::InvalidFilename:
        meaning = Words::tr("This is not a valid file name.");
        break;
    case LoadFailure::NameTooLong:
        meaning = Words::tr("The name is too long for the file system.");
        break;
    case LoadFailure::NotAFolderOnTheWay:
        meaning = Words::tr("A part of the path that should be a folder is a file.");
        break;
    case LoadFailure::FolderNotFound:
        meaning = Words::tr("A folder on the way to it does not exist.");
        break;
    case LoadFailure::TooManyOpenFiles:
        meaning = Words::tr("Too many files are open to open one more. Close some programs "
                            "or windows and try again.");
        break;
    case LoadFailure::AccessDenied:
        meaning = Words::tr("You may not read it: its permissions, or those of a folder "
                            "on the way to it, do not allow it.");
        break;
    // The braces are needed: token is initialised here, and without a scope of its own the jumps
    // to the later case labels would cross that initialisation, which does not compile.
    case LoadFailure::InvalidNumericInput: {
        const QString token =
            Words::tr("\"%1\" is not an integer.").arg(ShownBytes(error.Token, 32));
        meaning = error.Line > 0 ? Words::tr("Line %1: %2").arg(error.Line).arg(token) : token;
        // Added in both cases, with or without a line number, as the token alone does not tell
        // what a record should look like.
        meaning += Words::tr("\nEach line holds one record: four integers separated by "
                             "blanks, such as 90 5 10 20.");
        break;
    }
    case LoadFailure::IsAFolder:
        meaning = Words::tr("This is a folder, not a file: choose the table file in it.");
        break;
    case LoadFailure::NotARegularFile:
        meaning = Words::tr("This is not a regular file but a device, a pipe or a socket, "
                            "which Tessomir does not read.");
        break;
    case LoadFailure::InUse:
        meaning = Words::tr("The file is in use by another program, which is writing it. "
                            "Try again when that program has finished with it.");
        break;
    case LoadFailure::TooManyRecords:
        meaning = Words::tr("A table holds at most %1 records; remove records or split "
                            "the file.")
                      .arg(habitability::table::ReferenceCapacity);
        break;
    case LoadFailure::ReadOnly:
        meaning = Words::tr("The file is read-only: its permissions, its read-only "
                            "attribute or its file system do not let you write it.");
        break;
    case LoadFailure::GrewWhileRead:
        meaning = Words::tr("Another program wrote to the file while Tessomir read it; the "
                            "records it added were not loaded. Reload the table (F5) when "
                            "that program has finished.");
        break;
    case LoadFailure::SystemError:
        // The only kind whose meaning comes from the system's own words, which may be in another
        // language than the sentence around them.
        meaning = SystemErrorText(error);
        break;
    }
    // Both values go into one arg() call, which replaces the placeholders in a single pass. With
    // two calls, a file name that contains "%2" would receive the meaning in its place.
    return Words::tr("File: %1\n\n%2").arg(ShownPath(path), meaning);
}

QString StartupLoadErrorDetails(const habitability::table::LoadError& error,
                                const std::filesystem::path& path, const QString& exampleTable) {
    QString details = LoadErrorDetails(error, path);
    // The example is named only when there is no file: with the other failures the user has a
    // file, or a path, to put right. An empty exampleTable leaves the details as they are.
    if (error.Kind == habitability::table::LoadFailure::FileNotFound && !exampleTable.isEmpty())
        details += Words::tr("\n\nAn example table came with Tessomir: %1").arg(exampleTable);
    return details;
}

QString ReplaceErrorDetails(const habitability::table::LoadError& error,
                            const std::filesystem::path& path, const std::filesystem::path& inUse) {
    // Two paths appear in the result: first the file that failed to load, then the table that
    // Tessomir goes on using. Swapping the arguments would tell the user the opposite.
    return LoadErrorDetails(error, path) +
           Words::tr("\n\nThe table in use stays: %1").arg(ShownPath(inUse));
}

namespace {

// What the failed change was to do: adding a planet and importing some have
// words of their own for some failures.
enum class Doing { Adding, Changing, Importing };

// A change's failure in the file at path.
QString ChangeDetails(const habitability::file::ChangeError& error,
                      const std::filesystem::path& path, Doing doing) {
    using habitability::file::ChangeFailure;
    // When both flags are false the change is Doing::Changing. The choices below test adding and
    // importing and leave that case to their last branch, so a new Doing value would silently get
    // the words for a change.
    const bool adding = doing == Doing::Adding;
    const bool importing = doing == Doing::Importing;
    // A clause that follows "then" in the middle of a sentence, hence without a capital or a full
    // stop. It closes the texts for NotLoaded, HalfUnitAtEnd and EncodingWouldChange.
    const QString again = adding      ? Words::tr("add the planet again")
                          : importing ? Words::tr("import the planets again")
                                      : Words::tr("make the change again");
    QString why;
    switch (error.Kind) {
    case ChangeFailure::NotLoaded:
        // The parenthesis brings its own leading space, so the sentence reads well either way: "as
        // it is (Invalid numeric input)." with a cause, "as it is." without one. Both values are
        // filled in by one arg() call, so a "%2" in the cause's text stays as it is.
        why = Words::tr("The table file cannot be read as a table as it is%1. Correct it, "
                        "reload it (F5), then %2.")
                  .arg(error.Cause ? Words::tr(" (%1)").arg(ErrorText(*error.Cause)) : QString(),
                       again);
        break;
    case ChangeFailure::ReadOnly:
        why = Words::tr("The table is read-only: its permissions, its read-only attribute "
                        "or its file system do not let you write it.");
        break;
    case ChangeFailure::Busy:
        why = Words::tr("Another Tessomir is changing the table just now. Try again in a "
                        "moment.");
        break;
    case ChangeFailure::TableFull:
        // The count goes in as the third argument of tr(), which fills %n and lets a translation
        // choose its plural form. An import does not get here, since ImportErrorDetails answers
        // TableFull itself with the numbers involved.
        why = Words::tr("The table already holds %n records, as many as a table can.", nullptr,
                        habitability::table::ReferenceCapacity);
        break;
    case ChangeFailure::IncompleteLastRecord:
        why = importing ? Words::tr("The file's last record has fewer than four numbers, and the "
                                    "imported planets' numbers would complete it. Finish or remove "
                                    "that last record in an editor, then import the planets again.")
                        : Words::tr("The file's last record has fewer than four numbers, and the "
                                    "new planet's numbers would complete it. Finish or remove that "
                                    "last record in an editor, then add the planet again.");
        break;
    case ChangeFailure::HalfUnitAtEnd:
        // UTF-16 stores text in units of two bytes, so a single byte left over at the end is half
        // a unit.
        why = Words::tr("The file is UTF-16 text that ends in half a character. Save it "
                        "again in an editor, then %1.")
                  .arg(again);
        break;
    // Without a cause the file has been read again successfully. The user is told to look before
    // repeating the change, because the file may already hold it by now; an import needs no such
    // look, as it passes over what is known.
    case ChangeFailure::ChangedSinceRead:
        // The cause is the failure to read the changed file again.
        if (error.Cause)
            why = Words::tr("The file changed on disk since Tessomir read it, and reading it "
                            "again failed (%1). The table in use stays as it was.")
                      .arg(ErrorText(*error.Cause));
        else
            why = adding ? Words::tr("The file changed on disk since Tessomir read it, so it "
                                     "has been read again. Look at the bracket, then add the "
                                     "planet again if it is still missing.")
                  : importing
                      ? Words::tr("The file changed on disk since Tessomir read it, so it has "
                                  "been read again. Import the planets again: what is known "
                                  "by now is passed over.")
                      : Words::tr("The file changed on disk since Tessomir read it, so it "
                                  "has been read again. Look at its records, then make "
                                  "the change again if it is still needed.");
        break;
    case ChangeFailure::WriteFailed:
        // Access denied speaks of the folder, not the file: the change is written as a new file
        // that is read back and then put in place, as the CheckFailed texts tell. Other causes
        // follow in parentheses, as in "The change could not be written (Too many open files)."
        // Without a cause the parenthesis is empty and the sentence still ends properly.
        if (error.Cause && error.Cause->Kind == habitability::table::LoadFailure::AccessDenied)
            why = Words::tr("You may not write into the table's folder.");
        else if (importing)
            // A sentence of its own: the verb goes with a plural.
            why =
                Words::tr("The imported records could not be written%1.")
                    .arg(error.Cause ? Words::tr(" (%1)").arg(ErrorText(*error.Cause)) : QString());
        else
            why =
                Words::tr("%1 could not be written%2.")
                    .arg(adding ? Words::tr("The new record") : Words::tr("The change"))
                    .arg(error.Cause ? Words::tr(" (%1)").arg(ErrorText(*error.Cause)) : QString());
        break;
    case ChangeFailure::CheckFailed:
        why = adding      ? Words::tr("Read back, the new file did not hold the old records and "
                                           "the new one, so it was not put in place.")
              : importing ? Words::tr("Read back, the new file did not hold the old records "
                                      "and the imported ones, so it was not put in place.")
                          : Words::tr("Read back, the new file did not hold the old records with "
                                      "the change, so it was not put in place.");
        break;
    // Zero bytes beside characters are what plain Latin text looks like in UTF-16, so the longer
    // file could be taken for that encoding. For an import the sentence starts "With the imported
    // records" and ends "then import the planets again."
    case ChangeFailure::EncodingWouldChange:
        why = Words::tr("With %1, the start of the file would read as another encoding: it "
                        "holds zero bytes beside its characters, as UTF-16 does. Save it as "
                        "plain text or UTF-8 in an editor, then %2.")
                  .arg(adding      ? Words::tr("the new record")
                       : importing ? Words::tr("the imported records")
                                   : Words::tr("the change"),
                       again);
        break;
    case ChangeFailure::NoSuchRecord:
        // Adding never names a record; a change of one that the file does
        // not reach.
        why = Words::tr("The file holds no record at that place.");
        break;
    }
    // True for every kind but ChangedSinceRead, where another program has altered the file and the
    // closing sentence "The file is as it was." would be false.
    const bool created = error.Kind != ChangeFailure::ChangedSinceRead;
    return Words::tr("File: %1\n\n%2%3")
        .arg(ShownPath(path), why, created ? Words::tr("\n\nThe file is as it was.") : QString());
}

} // namespace

QString AppendErrorDetails(const habitability::file::ChangeError& error,
                           const std::filesystem::path& path) {
    return ChangeDetails(error, path, Doing::Adding);
}

QString ChangeErrorDetails(const habitability::file::ChangeError& error,
                           const std::filesystem::path& path) {
    return ChangeDetails(error, path, Doing::Changing);
}

// Handles ChangedSinceRead itself, because ChangeDetails would advise to make the change again,
// and after the history is dropped there is nothing left to undo or redo. It tells of three
// outcomes: the file was read again, it is gone, or it is no table now.
QString HistoryErrorDetails(const habitability::file::ChangeError& error,
                            const std::filesystem::path& path) {
    using habitability::table::LoadFailure;
    // Both returns append this, so call the function only when the history really has been
    // cleared; nothing is cleared here. It starts with an empty line to stand as a paragraph of
    // its own.
    const QString cleared =
        Words::tr("\n\nThe history of changes was cleared: the changes made before can no "
                  "longer be undone or made again.");
    if (error.Kind != habitability::file::ChangeFailure::ChangedSinceRead)
        return ChangeDetails(error, path, Doing::Changing) + cleared;
    QString why;
    // No cause means that reading the changed file again worked, so the list already shows the new
    // records. With a cause the list still shows the old ones, and the texts below say so.
    if (!error.Cause) {
        why = Words::tr("Another program changed the file since Tessomir last read or wrote "
                        "it, so nothing was written: the file is as that program left it. It "
                        "has been read again, and the list shows it so.");
    } else {
        switch (error.Cause->Kind) {
        // A missing folder counts as a missing file, since moving or deleting the folder takes the
        // file with it.
        case LoadFailure::FileNotFound:
        case LoadFailure::FolderNotFound:
            why = Words::tr("The file is gone: it was deleted, moved or renamed since Tessomir "
                            "last read it. Nothing was written. The list shows the records last "
                            "read from it until a file of that name is back.");
            break;
        // What is put into now must end in a full stop, because "Nothing was written." follows it
        // directly. That is why the last branch takes ErrorReportLine and not ErrorText: "Invalid
        // numeric input" becomes "Invalid numeric input." there.
        default: {
            QString now;
            if (error.Cause->Kind == LoadFailure::IsAFolder)
                now = Words::tr("a folder now has its name.");
            else if (error.Cause->Kind == LoadFailure::NotARegularFile)
                now = Words::tr("a device, a pipe or a socket now has its name.");
            else
                now = ErrorReportLine(*error.Cause);
            why = Words::tr("Another program changed the file since Tessomir last read it, and "
                            "it cannot be read as a table now: %1 Nothing was written. The list "
                            "shows the records last read from it.")
                      .arg(now);
            break;
        }
        }
    }
    return Words::tr("File: %1\n\n%2").arg(ShownPath(path), why) + cleared;
}

QString ImportLoadErrorDetails(const habitability::table::LoadError& error,
                               const std::filesystem::path& path,
                               const std::filesystem::path& inUse) {
    // The advice on giving Tessomir a table is for the table in use.
    const QString details =
        error.Kind == habitability::table::LoadFailure::FileNotFound
            ? Words::tr("File: %1\n\nThere is no file of that name.").arg(ShownPath(path))
            : LoadErrorDetails(error, path);
    // The path at the end is the table in use, while the one at the top is the file that was to be
    // imported.
    return details + Words::tr("\n\nNothing was imported; the table in use is as it was: %1")
                         .arg(ShownPath(inUse));
}

QString ImportErrorDetails(const habitability::file::ChangeError& error,
                           const std::filesystem::path& path, std::int64_t held,
                           std::int64_t added) {
    // Only a full table needs the two counts, so for the other kinds held and added have no effect
    // on the text.
    if (error.Kind != habitability::file::ChangeFailure::TableFull)
        return ChangeDetails(error, path, Doing::Importing);
    // With held 900 and added 250 the text says that the table would hold 1150. The sum is made in
    // 64 bits, and the counts must be those the refusal was based on for it to make sense.
    return Words::tr("File: %1\n\nThe table holds %2 records; with the %3 to add it would "
                     "hold %4, more than the %5 a table can. Remove records from it, or "
                     "import a smaller file.\n\nThe file is as it was.")
        .arg(ShownPath(path))
        .arg(held)
        .arg(added)
        .arg(held + added)
        .arg(habitability::table::ReferenceCapacity);
}

} // namespace tessomir::texts
