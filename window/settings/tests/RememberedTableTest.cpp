// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// Remembering the table takes a moment whatever the settings folder holds,
// and what cannot be saved is left as it was, with no box.
#include "settings/RememberedTable.h"

#include "habitability/testing/ChildProcess.h"
#include "main/Unit1.h"
#include "tableinuse/TableInUse.h"
#include "testing/WindowTestSupport.h"
#include "texts/ErrorBox.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#endif

using namespace tessomir;
using namespace tessomir::settings;
using namespace tessomir::table;
using namespace tessomir::tableinuse;
using namespace tessomir::testsupport;
using namespace tessomir::texts;

namespace {

const QByteArray Table = "90 5 10 20\r\n60 20 30 40\r\n30 40 60 80\r\n";

// What the settings folder holds beside (or instead of) the settings file.
enum class Folder {
    StaleLockNotWritable, // left by a Tessomir that is gone, in a folder that may not be written
    LockIsFolder,
    LockNeverLetGo, // held by a Tessomir that is still running
    SettingsFileIsFifo,
};

#ifdef Q_OS_UNIX
constexpr uid_t Nobody = 65534;
#endif

// How a run of the operations ended.
enum class Ended { Done, WrongValue, Hung, Crashed, NotAsNobody, WritableAllTheSame };

QString Shown(const std::filesystem::path& path) {
    const std::u8string bytes = path.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

using tessomir::testsupport::FileBytes;
using tessomir::testsupport::WriteFile;

// The folder's names, each file's bytes: what a save that cannot be made
// leaves as it was. Listing opens nothing.
QByteArray Snapshot(const QString& folder) {
    QByteArray shot;
    const auto entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries)
        shot += entry.fileName().toUtf8() +
                (entry.isFile() ? ": " + FileBytes(entry.filePath())
                                : QByteArray(entry.isDir() ? "/" : " (no file)")) +
                '\n';
    return shot;
}

// Runs work in a child process where there is fork(), so that a hang ends
// there and fails the test; as nobody when asked, for whom folder
// permissions count. Elsewhere, here.
Ended Run(const std::function<bool()>& work, [[maybe_unused]] bool asNobody,
          [[maybe_unused]] const QString& notWritable) {
#ifdef Q_OS_UNIX
    const habitability::testsupport::RunAs nobody{Nobody, Nobody, {}};
    const habitability::testsupport::ChildEnd end = habitability::testsupport::InChild(
        [&] {
            if (!notWritable.isEmpty() && ::access(QFile::encodeName(notWritable), W_OK) == 0)
                return int(Ended::WritableAllTheSame);
            return int(work() ? Ended::Done : Ended::WrongValue);
        },
        5, asNobody ? &nobody : nullptr);
    if (end.CannotBecome)
        return Ended::NotAsNobody;
    if (!end.Exited)
        return end.TimedOut ? Ended::Hung : Ended::Crashed;
    return Ended(end.Code);
#else
    return work() ? Ended::Done : Ended::WrongValue;
#endif
}

} // namespace

class RememberedTableTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void neverWaits_data();
    void neverWaits();
    void keepsThePathAsGiven_data();
    void keepsThePathAsGiven();
    void userSettingsAreQSettingsOwn();

private:
    void Prepare(Folder folder, const QString& file);
    std::filesystem::path TablePath(const QString& name) const {
        return QFileInfo(root->filePath(name)).filesystemFilePath();
    }

    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<QLockFile> held;
    QString startFolder = QDir::currentPath();
};

void RememberedTableTest::init() {
    root = std::make_unique<QTemporaryDir>();
    QVERIFY(root->isValid());
    QVERIFY(QDir(root->path()).mkdir("tables"));
    WriteFile(root->filePath("tables/old.dta"), Table);
    WriteFile(root->filePath("tables/new.dta"), Table);
    // No planets.dta here: the remembered table is the one to start with.
    QVERIFY(QDir::setCurrent(root->path()));
}

void RememberedTableTest::cleanup() {
    held.reset();
    QDir::setCurrent(startFolder);
    // Removable again when not run as root.
    QFile::setPermissions(root->filePath("settings"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    root.reset();
}

// The settings file remembers tables/old.dta, then the folder is made as the
// row has it.
void RememberedTableTest::Prepare(Folder folder, const QString& file) {
    QVERIFY(QDir(root->path()).mkdir("settings"));
    if (folder != Folder::SettingsFileIsFifo) {
        RememberedTable(file).Set(TablePath("tables/old.dta"));
        QVERIFY(QFileInfo(file).isFile());
    }
    const QString lock = file + ".lock";
    switch (folder) {
    case Folder::StaleLockNotWritable: {
        QFile stale(lock);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // A process that is not, an hour ago.
        stale.write("2147483647\ntessomir\n" + QSysInfo::machineHostName().toUtf8() + '\n');
        QVERIFY(stale.flush());
        QVERIFY(stale.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                  QFileDevice::FileModificationTime));
        stale.close();
#ifdef Q_OS_UNIX
        // The user's own folder and files, the user being nobody; then the
        // folder may no longer be written.
        if (::geteuid() == 0)
            for (const QString& path : {QFileInfo(file).path(), file, lock})
                QVERIFY(::chown(QFile::encodeName(path), Nobody, Nobody) == 0);
        QVERIFY(QFile::setPermissions(root->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ExeOwner | QFile::ReadOther |
                                                        QFile::ExeOther));
        QVERIFY(QFile::setPermissions(QFileInfo(file).path(), QFile::ReadOwner | QFile::ExeOwner |
                                                                  QFile::ReadOther |
                                                                  QFile::ExeOther));
#endif
        break;
    }
    case Folder::LockIsFolder:
        QVERIFY(QDir().mkdir(lock));
        break;
    case Folder::LockNeverLetGo:
        held = std::make_unique<QLockFile>(lock);
        QVERIFY(held->tryLock());
        break;
    case Folder::SettingsFileIsFifo:
#ifdef Q_OS_UNIX
        QVERIFY(::mkfifo(QFile::encodeName(file), 0644) == 0);
#endif
        break;
    }
}

void RememberedTableTest::neverWaits_data() {
    QTest::addColumn<Folder>("folder");
    QTest::addColumn<bool>("readable"); // the settings file still says tables/old.dta
    QTest::addColumn<bool>("window");
    QTest::newRow("stale lock, folder not writable")
        << Folder::StaleLockNotWritable << true << false;
    QTest::newRow("lock is a folder") << Folder::LockIsFolder << true << false;
    QTest::newRow("lock never let go") << Folder::LockNeverLetGo << true << false;
    QTest::newRow("settings file is a FIFO") << Folder::SettingsFileIsFifo << false << false;
    QTest::newRow("the window, lock is a folder") << Folder::LockIsFolder << true << true;
}

void RememberedTableTest::neverWaits() {
    QFETCH(Folder, folder);
    QFETCH(bool, readable);
    QFETCH(bool, window);
#ifndef Q_OS_UNIX
    if (folder == Folder::StaleLockNotWritable || folder == Folder::SettingsFileIsFifo)
        QSKIP("No FIFOs and no such folder permissions here");
#endif
    const QString file = root->filePath("settings/tessomir.ini");
    Prepare(folder, file);
    if (QTest::currentTestFailed())
        return;
    const QByteArray before = Snapshot(QFileInfo(file).path());
    const std::filesystem::path old =
        readable ? TablePath("tables/old.dta") : std::filesystem::path();
    const std::filesystem::path named = TablePath("tables/new.dta");

    const auto work = [&] {
        RememberedTable remembered(file);
        if (!window) {
            const bool startsWithOld = remembered.ForStartup({}) == old && remembered.Get() == old;
            remembered.Set(named);
            return startsWithOld && remembered.Get() == old;
        }
        // The window loads the table named at start-up and remembers it,
        // which here cannot be saved.
        QStringList reports;
        const tessomir::texts::ErrorObserver box = tessomir::texts::SetErrorObserver(
            [&reports](const QString& text, const QString&) { reports << text; });
        TableInUse table(remembered.ForStartup(named));
        remembered.Follow(table);
        TForm1 form(table);
        form.show();
        const bool shown = QTest::qWaitForWindowExposed(&form, 2000);
        tessomir::texts::SetErrorObserver(box);
        return shown && reports.isEmpty() && remembered.Get() == old;
    };
    bool asNobody = false;
    QString notWritable;
#ifdef Q_OS_UNIX
    if (folder == Folder::StaleLockNotWritable) {
        asNobody = ::geteuid() == 0;
        notWritable = QFileInfo(file).path();
    }
#endif
    QElapsedTimer timer;
    timer.start();
    const Ended ended = Run(work, asNobody, notWritable);
    const qint64 ms = timer.elapsed();
    if (ended == Ended::NotAsNobody)
        QSKIP("Cannot become nobody (uid 65534), for whom folder permissions count");
    if (ended == Ended::WritableAllTheSame)
        QSKIP("The settings folder can be written all the same");
    QVERIFY2(ended != Ended::Hung, "hung");
    QVERIFY2(ended != Ended::Crashed, "crashed");
    QVERIFY2(ended == Ended::Done, "the remembered table is not the one before");
    QVERIFY2(ms < 2000, qPrintable(QString("%1 ms").arg(ms)));
    QCOMPARE(Snapshot(QFileInfo(file).path()), before);
}

void RememberedTableTest::keepsThePathAsGiven_data() {
    QTest::addColumn<QString>("given");
    QTest::newRow("a relative path") << "tables/new.dta";
    // lnk/.. is tables, where lnk is a link to tables/sub; folded lexically
    // it would be the current folder, which holds no new.dta.
    QTest::newRow("through a link to a folder and ..") << "lnk/../new.dta";
}

void RememberedTableTest::keepsThePathAsGiven() {
    QFETCH(QString, given);
    if (given.startsWith("lnk/")) {
        QVERIFY(QDir(root->path()).mkdir("tables/sub"));
        std::error_code error;
        std::filesystem::create_directory_symlink(TablePath("tables/sub"), TablePath("lnk"), error);
        if (error)
            QSKIP(
                qPrintable("No link to a folder here: " + QString::fromStdString(error.message())));
    }
    const QString file = root->filePath("settings/tessomir.ini");
    const std::filesystem::path absolute = std::filesystem::current_path() / given.toStdString();
    RememberedTable(file).Set(given.toStdString());

    // Read by another, as at the next start.
    RememberedTable next(file);
    QVERIFY2(next.Get() == absolute, qPrintable(Shown(next.Get())));
    const std::filesystem::path startup = next.ForStartup({});
    QVERIFY2(startup == absolute, qPrintable(Shown(startup)));
    QCOMPARE(FileBytes(QFileInfo(startup).filePath()), Table);
    // The INI file as QSettings has always kept it.
    const std::u8string bytes = next.Get().u8string();
    QCOMPARE(QSettings(file, QSettings::IniFormat).value("table/file").toByteArray(),
             QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
}

void RememberedTableTest::userSettingsAreQSettingsOwn() {
#ifdef Q_OS_WIN
    QSKIP("The user's own application data there: no test writes in it");
#endif
    // Both in the temporary home that main() sets.
    RememberedTable().Set("/tables/planets.dta");
    QSettings own(QSettings::IniFormat, QSettings::UserScope, "tessomir", "tessomir");
    QVERIFY2(own.fileName().startsWith(QDir::homePath() + "/.qttest/"), qPrintable(own.fileName()));
    QCOMPARE(own.value("table/file").toByteArray(), QByteArray("/tables/planets.dta"));
    own.setValue("table/file", QByteArray("/other/planets.dta"));
    own.sync();
    const std::filesystem::path read = RememberedTable().Get();
    QVERIFY2(read == "/other/planets.dta", qPrintable(Shown(read)));
}

int main(int argc, char* argv[]) {
    // Never the user's own home or settings: a home of the test's own, before
    // anything reads it, and QStandardPaths' test folders in it.
    QTemporaryDir home;
    if (!home.isValid())
        qFatal("no temporary home");
#ifndef Q_OS_WIN
    qputenv("HOME", QFile::encodeName(home.path()));
#endif
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    RememberedTableTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RememberedTableTest.moc"
