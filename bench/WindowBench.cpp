// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// One slider step of the window, from the key press to both result labels
// updated, with a full reference table against the same step with a table of
// one record: a full table must not make dragging feel any different.

#include "Application.h"
#include "ErrorBox.h"
#include "KnownPlanets.h"
#include "Ratios.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// A folder holding planets.dta with records 0 to last of a realistic table.
std::unique_ptr<QTemporaryDir> PlanetsFolder(std::int32_t last) {
    auto folder = std::make_unique<QTemporaryDir>();
    auto table = bench::RealisticTable();
    table->LastIndex = last;
    bench::WritePlanetsFile(std::filesystem::path(folder->filePath("planets.dta").toStdString()),
                            *table);
    return folder;
}

void SliderStep(benchmark::State& state, const QString& folder) {
    QString report;
    platform::SetErrorObserver([&report](const QString& text, const QString&) { report = text; });
    QDir::setCurrent(folder);
    TForm1 form;
    form.show();
    QCoreApplication::processEvents();
    if (!report.isEmpty()) {
        state.SkipWithError(report.toStdString().c_str());
        return;
    }

    auto* gravity = form.findChild<QSlider*>(QStringLiteral("TrackBar1"));
    const auto* bounds = form.findChild<QLabel*>(QStringLiteral("Label12"));
    const auto* estimate = form.findChild<QLabel*>(QStringLiteral("Label15"));
    // Inside the design range, so that every step scans the table.
    form.findChild<QSlider*>(QStringLiteral("TrackBar2"))->setValue(55);
    form.findChild<QSlider*>(QStringLiteral("TrackBar3"))->setValue(60);
    gravity->setValue(40);

    // Right then Left, so that the slider stays where the planet is in range.
    int key = Qt::Key_Right;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(gravity, &press);
        key = key == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
    }

    if (gravity->value() < 40 || gravity->value() > 41 || !bounds->text().contains(u'<') ||
        !estimate->text().startsWith(QStringLiteral("Estimated Value:"))) {
        state.SkipWithError("the step did not evaluate the planet");
    }
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    platform::Application application(argc, argv);
    const auto full = PlanetsFolder(habitability::MaxLastIndex);
    const auto one = PlanetsFolder(0);
    benchmark::RegisterBenchmark("SliderStepFullTable", SliderStep, full->path());
    benchmark::RegisterBenchmark("SliderStepOneRecord", SliderStep, one->path());
    return bench::RunAndPrintRatios(
        argc, argv,
        {{"Slider step, 100,001 records / one record", "SliderStepFullTable", "SliderStepOneRecord",
          1.5, 1, "steps"}});
}
