// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "TableMessages.h"

#include "habitability/LoadError.h"
#include "habitability/ReferenceTable.h"

#include <QTest>
#include <memory>

using habitability::LoadFailure;
// Lets Qt's type system hold the enum, as the "kind" column of loadErrorDetails needs; the macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(LoadFailure)

class TableMessagesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills the table, then its partner
    // runs once for each row.
    void shownBytes_data();
    void shownBytes();
    void loadErrorDetails_data();
    void loadErrorDetails();
    void tableDescription_data();
    void tableDescription();
};

void TableMessagesTest::shownBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    // 64 is more than the length of any input given it, so those rows try the escaping alone; the
    // last rows try the cut.
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QByteArray("abc") << 64 << "abc";
    QTest::newRow("UTF-8 letters stay")
        << QByteArray("\xC3\xA9t\xC3\xA9") << 64 << QString::fromUtf8("\xC3\xA9t\xC3\xA9");
    // 0xE9 opens a three-byte UTF-8 sequence, but "t" can't continue it, so the byte is escaped by
    // itself and the "t" stays.
    QTest::newRow("Latin-1 byte") << QByteArray("\xE9t\xE9") << 64 << "\\xE9t\\xE9";
    QTest::newRow("control bytes") << QByteArray("a\x01\x7F", 3) << 64 << "a\\x01\\x7F";
    // The length is given because QByteArray would otherwise stop at the NUL and hold only "a".
    QTest::newRow("NUL") << QByteArray("a\0b", 3) << 64 << "a\\x00b";
    // The backslash itself is escaped, so text that spells \x41 can't be taken for an escaped byte
    // 0x41.
    QTest::newRow("backslash") << QByteArray("a\\x41") << 64 << "a\\x5Cx41";
    // Valid UTF-8 that would reorder the text around it is escaped as well, byte by byte. The
    // literal is split because a hex escape takes in every hex digit that follows, here the "2".
    QTest::newRow("right-to-left override") << QByteArray("1\xE2\x80\xAE"
                                                          "2")
                                            << 64 << "1\\xE2\\x80\\xAE2";
    QTest::newRow("line separator") << QByteArray("1\xE2\x80\xA8"
                                                  "2")
                                    << 64 << "1\\xE2\\x80\\xA82";
    // 0xC0 0xAF would decode to "/" in two bytes where one is enough, a form UTF-8 forbids.
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << 64 << "\\xC0\\xAF";
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << 64 << "\\xED\\xA0\\x80";
    // 0xE2 0x82 begins a three-byte character whose last byte never comes; both bytes are escaped.
    QTest::newRow("sequence cut by the end") << QByteArray("a\xE2\x82") << 64 << "a\\xE2\\x82";
    // Markup passes through as it is, so a caller that shows the result as rich text has to escape
    // it first.
    QTest::newRow("markup stays text") << QByteArray("<b>1</b>") << 64 << "<b>1</b>";
    QTest::newRow("cut") << QByteArray("123456") << 4 << QString::fromUtf8("1234\u2026");
    // A limit of 3 falls between the two bytes of the last character, so the cut moves back to 2
    // bytes. The ellipsis is not counted in the limit.
    QTest::newRow("never inside a character")
        << QByteArray("12\xC3\xA9") << 3 << QString::fromUtf8("12\u2026");
    QTest::newRow("exactly the limit") << QByteArray("1234") << 4 << "1234";
}

void TableMessagesTest::shownBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, maxBytes);
    QFETCH(QString, shown);
    // The view is built with its size, so the row with a NUL reaches the function whole.
    QCOMPARE(tessomir::ShownBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                  std::size_t(maxBytes)),
             shown);
}

void TableMessagesTest::loadErrorDetails_data() {
    QTest::addColumn<LoadFailure>("kind");
    QTest::addColumn<int>("systemCode");
    QTest::addColumn<QByteArray>("token");
    // Fragments that must each occur somewhere in the text, in any order; the wording around them
    // is free to change.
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
    // The token is shown with the same escapes as in shownBytes, and the 7 is the line number that
    // the test gives every error.
    QTest::newRow("not an integer")
        << LoadFailure::InvalidNumericInput << 0 << QByteArray("v\xE9lue")
        << QStringList{"Line 7: \"v\\xE9lue\" is not an integer.", "such as 90 5 10 20"};
    QTest::newRow("a folder") << LoadFailure::IsAFolder << 0 << QByteArray()
                              << QStringList{"This is a folder"};
    QTest::newRow("a pipe") << LoadFailure::NotARegularFile << 0 << QByteArray()
                            << QStringList{"is not a regular file"};
    QTest::newRow("being written") << LoadFailure::InUse << 0 << QByteArray()
                                   << QStringList{"is in use by another program", "Try again"};
    // 100001 is the count, one more than the highest index, 100000, used in tableDescription.
    QTest::newRow("too many records") << LoadFailure::TooManyRecords << 0 << QByteArray()
                                      << QStringList{"at most 100001 records"};
    QTest::newRow("grew while read") << LoadFailure::GrewWhileRead << 0 << QByteArray()
                                     << QStringList{"were not loaded", "Reload the table (F5)"};
    QTest::newRow("another system error")
        << LoadFailure::SystemError << 5 << QByteArray()
        << QStringList{"The system reported: Input/output error (error 5)."};
}

void TableMessagesTest::loadErrorDetails() {
    QFETCH(LoadFailure, kind);
    QFETCH(int, systemCode);
    QFETCH(QByteArray, token);
    QFETCH(QStringList, phrases);

    // Every row carries this system message, but only the last row expects to find it, together
    // with its code.
    habitability::LoadError error(kind, systemCode, "Input/output error");
    error.Token = token.toStdString();
    error.Line = 7;
    // The path has tags in it to check that it comes through as plain text, followed by an empty
    // line.
    const QString details = tessomir::LoadErrorDetails(error, "/home/me/<i>tables</i>/p.dta");
    QVERIFY2(details.startsWith("File: /home/me/<i>tables</i>/p.dta\n\n"), qPrintable(details));
    for (const QString& phrase : phrases)
        QVERIFY2(details.contains(phrase), qPrintable(details));
}

void TableMessagesTest::tableDescription_data() {
    // An index, not a count: 2 stands for three records, and 0 for one.
    QTest::addColumn<int>("lastIndex");
    QTest::addColumn<int>("firstValue");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("description");
    QTest::newRow("three records") << 2 << 90 << ""
                                   << "Table: /t/planets.dta\n3 records";
    QTest::newRow("one record") << 0 << 100 << ""
                                << "Table: /t/planets.dta\n1 record";
    // This row and the next both have a last index of 0 and a failure; the first record's value
    // alone tells them apart, 0 for nothing read and 90 for a record that was.
    QTest::newRow("missing at start-up") << 0 << 0 << "File not found."
                                         << "Table: /t/planets.dta\nNot loaded: File not found.\n"
                                            "The bounds come from one empty record: 0<0<0.";
    QTest::newRow("bad token after the first record")
        << 0 << 90 << "Invalid numeric input."
        << "Table: /t/planets.dta\nNot loaded: Invalid numeric input.\n"
           "The bounds come from the file's first record alone.";
    // With more than one record the failure no longer reads "Not loaded": the count comes first,
    // then the failure.
    QTest::newRow("full table") << 100000 << 90 << "Too many."
                                << "Table: /t/planets.dta\n100001 records, then: Too many.";
}

void TableMessagesTest::tableDescription() {
    QFETCH(int, lastIndex);
    QFETCH(int, firstValue);
    QFETCH(QString, failure);
    QFETCH(QString, description);

    // Only the last index and the first record's value are set. The other records stay as
    // constructed, even in the row that claims 100001.
    auto table = std::make_unique<habitability::ReferenceTable>();
    table->LastIndex = lastIndex;
    table->Records[0].Value = firstValue;
    QCOMPARE(tessomir::TableDescription("/t/planets.dta", *table, failure), description);
}

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TableMessagesTest)

#include "TableMessagesTest.moc"
