// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "main/DesignFonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

using namespace tessomir;

class DesignFontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void closestInstalledFace_data();
    void closestInstalledFace();
};

void DesignFontsTest::initTestCase() {
    tessomir::SubstituteDesignFonts();
}

void DesignFontsTest::closestInstalledFace_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("the window's font") << "MS Sans Serif" << 11;
    QTest::newRow("the estimate line") << "MS Sans Serif" << 16;
    QTest::newRow("the bounds line") << "Times New Roman" << 19;
}

void DesignFontsTest::closestInstalledFace() {
#ifdef _WIN32
    QSKIP("the offscreen platform of a Windows Qt finds no fonts (it looks in Qt's lib/fonts)");
#endif
    QFETCH(QString, family);
    QFETCH(int, pixelSize);

    QFont font(family);
    font.setPixelSize(pixelSize);
    const QString shown = QFontInfo(font).family();
    // The window's fonts are named by the face shown, which Qt then finds
    // without a search.
    const QFont design = tessomir::DesignFont(family, pixelSize);
    QCOMPARE(design.pixelSize(), pixelSize);
    QCOMPARE(QFontInfo(design).family(), shown);
    if (shown == family) {
        QCOMPARE(design.family(), family);
        QSKIP("the design's own face is installed");
    }
    // The first installed of the substitutes, never fontconfig's default
    // sans; with fonts-liberation there is always one.
    QString closest;
    for (const QString& substitute : tessomir::DesignFontSubstitutes(family)) {
        if (QFontDatabase::hasFamily(substitute)) {
            closest = substitute;
            break;
        }
    }
    QVERIFY2(!closest.isEmpty(), "no substitute is installed: install fonts-liberation");
    QCOMPARE(shown, closest);
    QCOMPARE(design.family(), closest);
}

QTEST_MAIN(DesignFontsTest)

#include "DesignFontsTest.moc"
