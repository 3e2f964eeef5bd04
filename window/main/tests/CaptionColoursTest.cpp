// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "main/CaptionColours.h"

#include <QTest>

using namespace tessomir;

namespace {

const QColor Blue(QRgb(0x0000ff)), Red(QRgb(0xff0000)), Lime(QRgb(0x00ff00));
// Fusion's button faces, light and dark, and the faces of high-contrast
// themes.
const QColor LightFace(QRgb(0xefefef)), DarkFace(QRgb(0x353535)), Black(QRgb(0x000000)),
    White(QRgb(0xffffff));
// The lightest dark grey: white gives 4.61:1 on it, black 4.56:1.
const QColor GreyFace(QRgb(0x757575));

} // namespace

class CaptionColoursTest : public QObject {
    Q_OBJECT

private slots:
    void contrastRatio_data();
    void contrastRatio();
    void captionColour_data();
    void captionColour();
    void tickColour_data();
    void tickColour();
};

void CaptionColoursTest::contrastRatio_data() {
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("ratio"); // WCAG 2's figures, to two decimals

    QTest::newRow("black on white, the most") << Black << White << 21.0;
    QTest::newRow("the same colour, the least") << DarkFace << DarkFace << 1.0;
    QTest::newRow("in either order") << White << Black << 21.0;
    QTest::newRow("#767676, the lightest grey at 4.5:1 on white")
        << QColor(QRgb(0x767676)) << White << 4.54;
    QTest::newRow("red on white") << Red << White << 4.0;
    QTest::newRow("blue on black") << Blue << Black << 2.44;
    QTest::newRow("lime on black") << Lime << Black << 15.3;
    QTest::newRow("blue on the dark face") << Blue << DarkFace << 1.43;
    QTest::newRow("red on the dark face") << Red << DarkFace << 3.07;
}

void CaptionColoursTest::contrastRatio() {
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, ratio);
    QCOMPARE(qRound(ContrastRatio(one, other) * 100), qRound(ratio * 100));
}

void CaptionColoursTest::captionColour_data() {
    QTest::addColumn<QColor>("design");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<bool>("asDesigned");

    QTest::newRow("blue on the light face") << Blue << LightFace << true;
    QTest::newRow("red on the light face") << Red << LightFace << true;
    // As drawn, though it reads poorly: the design's own desktop.
    QTest::newRow("lime on the light face, 1.2:1") << Lime << LightFace << true;
    QTest::newRow("lime on white") << Lime << White << true;
    QTest::newRow("blue on the dark face") << Blue << DarkFace << false;
    QTest::newRow("red on the dark face") << Red << DarkFace << false;
    QTest::newRow("lime on the dark face, already 9:1") << Lime << DarkFace << true;
    QTest::newRow("blue on black") << Blue << Black << false;
    QTest::newRow("red on black, already 5.25:1") << Red << Black << true;
    QTest::newRow("blue on the lightest dark grey") << Blue << GreyFace << false;
    QTest::newRow("lime on the lightest dark grey") << Lime << GreyFace << false;
    QTest::newRow("a dark blue face") << Blue << QColor(QRgb(0x000080)) << false;
}

void CaptionColoursTest::captionColour() {
    QFETCH(QColor, design);
    QFETCH(QColor, face);
    QFETCH(bool, asDesigned);

    const QColor shown = CaptionColour(design, face);
    QVERIFY(shown.isValid());
    if (asDesigned) {
        QCOMPARE(shown, design);
        return;
    }
    QVERIFY(IsDarkFace(face));
    QVERIFY2(ContrastRatio(shown, face) >= TextContrast,
             qPrintable(QString::number(ContrastRatio(shown, face))));
    // Along its own hue: hue and saturation as designed, only lighter.
    const QColor hsl = shown.toHsl();
    QCOMPARE(hsl.hslHue(), design.toHsl().hslHue());
    QCOMPARE(hsl.hslSaturation(), design.toHsl().hslSaturation());
    QVERIFY(hsl.lightness() > design.toHsl().lightness());
    // No lighter than it must be: a step less falls short.
    const QColor less =
        QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), hsl.lightness() - 1).toRgb();
    QVERIFY(ContrastRatio(less, face) < TextContrast);
}

void CaptionColoursTest::tickColour_data() {
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<double>("least"); // the contrast the ticks reach on the face

    QTest::newRow("light face, black text") << LightFace << Black << GraphicContrast;
    QTest::newRow("dark face, light text") << DarkFace << QColor(QRgb(0xeeeeee)) << GraphicContrast;
    QTest::newRow("high contrast, white on black") << Black << White << GraphicContrast;
    // A palette whose own text falls short: its text, the most there is.
    QTest::newRow("text that falls short itself")
        << QColor(QRgb(0x777777)) << QColor(QRgb(0x999999))
        << ContrastRatio(QColor(QRgb(0x777777)), QColor(QRgb(0x999999)));
}

void CaptionColoursTest::tickColour() {
    QFETCH(QColor, face);
    QFETCH(QColor, text);
    QFETCH(double, least);

    const QColor tick = TickColour(face, text);
    QVERIFY2(ContrastRatio(tick, face) >= least,
             qPrintable(QString::number(ContrastRatio(tick, face))));
    // Lighter than the text where it can be: a scale, not a caption.
    QVERIFY(ContrastRatio(tick, face) <= ContrastRatio(text, face));
}

QTEST_APPLESS_MAIN(CaptionColoursTest)

#include "CaptionColoursTest.moc"
