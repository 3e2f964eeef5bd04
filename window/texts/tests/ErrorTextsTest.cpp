// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "texts/ErrorTexts.h"

#include "habitability/table/LoadError.h"

#include <QDir>
#include <QTest>

using namespace tessomir::texts;

using habitability::table::LoadFailure;
// Checks the texts for a table that failed to load: the details under the report, and the report
// itself against the core's own wording. Each row of the first test makes a LoadError from a kind,
// a system code and a token, and looks for phrases in the resulting details. No translation is
// installed, so the texts are compared in English, as written. The declaration here lets Qt's
// meta-type system hold a LoadFailure, which a column of test data needs.
Q_DECLARE_METATYPE(LoadFailure)

class ErrorTextsTest : public QObject {
    Q_OBJECT

private slots:
    void loadErrorDetails_data();
    void loadErrorDetails();
    void englishMessagesAreTheCoresOwn();
};

// The four values of a row follow the order of the columns. A token is written as a QByteArray
// because Qt Test would store a bare literal as a QString, which is not this column's type. The
// line number and the system's text are the same for all rows and are set in the test itself.
void ErrorTextsTest::loadErrorDetails_data() {
    QTest::addColumn<LoadFailure>("kind");
    QTest::addColumn<int>("systemCode");
    QTest::addColumn<QByteArray>("token");
    QTest::addColumn<QStringList>("phrases");

    QTest::newRow("missing file") << LoadFailure::FileNotFound << 2 << QByteArray()
                                  << QStringList{
                                         "There is no file of that name.",
                                         "start Tessomir in the folder that holds planets.dta",
                                         "tessomir FILE", "Open Table\u2026 (Ctrl+O)"};
    QTest::newRow("a file on the way") << LoadFailure::NotAFolderOnTheWay << 20 << QByteArray()
                                       << QStringList{"should be a folder is a file"};
    QTest::newRow("name too long")
        << LoadFailure::NameTooLong << 36 << QByteArray() << QStringList{"too long"};
    QTest::newRow("not a name") << LoadFailure::InvalidFilename << 0 << QByteArray()
                                << QStringList{"not a valid file name"};
    QTest::newRow("too many open files") << LoadFailure::TooManyOpenFiles << 24 << QByteArray()
                                         << QStringList{"Too many files are open"};
    QTest::newRow("access denied")
        << LoadFailure::AccessDenied << 13 << QByteArray() << QStringList{"You may not read it"};
    // The byte E9 would start a three-byte UTF-8 sequence, but "l" cannot continue one, so the
    // details must show it as the four characters \xE9. In the literal the escape ends by itself,
    // "l" being no hexadecimal digit.
    QTest::newRow("not an integer")
        << LoadFailure::InvalidNumericInput << 0 << QByteArray("v\xE9lue")
        << QStringList{"Line 7: \"v\\xE9lue\" is not an integer.", "such as 90 5 10 20"};
    QTest::newRow("a folder") << LoadFailure::IsAFolder << 0 << QByteArray()
                              << QStringList{"This is a folder"};
    QTest::newRow("a pipe") << LoadFailure::NotARegularFile << 0 << QByteArray()
                            << QStringList{"is not a regular file"};
    QTest::newRow("being written") << LoadFailure::InUse << 0 << QByteArray()
                                   << QStringList{"is in use by another program", "Try again"};
    QTest::newRow("too many records") << LoadFailure::TooManyRecords << 0 << QByteArray()
                                      << QStringList{"at most 100001 records"};
    QTest::newRow("grew while read") << LoadFailure::GrewWhileRead << 0 << QByteArray()
                                     << QStringList{"were not loaded", "Reload the table (F5)"};
    // The phrase joins the text given to LoadError in the test with this row's code, 5.
    QTest::newRow("another system error")
        << LoadFailure::SystemError << 5 << QByteArray()
        << QStringList{"The system reported: Input/output error (error 5)."};
}

void ErrorTextsTest::loadErrorDetails() {
    QFETCH(LoadFailure, kind);
    QFETCH(int, systemCode);
    QFETCH(QByteArray, token);
    QFETCH(QStringList, phrases);

    habitability::table::LoadError error(kind, systemCode, "Input/output error");
    error.Token = token.toStdString();
    error.Line = 7;
    // The folder's name looks like markup, and the check below wants it back unchanged but for the
    // system's separators.
    const QString details =
        tessomir::texts::LoadErrorDetails(error, "/home/me/<i>tables</i>/p.dta");
    // The path comes first, then a blank line, then the reason. A failure prints the whole text.
    QVERIFY2(details.startsWith(
                 "File: " + QDir::toNativeSeparators("/home/me/<i>tables</i>/p.dta") + "\n\n"),
             qPrintable(details));
    // Phrases are searched for, not the whole text compared, so wording outside them can change
    // without breaking a row.
    for (const QString& phrase : phrases)
        QVERIFY2(details.contains(phrase), qPrintable(details));
}

// The loop turns the numbers from 0 to SystemError into kinds, so it reaches every kind only while
// SystemError is the last one and the values have no gaps. A kind added after it would go
// untested.
void ErrorTextsTest::englishMessagesAreTheCoresOwn() {
    // The box's main text, byte for byte what the core says, for every kind.
    for (int kind = 0; kind <= int(LoadFailure::SystemError); ++kind)
        for (const int systemCode : {0, 5, 32}) {
            const habitability::table::LoadError error(LoadFailure(kind), systemCode,
                                                       "Access denied");
            QCOMPARE(tessomir::texts::LoadErrorMessage(error),
                     QString::fromStdString(error.Message()));
        }
}

// A QCoreApplication is enough here: the functions tested return strings and no widget is made.
QTEST_GUILESS_MAIN(ErrorTextsTest)

#include "ErrorTextsTest.moc"
