// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "texts/ShownText.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace tessomir::texts;

class ShownTextTest : public QObject {
    Q_OBJECT

private slots:
    void shownBytes_data();
    void shownBytes();
    void shownPath_data();
    void shownPath();
};

void ShownTextTest::shownBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QByteArray("abc") << 64 << "abc";
    QTest::newRow("UTF-8 letters stay")
        << QByteArray("\xC3\xA9t\xC3\xA9") << 64 << QString::fromUtf8("\xC3\xA9t\xC3\xA9");
    QTest::newRow("Latin-1 byte") << QByteArray("\xE9t\xE9") << 64 << "\\xE9t\\xE9";
    QTest::newRow("control bytes") << QByteArray("a\x01\x7F", 3) << 64 << "a\\x01\\x7F";
    QTest::newRow("NUL") << QByteArray("a\0b", 3) << 64 << "a\\x00b";
    QTest::newRow("backslash") << QByteArray("a\\x41") << 64 << "a\\x5Cx41";
    QTest::newRow("right-to-left override") << QByteArray("1\xE2\x80\xAE"
                                                          "2")
                                            << 64 << "1\\xE2\\x80\\xAE2";
    QTest::newRow("line separator") << QByteArray("1\xE2\x80\xA8"
                                                  "2")
                                    << 64 << "1\\xE2\\x80\\xA82";
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << 64 << "\\xC0\\xAF";
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << 64 << "\\xED\\xA0\\x80";
    QTest::newRow("sequence cut by the end") << QByteArray("a\xE2\x82") << 64 << "a\\xE2\\x82";
    QTest::newRow("markup stays text") << QByteArray("<b>1</b>") << 64 << "<b>1</b>";
    QTest::newRow("cut") << QByteArray("123456") << 4 << QString::fromUtf8("1234\u2026");
    QTest::newRow("never inside a character")
        << QByteArray("12\xC3\xA9") << 3 << QString::fromUtf8("12\u2026");
    QTest::newRow("exactly the limit") << QByteArray("1234") << 4 << "1234";
}

void ShownTextTest::shownBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, maxBytes);
    QFETCH(QString, shown);
    QCOMPARE(
        tessomir::texts::ShownBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                    std::size_t(maxBytes)),
        shown);
}

void ShownTextTest::shownPath_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
#ifdef Q_OS_WIN
    // As a Windows user reads and pastes it, whichever separator it came with.
    QTest::newRow("drive") << "C:/tables/planets.dta"
                           << "C:\\tables\\planets.dta";
    QTest::newRow("backslashes") << "C:\\tables\\planets.dta"
                                 << "C:\\tables\\planets.dta";
    QTest::newRow("share") << "//server/share/planets.dta"
                           << "\\\\server\\share\\planets.dta";
#else
    QTest::newRow("absolute") << "/home/user/planets.dta"
                              << "/home/user/planets.dta";
    // A backslash is part of a name here, not a separator.
    QTest::newRow("backslash in a name") << "/tmp/a\\b.dta"
                                         << "/tmp/a\\x5Cb.dta";
#endif
    QTest::newRow("relative, with a control byte")
        << "x/lnk/../pl\u0001.dta"
        << QStringLiteral("x%1lnk%1..%1pl\\x01.dta").arg(QDir::separator());
}

void ShownTextTest::shownPath() {
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(tessomir::texts::ShownPath(QFileInfo(path).filesystemFilePath()), shown);
}

QTEST_GUILESS_MAIN(ShownTextTest)

#include "ShownTextTest.moc"
