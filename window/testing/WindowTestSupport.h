// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

// What the window tests share: writing and reading the files they give the
// window, finding its controls, reading its tooltips, and the window itself
// with its table, its folder and its reports.

#include "main/Unit1.h"
#include "settings/RememberedTable.h"
#include "tableinuse/TableInUse.h"
#include "texts/ErrorBox.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QtGlobal>
#include <memory>
#include <optional>

namespace tessomir::testsupport {

// Writes bytes to path, making its folders; a test cannot go on without it.
inline QString WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The file's bytes as they are on disk.
// UTF-16LE with its mark, as Notepad saves "Unicode".
inline QByteArray Utf16WithMark(const QString& text) {
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The child of root by that object name; a test cannot go on without it.
template <typename T> T* FindNamed(const QObject* root, const char* name) {
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr)
        qFatal("no control %s", name);
    return found;
}

// A tooltip's text as it reads, one line a line.
inline QString PlainText(const QString& tooltip) {
    QTextDocument shown;
    shown.setHtml(tooltip);
    return shown.toPlainText().replace(QChar(QChar::LineSeparator), u'\n');
}

// The main window as the program opens it, in a folder of its own, with the
// reports it makes: the fixture of the window tests. A test class derives
// from QObject and from it, and calls StartFixture from initTestCase,
// ClearReports from init and EndFixture from cleanup.
class WindowFixture {
protected:
    void StartFixture() {
        // Never the user's own settings or home.
        QStandardPaths::setTestModeEnabled(true);
        startFolder = QDir::currentPath();
        tessomir::texts::SetErrorObserver(
            [this](const QString& text, const QString& informativeText) {
                reports << text;
                details << informativeText;
                const bool shown = form != nullptr && form->isVisible();
                visibleAtReport << (shown ? "shown" : "hidden");
            });
    }

    void ClearReports() {
        reports.clear();
        details.clear();
        visibleAtReport.clear();
    }

    void EndFixture() {
        replaced.reset();
        form.reset();
        table.reset();
        QDir::setCurrent(startFolder);
        folder.reset();
    }

    // Opens the window in the folder, holding planets.dta with the given
    // bytes, or no planets.dta at all; tableFile as on the command line. With
    // remembered, as the program wires them: the table the user chooses is
    // remembered, and the one remembered is read when none is named.
    void Open(const std::optional<QByteArray>& planets, const QString& tableFile = {},
              settings::RememberedTable* remembered = nullptr) {
        if (folder == nullptr)
            folder = std::make_unique<QTemporaryDir>();
        if (planets)
            Write("planets.dta", *planets);
        QVERIFY(folder->isValid());
        QVERIFY(QDir::setCurrent(folder->path()));
        table = remembered != nullptr
                    ? std::make_unique<tableinuse::TableInUse>(
                          remembered->ForStartup(tableFile.toStdString()))
                    : std::make_unique<tableinuse::TableInUse>(tableFile.toStdString());
        if (remembered != nullptr)
            remembered->Follow(*table);
        replaced = std::make_unique<QSignalSpy>(table.get(), &tableinuse::TableInUse::Replaced);
        form = std::make_unique<TForm1>(*table);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Writes a file into the folder, by name relative to it; its full path.
    QString Write(const QString& name, const QByteArray& bytes) {
        if (folder == nullptr)
            folder = std::make_unique<QTemporaryDir>();
        return WriteFile(folder->filePath(name), bytes);
    }

    // The bytes on disk of a file in the folder.
    QByteArray Bytes(const QString& name = QStringLiteral("planets.dta")) const {
        return FileBytes(folder->filePath(name));
    }

    template <typename T> T* Find(const char* name) const { return FindNamed<T>(form.get(), name); }

    void Press(const char* name, Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(Find<QWidget>(name), key);
    }

    // Moves a slider as a user does, by keyboard: Home, Page Up by 2, then
    // Right for an odd step.
    void SlideTo(const char* name, int position) {
        QWidget* slider = Find<QWidget>(name);
        slider->setFocus(Qt::TabFocusReason);
        QTest::keyClick(slider, Qt::Key_Home);
        Press(name, Qt::Key_PageUp, position / 2);
        Press(name, Qt::Key_Right, position % 2);
        QCOMPARE(Find<QSlider>(name)->value(), position);
    }

    // The sliders to 60, 45 and 70: the worked example.
    void SlideToExample() {
        SlideTo("TrackBar1", 60);
        SlideTo("TrackBar2", 45);
        SlideTo("TrackBar3", 70);
    }

    // A path of the folder as the window shows it.
    QString Shown(const QString& name) const {
        return QDir::toNativeSeparators(folder->filePath(name));
    }

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<tableinuse::TableInUse> table;
    std::unique_ptr<TForm1> form;
    // Every table put in use since the window opened.
    std::unique_ptr<QSignalSpy> replaced;
    QStringList reports;
    QStringList details; // the informative text of each report
    QStringList visibleAtReport;
    QString startFolder;
};

} // namespace tessomir::testsupport
