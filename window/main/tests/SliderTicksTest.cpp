// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "main/SliderTicks.h"

#include "main/CaptionColours.h"
#include "testing/Palettes.h"

#include <QImage>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>

using namespace tessomir;
using namespace tessomir::testsupport;

// Draws a slider with the tick style into an image and reads the ticks back from one row of
// pixels. Each differing pixel must stand out from the button colour, and the columns found must
// match the handle's centre at the successive values. The order matters: the number of columns is
// compared first, since the last loop uses a value as the index into them.
class SliderTicksTest : public QObject {
    Q_OBJECT

private slots:
    void ticksUnderTheHandleAndReadable_data();
    void ticksUnderTheHandleAndReadable();
};

void SliderTicksTest::ticksUnderTheHandleAndReadable_data() {
    QTest::addColumn<QString>("palette");
    QTest::addColumn<int>("position"); // QSlider::TickPosition
    QTest::addColumn<int>("ticks");    // how many are drawn below, or above

    const int below = QSlider::TicksBelow, above = QSlider::TicksAbove;
    QTest::newRow("light, below, every step") << "light" << below << 101;
    QTest::newRow("dark, below, every step") << "dark" << below << 101;
    QTest::newRow("high contrast, below, every step") << "high-contrast" << below << 101;
    QTest::newRow("dark, above") << "dark" << above << 101;
    QTest::newRow("none") << "dark" << int(QSlider::NoTicks) << 0;
}

void SliderTicksTest::ticksUnderTheHandleAndReadable() {
    QFETCH(QString, palette);
    QFETCH(int, position);
    QFETCH(int, ticks);

    // The window's sliders: 0 to 100, a tick at every step.
    tessomir::SliderTicks style;
    QSlider slider(Qt::Horizontal);
    slider.setStyle(&style);
    slider.setPalette(DesktopPalette(palette));
    slider.setRange(0, 100);
    slider.setTickInterval(1);
    slider.setTickPosition(QSlider::TickPosition(position));
    slider.resize(273, 27);
    const QImage drawn = slider.grab().toImage();
    const QColor face = slider.palette().color(QPalette::Button);

    // The columns drawn in the band of the ticks, away from the groove.
    const int tickSize = style.pixelMetric(QStyle::PM_SliderTickmarkOffset);
    // The middle of the tick band, counted from the slider's edge. With a tick size of 4 the half
    // is (2 + 4) / 2 = 3, so row 3 above, and 27 - 1 - 3 = 23 below in an image 27 pixels high.
    const int row = position == QSlider::TicksAbove ? 1 + (2 + tickSize) / 2 - 1
                                                    : drawn.height() - 1 - (2 + tickSize) / 2;
    // Filled from left to right, so columns[v] is the tick of value v. A tick two pixels wide
    // would count twice and fail the comparison of sizes.
    QList<int> columns;
    for (int x = 0; x < drawn.width(); ++x) {
        const QColor pixel = drawn.pixelColor(x, row);
        if (pixel == face)
            continue;
        columns << x;
        QVERIFY2(tessomir::ContrastRatio(pixel, face) >= tessomir::GraphicContrast,
                 qPrintable(pixel.name() + " on " + face.name()));
    }
    QCOMPARE(columns.size(), ticks);

    // Each under the centre of the handle at its value.
    QStyleOptionSlider option;
    // The option is filled by hand because QSlider::initStyleOption() is protected. Changing its
    // position asks the style for the handle at any value without moving the slider.
    option.initFrom(&slider);
    option.orientation = Qt::Horizontal;
    option.minimum = 0;
    option.maximum = 100;
    option.tickPosition = QSlider::TickPosition(position);
    option.tickInterval = 1;
    for (int value = 0; value < ticks; ++value) {
        option.sliderPosition = option.sliderValue = value;
        const QRect handle =
            style.subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
        QVERIFY2(qAbs(columns[value] - handle.center().x()) <= 1,
                 qPrintable(QStringLiteral("value %1: tick at %2, handle centre at %3")
                                .arg(value)
                                .arg(columns[value])
                                .arg(handle.center().x())));
    }
}

QTEST_MAIN(SliderTicksTest)

#include "SliderTicksTest.moc"
