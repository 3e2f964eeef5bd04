// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "texts/ShownText.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace tessomir::texts;

// Checks how bytes, paths and typed names are made readable, each with a table of rows. The byte
// rows go through the UTF-8 decoder's refusals, the characters that are valid but escaped, and the
// cut at the limit. The path rows depend on the system, since a backslash separates names on
// Windows and belongs to a name elsewhere. The tooltip rows count the break marks put into long
// runs and tell plain results from converted ones.
class ShownTextTest : public QObject {
    Q_OBJECT

private slots:
    void shownBytes_data();
    void shownBytes();
    void shownPath_data();
    void shownPath();
    void shownInToolTip_data();
    void shownInToolTip();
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
    // The length is given because a QByteArray made from a bare literal would end at the NUL.
    QTest::newRow("NUL") << QByteArray("a\0b", 3) << 64 << "a\\x00b";
    // Escaping the backslash itself keeps a typed "\x41" distinct from an escaped byte.
    QTest::newRow("backslash") << QByteArray("a\\x41") << 64 << "a\\x5Cx41";
    // Valid UTF-8 for U+202E, but a format character, so its three bytes are escaped. The literal
    // is split because a "2" right after \xAE would be read as part of the escape.
    QTest::newRow("right-to-left override") << QByteArray("1\xE2\x80\xAE"
                                                          "2")
                                            << 64 << "1\\xE2\\x80\\xAE2";
    // U+2028 counts as printable for QChar, so it is the check of its category that gets it
    // escaped.
    QTest::newRow("line separator") << QByteArray("1\xE2\x80\xA8"
                                                  "2")
                                    << 64 << "1\\xE2\\x80\\xA82";
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << 64 << "\\xC0\\xAF";
    // The three bytes decode to D800, a surrogate, so the sequence is refused and each byte is
    // then escaped alone.
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << 64 << "\\xED\\xA0\\x80";
    QTest::newRow("sequence cut by the end") << QByteArray("a\xE2\x82") << 64 << "a\\xE2\\x82";
    QTest::newRow("markup stays text") << QByteArray("<b>1</b>") << 64 << "<b>1</b>";
    QTest::newRow("cut") << QByteArray("123456") << 4 << QString::fromUtf8("1234\u2026");
    // The limit counts bytes of input: "12" takes two, and the two of the next letter would make
    // four, over the limit of 3, so it is left out whole.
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
    // The two leading slashes must both survive, as they mark a network path.
    QTest::newRow("share") << "//server/share/planets.dta"
                           << "\\\\server\\share\\planets.dta";
#else
    QTest::newRow("absolute") << "/home/user/planets.dta"
                              << "/home/user/planets.dta";
    // A backslash is part of a name here, not a separator.
    QTest::newRow("backslash in a name") << "/tmp/a\\b.dta"
                                         << "/tmp/a\\x5Cb.dta";
#endif
    // The ".." stays as given: if lnk is a link, dropping "lnk/.." could name another file. arg()
    // fills in all three %1 at once.
    QTest::newRow("relative, with a control byte")
        << "x/lnk/../pl\u0001.dta"
        << QStringLiteral("x%1lnk%1..%1pl\\x01.dta").arg(QDir::separator());
}

void ShownTextTest::shownPath() {
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(tessomir::texts::ShownPath(QFileInfo(path).filesystemFilePath()), shown);
}

void ShownTextTest::shownInToolTip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("breaks"); // where a line may break
    QTest::addColumn<bool>("escaped");
    QTest::newRow("a name as it is") << "Tessa, \"b\" & co" << 0 << false;
    QTest::newRow("words wrap by themselves") << QString("word ").repeated(60) << 0 << false;
    // 4 x 60 is 240 characters without a space, and 240 / 40 gives 6 breaks, the last one at the
    // very end.
    QTest::newRow("a long run breaks every 40") << QString("Lo0g").repeated(60) << 6 << false;
    // The "a" shifts the pairs, so the 40th unit is the first half of one. The break waits for the
    // 41st, and the 20 units left are too few for another.
    QTest::newRow("never inside a character")
        << "a" + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(30) << 1 << false;
    QTest::newRow("markup shown, not read") << "<b>bold</b>" << 0 << true;
}

void ShownTextTest::shownInToolTip() {
    QFETCH(QString, text);
    QFETCH(int, breaks);
    QFETCH(bool, escaped);
    const QString shown = tessomir::texts::ShownInToolTip(text);
    QCOMPARE(int(shown.count(QChar(0x200B))), breaks);
    // Looking one back is within the text, as a break follows at least 40 characters.
    for (qsizetype at = 0; at < shown.size(); ++at)
        if (shown[at] == QChar(0x200B))
            QVERIFY(!shown[at - 1].isHighSurrogate());
    // The converted text wraps the escaped name in HTML, so it is searched for and not compared
    // whole.
    if (escaped) {
        QVERIFY(!shown.contains(text));
        QVERIFY(shown.contains(text.toHtmlEscaped()));
    } else {
        QCOMPARE(QString(shown).remove(QChar(0x200B)), text);
    }
}

QTEST_GUILESS_MAIN(ShownTextTest)

#include "ShownTextTest.moc"
