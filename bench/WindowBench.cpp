// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// One slider step of the window, from the key press to both result labels
// updated, with a full reference table against the same step with a table of
// one record plus one read of every field of a full table: what a step must
// at least cost once it consults every record. And opening the Known Planets
// window on a full table, to its first paint, against one load of the table.

#include "Ratios.h"
#include "habitability/file/ReferenceTableFile.h"
#include "habitability/testing/KnownPlanets.h"
#include "main/Application.h"
#include "main/Unit1.h"
#include "table/KnownPlanetsWindow.h"
#include "tableinuse/TableInUse.h"
#include "texts/ErrorBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

using namespace tessomir;
using namespace tessomir::table;
using namespace tessomir::texts;

namespace {

// A folder holding planets.dta with records 0 to last of a realistic table.
std::unique_ptr<QTemporaryDir> PlanetsFolder(std::int32_t last) {
    auto folder = std::make_unique<QTemporaryDir>();
    auto table = habitability::testsupport::RealisticTable();
    table->LastIndex = last;
    habitability::testsupport::WritePlanetsFile(
        std::filesystem::path(folder->filePath("planets.dta").toStdString()), *table);
    return folder;
}

// Every field of every record read once, as the evaluation must at least.
std::uint32_t ReadEveryField(const habitability::table::ReferenceTable& table) {
    std::uint32_t sum = 0;
    for (std::int32_t k = 0; k <= table.LastIndex; ++k) {
        const habitability::table::ReferenceRecord& record =
            table.Records[static_cast<std::size_t>(k)];
        sum += static_cast<std::uint32_t>(record.Value) ^ static_cast<std::uint32_t>(record.Dev1) ^
               static_cast<std::uint32_t>(record.Dev2) ^ static_cast<std::uint32_t>(record.Dev3);
    }
    return sum;
}

// Steps with the table in folder; after each step, reads alsoRead through
// once when it is given.
void SliderStep(benchmark::State& state, const QString& folder,
                const habitability::table::ReferenceTable* alsoRead) {
    QString report;
    tessomir::texts::SetErrorObserver(
        [&report](const QString& text, const QString&) { report = text; });
    QDir::setCurrent(folder);
    TableInUse table;
    TForm1 form(table);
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
        if (alsoRead != nullptr) {
            benchmark::ClobberMemory();
            benchmark::DoNotOptimize(ReadEveryField(*alsoRead));
        }
    }

    if (gravity->value() < 40 || gravity->value() > 41 || !bounds->text().contains(u'<') ||
        !estimate->text().startsWith(QStringLiteral("Estimated Value:"))) {
        state.SkipWithError("the step did not evaluate the planet");
    }
    QCoreApplication::processEvents();
}

// Opens the Known Planets window and paints it; a function of its own, so
// that callgrind can count just this (--toggle-collect='*OpenWindow*').
[[gnu::noinline]] KnownPlanetsWindow* OpenWindow(TableInUse& table, TForm1& form) {
    auto* window = new KnownPlanetsWindow(table, &form);
    window->show();
    window->repaint();
    QCoreApplication::processEvents();
    return window;
}

// Opens the Known Planets window on the table in folder; closing it again is
// not timed.
void OpenKnownPlanets(benchmark::State& state, const QString& folder) {
    QDir::setCurrent(folder);
    TableInUse table;
    TForm1 form(table);
    form.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        KnownPlanetsWindow* window = OpenWindow(table, form);
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}

void LoadTable(benchmark::State& state, const QString& folder) {
    const std::filesystem::path file = std::filesystem::path(folder.toStdString()) / "planets.dta";
    auto table = std::make_unique<habitability::table::ReferenceTable>();
    for (auto _ : state) {
        table->LastIndex = 0;
        if (habitability::file::LoadReferenceTable(*table, file))
            state.SkipWithError("the table did not load");
        benchmark::DoNotOptimize(table->LastIndex);
    }
}

// The offscreen platform warns on every window shown that it keeps no size
// hints, which a desktop's platform does; writing that out each time is no
// part of opening a window.
QtMessageHandler otherMessages = nullptr;
void DropOffscreenWarning(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (message != QLatin1String("This plugin does not support propagateSizeHints()"))
        otherMessages(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    otherMessages = qInstallMessageHandler(DropOffscreenWarning);
    tessomir::Application application(argc, argv);
    const auto full = PlanetsFolder(habitability::table::MaxLastIndex);
    const auto one = PlanetsFolder(0);
    const auto table = habitability::testsupport::RealisticTable();
    benchmark::RegisterBenchmark("SliderStepFullTable", SliderStep, full->path(), nullptr);
    benchmark::RegisterBenchmark("SliderStepOneRecordAndRead", SliderStep, one->path(),
                                 table.get());
    benchmark::RegisterBenchmark("OpenKnownPlanetsFullTable", OpenKnownPlanets, full->path());
    benchmark::RegisterBenchmark("LoadFullTable", LoadTable, full->path());
    return bench::RunAndPrintRatios(
        argc, argv,
        {{"Slider step, 100,001 records / one record + one read", "SliderStepFullTable",
          "SliderStepOneRecordAndRead", 2, 1, "steps"},
         {"Opening Known Planets, 100,001 records / one load", "OpenKnownPlanetsFullTable",
          "LoadFullTable", 1, 1, "windows"}});
}
