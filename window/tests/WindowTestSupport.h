// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

// What the window tests share: writing and reading the files they give the
// window, finding its controls, and reading its tooltips.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QString>
#include <QTextDocument>
#include <QtGlobal>

namespace windowtest {

// Writes bytes to path, making its folders; a test cannot go on without it.
inline QString WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The file's bytes as they are on disk.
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

} // namespace windowtest
