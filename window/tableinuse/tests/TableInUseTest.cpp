// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// The table in use without a window: the start-up load, replacements that
// succeed or fail, and following the file once it was named.
#include "tableinuse/TableInUse.h"

#include "habitability/file/FileChange.h"
#include "habitability/system/SystemFileChange.h"
#include "testing/WindowTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

using namespace tessomir::tableinuse;
using namespace tessomir::testsupport;

namespace {

const QByteArray ThreePlanets = "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n";
const QByteArray TwoPlanets = "70 1 2 3\r\n20 90 90 90\r\n";

std::filesystem::path PathOf(const QString& path) {
    return QFile(path).filesystemFileName();
}

// A path as Qt writes it, with / between folders on every system.
QString NameOf(const std::filesystem::path& path) {
    return QFileInfo(path).absoluteFilePath();
}

enum class Save { InPlace, RenameOver, Burst };

} // namespace

class TableInUseTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startupLoadKeepsWhatItRead_data();
    void startupLoadKeepsWhatItRead();
    void followsOnlyANamedTable_data();
    void followsOnlyANamedTable();
    void nameThatIsNotUtf8();
    void failedReplacementKeepsTheTable();
    void replacementsTakeTurnsInTwoTables();
    void reloadsWhenTheFileChanges_data();
    void reloadsWhenTheFileChanges();
    void aChangeCutOffIsUndoneAndToldOnce();
    void aJournalNotTheUsersOwnIsLeftAloneAndTold();

private:
    // A fresh table in use for planets.dta in the folder, or for name.
    void Make(const QString& name = {});
    QString Write(const QString& name, const QByteArray& bytes);
    std::int32_t Records() const { return table->Table().LastIndex + 1; }

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TableInUse> table;
    QStringList replaced;
    QStringList failed;
    QString startFolder;
};

void TableInUseTest::init() {
    startFolder = QDir::currentPath();
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    QVERIFY(QDir::setCurrent(folder->path()));
    replaced.clear();
    failed.clear();
}

void TableInUseTest::cleanup() {
    table.reset();
    QDir::setCurrent(startFolder);
    folder.reset();
}

void TableInUseTest::Make(const QString& name) {
    table = std::make_unique<TableInUse>(PathOf(name));
    connect(table.get(), &TableInUse::Replaced, this,
            [this](const std::filesystem::path& path) { replaced << NameOf(path); });
    connect(table.get(), &TableInUse::Failed, this,
            [this](const habitability::table::LoadError& error, const std::filesystem::path&) {
                failed << QString::fromStdString(error.Message());
            });
}

QString TableInUseTest::Write(const QString& name, const QByteArray& bytes) {
    return tessomir::testsupport::WriteFile(folder->filePath(name), bytes);
}

void TableInUseTest::startupLoadKeepsWhatItRead_data() {
    QTest::addColumn<int>("goodRecords");
    // A small table is read when it is waited for, a larger one on a thread
    // of its own from the start: the same load either way.
    QTest::newRow("small, read when waited for") << 1;
    QTest::newRow("over 64 KiB, read on a thread") << 6000;
}

void TableInUseTest::startupLoadKeepsWhatItRead() {
    QFETCH(int, goodRecords);

    // The table is read in place at start-up: what came before the bad token
    // stays in use.
    Write("planets.dta", QByteArray("90 5 10 20\r\n").repeated(goodRecords) + "60 x 30 40\r\n");
    Make();
    const auto error = table->LoadAtStartup();
    QVERIFY(error);
    QCOMPARE(error->Kind, habitability::table::LoadFailure::InvalidNumericInput);
    QCOMPARE(table->Table().Records[0], (habitability::table::ReferenceRecord{90, 5, 10, 20}));
    QCOMPARE(table->Table().Records[goodRecords - 1],
             (habitability::table::ReferenceRecord{90, 5, 10, 20}));
    QCOMPARE(table->Table().LastIndex, 0);
    QCOMPARE(NameOf(table->File()), folder->filePath("planets.dta"));
    QVERIFY(replaced.isEmpty());
    QVERIFY(failed.isEmpty());
}

void TableInUseTest::followsOnlyANamedTable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("followed");
    QTest::newRow("planets.dta by default") << "" << false;
    QTest::newRow("named at start-up") << "planets.dta" << true;
}

void TableInUseTest::followsOnlyANamedTable() {
    QFETCH(QString, name);
    QFETCH(bool, followed);

    Write("planets.dta", ThreePlanets);
    Make(name);
    QVERIFY(!table->LoadAtStartup());
    const auto* watcher = table->findChild<QFileSystemWatcher*>();
    QVERIFY(watcher);
    QCOMPARE(watcher->files().isEmpty(), !followed);

    // Reloading names it.
    table->Reload();
    QCOMPARE(replaced, QStringList{folder->filePath("planets.dta")});
    QCOMPARE(watcher->files(), QStringList{folder->filePath("planets.dta")});
    QCOMPARE(watcher->directories(), QStringList{folder->path()});
}

void TableInUseTest::nameThatIsNotUtf8() {
    // A name as the file system holds it, whatever the locale: Latin-1 bytes
    // on POSIX, and on Windows a character that no ANSI code page holds.
#ifdef _WIN32
    const std::filesystem::path name = PathOf(folder->path()) / L"t\u4E16.dta";
#else
    const std::filesystem::path name = PathOf(folder->path()) / "t\xE9.dta";
#endif
    {
        std::ofstream file(name, std::ios::binary);
        file << TwoPlanets.constData();
    }
    table = std::make_unique<TableInUse>(name);
    QVERIFY(!table->LoadAtStartup());
    QCOMPARE(Records(), 2);
    QCOMPARE(table->File(), name);
}

void TableInUseTest::failedReplacementKeepsTheTable() {
    Write("planets.dta", ThreePlanets);
    Write("bad.dta", "1 2 3 4\r\nfive 6 7 8\r\n");
    Make();
    QVERIFY(!table->LoadAtStartup());
    const habitability::table::ReferenceTable* inUse = &table->Table();

    for (const char* bad : {"bad.dta", "missing.dta"}) {
        table->Replace(PathOf(folder->filePath(QString::fromLatin1(bad))));
        QCOMPARE(&table->Table(), inUse);
        QCOMPARE(Records(), 3);
        QCOMPARE(table->Table().Records[2], (habitability::table::ReferenceRecord{30, 40, 60, 80}));
        QCOMPARE(NameOf(table->File()), folder->filePath("planets.dta"));
    }
    QCOMPARE(failed, (QStringList{"Invalid numeric input", "File not found"}));
    QVERIFY(replaced.isEmpty());
}

void TableInUseTest::replacementsTakeTurnsInTwoTables() {
    // A replacement is read into the spare table; the two change places, and
    // no table is allocated again. A record of the longer table never lingers
    // in the shorter one.
    Write("planets.dta", ThreePlanets);
    const QString two = Write("two.dta", TwoPlanets);
    Make();
    QVERIFY(!table->LoadAtStartup());
    const habitability::table::ReferenceTable* first = &table->Table();

    table->Replace(PathOf(two));
    const habitability::table::ReferenceTable* second = &table->Table();
    QVERIFY(second != first);
    QCOMPARE(Records(), 2);
    table->Replace(PathOf(folder->filePath("planets.dta")));
    QCOMPARE(&table->Table(), first);
    table->Replace(PathOf(two));
    QCOMPARE(&table->Table(), second);
    QCOMPARE(table->Table().Records[2], habitability::table::ReferenceRecord{});
    QCOMPARE(replaced.size(), 3);
}

void TableInUseTest::reloadsWhenTheFileChanges_data() {
    QTest::addColumn<int>("save");
    QTest::addColumn<bool>("namedAtStartup"); // else after a reload
    QTest::newRow("rewritten in place") << int(Save::InPlace) << false;
    QTest::newRow("a new file renamed over it") << int(Save::RenameOver) << false;
    QTest::newRow("renamed over, named at start-up") << int(Save::RenameOver) << true;
    QTest::newRow("a burst of writes") << int(Save::Burst) << true;
}

void TableInUseTest::reloadsWhenTheFileChanges() {
    QFETCH(int, save);
    QFETCH(bool, namedAtStartup);
#ifdef _WIN32
    if (Save(save) == Save::Burst)
        QSKIP("Qt on Windows tells a change by the file's time and size, which writes of the "
              "same bytes within a moment leave alone");
#endif

    const QString path = Write("planets.dta", ThreePlanets);
    Make(namedAtStartup ? "planets.dta" : "");
    QVERIFY(!table->LoadAtStartup());
    if (!namedAtStartup) {
        table->Reload();
        replaced.clear();
    }
    QCOMPARE(Records(), 3);

    const auto saveAs = [&](const QByteArray& bytes) {
        switch (Save(save)) {
        case Save::InPlace:
            Write("planets.dta", bytes);
            break;
        case Save::RenameOver: {
            const QString fresh = Write(".planets.dta.swp", bytes);
            std::error_code error;
            std::filesystem::rename(PathOf(fresh), PathOf(path), error);
            QVERIFY2(!error, error.message().c_str());
            break;
        }
        case Save::Burst: {
            // Truncated and written in pieces, as some editors do, each write
            // seen before the next: they load once, when the writes have
            // settled. The window to settle is widened so that a slow machine
            // still writes all within it.
            table->findChild<QTimer*>("ReloadTimer")->setInterval(1000);
            QSignalSpy seen(table->findChild<QFileSystemWatcher*>(),
                            &QFileSystemWatcher::fileChanged);
            for (int i = 0; i < 3; ++i) {
                const qsizetype before = seen.count();
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(bytes.left(bytes.size() / 2));
                file.flush();
                file.write(bytes.mid(bytes.size() / 2));
                file.close();
                QTRY_VERIFY(seen.count() > before);
            }
            break;
        }
        }
    };

    saveAs(TwoPlanets);
    QTRY_COMPARE(replaced.size(), 1);
    QCOMPARE(Records(), 2);
    // Every change has been seen, and loaded once.
    QTRY_VERIFY(!table->findChild<QTimer*>("ReloadTimer")->isActive());
    QCoreApplication::processEvents();
    QCOMPARE(replaced.size(), 1);

    // And the next save is followed as well, however the last one was made.
    saveAs(ThreePlanets);
    QTRY_COMPARE(replaced.size(), 2);
    QCOMPARE(Records(), 3);
    QVERIFY(failed.isEmpty());
}

void TableInUseTest::aChangeCutOffIsUndoneAndToldOnce() {
    // A second name makes the change go in place, with its journal; it ends
    // as a crash would once the new bytes are written.
    const QString path = Write(QStringLiteral("planets.dta"), ThreePlanets);
    std::filesystem::create_hard_link(PathOf(path), PathOf(folder->filePath("second.dta")));
    habitability::file::SetChangeStepHook([](const char* call) {
        return std::string_view(call) == "remove journal" ? habitability::file::ChangeStep::Stop
                                                          : habitability::file::ChangeStep::Go;
    });
    auto result = habitability::table::NewReferenceTable();
    QVERIFY(habitability::file::ChangeTableFile(PathOf(path), habitability::file::RemoveRecordAt{0},
                                                habitability::system::SignatureOf(PathOf(path)),
                                                *result));
    habitability::file::SetChangeStepHook({});
    QCOMPARE_NE(tessomir::testsupport::FileBytes(path), ThreePlanets);

    Make(QStringLiteral("planets.dta"));
    QVERIFY(!table->LoadAtStartup());
    QCOMPARE(Records(), 3);
    QCOMPARE(tessomir::testsupport::FileBytes(path), ThreePlanets);
    QVERIFY2(table->Recovery().contains(QStringLiteral("undone")), qPrintable(table->Recovery()));
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("planets.dta"), QStringLiteral("second.dta")}));

    table->Reload();
    QVERIFY(table->Recovery().isEmpty());
}

void TableInUseTest::aJournalNotTheUsersOwnIsLeftAloneAndTold() {
    const QString path = Write(QStringLiteral("planets.dta"), ThreePlanets);
    habitability::file::SetChangeStepHook([](const char* call) {
        const std::string_view what(call);
        return what == "new file"         ? habitability::file::ChangeStep::Fail
               : what == "remove journal" ? habitability::file::ChangeStep::Stop
                                          : habitability::file::ChangeStep::Go;
    });
    auto result = habitability::table::NewReferenceTable();
    QVERIFY(habitability::file::ChangeTableFile(PathOf(path), habitability::file::RemoveRecordAt{0},
                                                habitability::system::SignatureOf(PathOf(path)),
                                                *result));
    habitability::file::SetChangeStepHook({});
    const QByteArray left = tessomir::testsupport::FileBytes(path);
    QCOMPARE_NE(left, ThreePlanets);
    const QStringList names = QDir(folder->path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(names.size(), 2);
    const QString journal =
        folder->filePath(names[0] == QStringLiteral("planets.dta") ? names[1] : names[0]);
    // Not the user's own: another's owner on Windows, writable by its group
    // elsewhere.
#ifdef _WIN32
    habitability::system::SetOwnerHook(
        [](const std::filesystem::path&) { return std::wstring(L"S-1-5-32-544"); });
    const auto ownerBack = qScopeGuard([] { habitability::system::SetOwnerHook({}); });
#else
    QVERIFY(
        QFile::setPermissions(journal, QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup));
#endif

    Make(QStringLiteral("planets.dta"));
    QVERIFY(!table->LoadAtStartup());
    QCOMPARE(Records(), 2);
    QCOMPARE(tessomir::testsupport::FileBytes(path), left);
    QVERIFY(QFile::exists(journal));
    const QString told = table->Recovery();
    QVERIFY2(told.contains(QStringLiteral("left alone")) &&
                 told.contains(QFileInfo(journal).fileName()) &&
                 told.count(QStringLiteral("left alone")) == 1,
             qPrintable(told));
    QFile::remove(journal);
}

QTEST_GUILESS_MAIN(TableInUseTest)

#include "TableInUseTest.moc"
