// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The program's seam to the system: the command line as main gets it, the
// table's path as the system handed it over, and printing. One table of rows,
// each for the systems it shows; a row runs where its system is the one at
// hand.
#include "system/ProgramSystem.h"

#include "main/Program.h"

#include <QApplication>
#include <QProcess>
#include <QSysInfo>
#include <QTest>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

using namespace tessomir;
using namespace tessomir::system;

Q_DECLARE_METATYPE(std::filesystem::path)

namespace {

// Set in the environment of this program started again by a test: it then
// starts as the program does and reports what it got, instead of testing.
constexpr char ReportStart[] = "TESSOMIR_TEST_REPORT_START";

// Code units in hexadecimal, each followed by a blank: text of any kind
// passes a pipe unchanged.
template <typename Units> QString Hex(const Units& units) {
    QString text;
    for (const auto unit : units) {
        using Unit = std::make_unsigned_t<std::remove_cv_t<decltype(unit)>>;
        text += QString::number(static_cast<Unit>(unit), 16) + u' ';
    }
    return text;
}

QString Hex(const QString& text) {
    return Hex(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                   std::size_t(text.size())));
}

// What main makes of its start: the arguments after the program's name, the
// table named, and its path; in hexadecimal, one line each.
QString Started(int argc, char* argv[]) {
    const QStringList arguments = tessomir::system::Arguments(argc, argv);
    const tessomir::CommandLine command = tessomir::ParseCommandLine(arguments);
    QString report;
    for (const QString& argument : arguments.mid(1))
        report += Hex(argument) + u',';
    report += u'\n' + Hex(command.TableFile) + u'\n' +
              Hex(tessomir::system::TablePath(command.TableFile, arguments, argv).native()) + u'\n';
    return report;
}

QString Expected(const QStringList& arguments, const QString& tableFile,
                 const std::filesystem::path& path) {
    QString report;
    for (const QString& argument : arguments)
        report += Hex(argument) + u',';
    return report + u'\n' + Hex(tableFile) + u'\n' + Hex(path.native()) + u'\n';
}

bool OnWindows() {
    return QSysInfo::productType() == QStringLiteral("windows");
}

std::filesystem::path PathOf(const char16_t* text) {
    return std::filesystem::path(std::u16string(text));
}

} // namespace

class ProgramSystemTest : public QObject {
    Q_OBJECT

private slots:
    void startedWith_data();
    void startedWith();
    void printGoesToTheStreamAsked();
    void typedProgramName();
};

// How a row's arguments reach the program.
enum class Start {
    Here,    // as argv, bytes, in this process: only where main's arguments are argv
    Another, // by another program, as QProcess starts one
};
Q_DECLARE_METATYPE(Start)

void ProgramSystemTest::startedWith_data() {
    QTest::addColumn<Start>("start");
    QTest::addColumn<QList<QByteArray>>("argv");     // Here: after the program's name
    QTest::addColumn<QStringList>("arguments");      // as main reads them, after the name
    QTest::addColumn<QString>("tableFile");          // as parsed
    QTest::addColumn<std::filesystem::path>("path"); // as the table is opened

    const QString letters = QString::fromUtf16(u"\u00e9t\u00e9 \u0436\u65e5 \U0001F600.dta");
    const bool windows = OnWindows();

    // Every system: another program hands over a name of blanks, a quote and
    // letters of three scripts and beyond the BMP, which come back whole.
    QTest::newRow("another program: letters, blanks and a quote")
        << Start::Another << QList<QByteArray>{}
        << QStringList{"-style", "fusion", "my \"" + letters} << "my \"" + letters
        << PathOf(u"my \"\u00e9t\u00e9 \u0436\u65e5 \U0001F600.dta");
    QTest::newRow("another program: no table")
        << Start::Another << QList<QByteArray>{} << QStringList{"-platform", "offscreen"}
        << QString() << std::filesystem::path();

    if (windows) {
        // The ANSI code page holds none of these letters: argv would hold
        // question marks, and the wide command line holds them all.
        QTest::newRow("Windows: a name beyond the ANSI code page")
            << Start::Another << QList<QByteArray>{} << QStringList{letters} << letters
            << PathOf(u"\u00e9t\u00e9 \u0436\u65e5 \U0001F600.dta");
        return;
    }
    // POSIX: main's arguments are argv's bytes. A name that is not valid in
    // the locale's encoding (UTF-8) reads with U+FFFD, and its path keeps the
    // bytes.
    QTest::newRow("POSIX: argv's bytes")
        << Start::Here << QList<QByteArray>{"-reverse", "t\xc3\xa9.dta"}
        << QStringList{"-reverse", QString::fromUtf16(u"t\u00e9.dta")}
        << QString::fromUtf16(u"t\u00e9.dta") << std::filesystem::path("t\xc3\xa9.dta");
    QTest::newRow("POSIX: a name not valid in the locale's encoding")
        << Start::Here << QList<QByteArray>{"\xff\xfe-planets.dta"}
        << QStringList{QString::fromUtf16(u"\ufffd\ufffd-planets.dta")}
        << QString::fromUtf16(u"\ufffd\ufffd-planets.dta")
        << std::filesystem::path("\xff\xfe-planets.dta");
    // Two arguments read alike; the name is the last, and so are its bytes.
    QTest::newRow("POSIX: two arguments that read alike")
        << Start::Here << QList<QByteArray>{"-style", "\xff.dta", "\xfe.dta"}
        << QStringList{"-style", QString::fromUtf16(u"\ufffd.dta"),
                       QString::fromUtf16(u"\ufffd.dta")}
        << QString::fromUtf16(u"\ufffd.dta") << std::filesystem::path("\xfe.dta");
}

void ProgramSystemTest::startedWith() {
    QFETCH(Start, start);
    QFETCH(QList<QByteArray>, argv);
    QFETCH(QStringList, arguments);
    QFETCH(QString, tableFile);
    QFETCH(std::filesystem::path, path);

    QString report;
    if (start == Start::Here) {
        QByteArray program("tessomir");
        std::vector<char*> pointers{program.data()};
        for (QByteArray& argument : argv)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        report = Started(int(pointers.size()) - 1, pointers.data());
    } else {
        QProcess again;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ReportStart), QStringLiteral("1"));
        again.setProcessEnvironment(environment);
        again.start(QCoreApplication::applicationFilePath(), arguments);
        QVERIFY(again.waitForFinished());
        QCOMPARE(again.exitCode(), 0);
        report = QString::fromLatin1(again.readAllStandardOutput());
    }
    QCOMPARE(report, Expected(arguments, tableFile, path));
}

// Started again, the program prints a line on each stream, and only there.
void ProgramSystemTest::printGoesToTheStreamAsked() {
    QProcess again;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ReportStart), QStringLiteral("1"));
    again.setProcessEnvironment(environment);
    again.start(QCoreApplication::applicationFilePath(), QStringList{"t.dta"});
    QVERIFY(again.waitForFinished());
    QVERIFY(again.readAllStandardOutput().endsWith("\n"));
    QCOMPARE(again.readAllStandardError(), QByteArray("on the error stream\n"));
}

void ProgramSystemTest::typedProgramName() {
    const QString typed = OnWindows() ? QStringLiteral("tessomir") : QStringLiteral("tessomir.exe");
    QCOMPARE(tessomir::system::TypedProgramName(QStringLiteral("tessomir.exe")), typed);
    QCOMPARE(tessomir::system::TypedProgramName(QStringLiteral("tessomir")),
             QStringLiteral("tessomir"));
    QCOMPARE(tessomir::system::TypedProgramName(QStringLiteral("Tessomir.EXE")),
             OnWindows() ? QStringLiteral("Tessomir") : QStringLiteral("Tessomir.EXE"));
}

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsSet(ReportStart)) {
        tessomir::system::Print(Started(argc, argv), false);
        tessomir::system::Print(QStringLiteral("on the error stream\n"), true);
        return 0;
    }
    QApplication application(argc, argv);
    ProgramSystemTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ProgramSystemTest.moc"
