// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// With a full table of 100,001 records: a bound change with 100 candidates
// kept, against 100 single evaluations; a slider step with the picture of the
// known planets shown, against the same step with it hidden; and a slider
// step with the Candidates window open, against the same step with it closed.
// A step here is the key press and the events it leaves, painting included.

#include "Ratios.h"
#include "candidates/CandidatesModel.h"
#include "habitability/testing/KnownPlanets.h"
#include "main/Application.h"
#include "main/Unit1.h"
#include "tableinuse/TableInUse.h"
#include "texts/ErrorBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QSlider>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <vector>

using namespace tessomir::candidates;
using namespace tessomir;
using namespace tessomir::table;
using namespace tessomir::texts;

namespace {

using habitability::evaluation::PlanetPosition;
using habitability::numbers::HabitatRange;

// The folder lasts only as long as the returned object, as QTemporaryDir removes it when
// destroyed, so the caller must hold on to it while benchmarks run.
std::unique_ptr<QTemporaryDir> FullTableFolder() {
    auto folder = std::make_unique<QTemporaryDir>();
    habitability::testsupport::WritePlanetsFile(
        std::filesystem::path(folder->filePath("planets.dta").toStdString()),
        *habitability::testsupport::RealisticTable());
    return folder;
}

// 100 different planets spread over the range, every one in it.
std::vector<Candidate> HundredCandidates() {
    std::vector<Candidate> candidates;
    // The first two positions carry the two digits of k, which makes the hundred distinct; both
    // run from 25 to 70, the third from 30 to 69. For k = 37 they are 25 + 7 * 5 = 60, 25 + 3 * 5
    // = 40 and 30 + 259 % 40 = 49.
    for (int k = 0; k < 100; ++k)
        candidates.push_back({QStringLiteral("planet %1").arg(k),
                              {25 + k % 10 * 5, 25 + k / 10 * 5, 30 + k * 7 % 40}});
    return candidates;
}

// The design range, and the same with the gravity range widened.
const HabitatRange Narrow{"0.22", "4.40", "-144", "144", "15", "85"};
const HabitatRange Wide{"0.22", "8", "-144", "144", "15", "85"};

struct Window {
    explicit Window(const QString& folder) {
        // TableInUse is given no path, so the working directory has to be the folder before it is
        // made.
        QDir::setCurrent(folder);
        table = std::make_unique<TableInUse>();
        form = std::make_unique<TForm1>(*table);
        form->show();
        QCoreApplication::processEvents();
        form->findChild<QSlider*>(QStringLiteral("TrackBar2"))->setValue(55);
        form->findChild<QSlider*>(QStringLiteral("TrackBar3"))->setValue(60);
        gravity = form->findChild<QSlider*>(QStringLiteral("TrackBar1"));
        gravity->setValue(40);
    }
    // One step right or left, and every event it leaves.
    void Step() {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent returns once the slider has handled the key; what that posted, such as
        // repaints, waits for processEvents, which brings it into the timed step.
        QCoreApplication::sendEvent(gravity, &press);
        QCoreApplication::processEvents();
        // Turning back each time keeps the slider near its starting position, away from the end
        // where a key press would move nothing.
        key = key == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
    }
    void Trigger(const char* action) {
        form->findChild<QAction*>(QString::fromLatin1(action))->trigger();
        QCoreApplication::processEvents();
    }
    QWidget* Find(const char* name) const {
        return form->findChild<QWidget*>(QString::fromLatin1(name));
    }

    // Declared before form, so destroyed after it: the form is built on a reference to this table.
    std::unique_ptr<TableInUse> table;
    std::unique_ptr<TForm1> form;
    QSlider* gravity = nullptr;
    int key = Qt::Key_Right;
};

void BoundChangeWithCandidates(benchmark::State& state, const QString& folder) {
    Window window(folder);
    CandidatesModel& candidates = window.form->Candidates();
    candidates.Restore(HundredCandidates());
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        candidates.SetRange(wide ? Wide : Narrow);
    }
}

// The baseline evaluates the same planets under the same alternating ranges, straight from the
// loop; the window serves only to supply the table. One iteration is all hundred, to match one
// SetRange.
void HundredEvaluations(benchmark::State& state, const QString& folder) {
    Window window(folder);
    const std::vector<Candidate> planets = HundredCandidates();
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        for (const Candidate& planet : planets)
            benchmark::DoNotOptimize(habitability::evaluation::Evaluate(
                wide ? Wide : Narrow, planet.Planet, window.table->Table(), "."));
    }
}

void StepWithPicture(benchmark::State& state, const QString& folder, bool shown) {
    Window window(folder);
    window.Trigger("KnownPlanets1");
    QWidget* picture = window.Find("KnownPlanetsPicture");
    if (picture == nullptr) {
        state.SkipWithError("no picture");
        return;
    }
    // The picture is opened in both variants and then hidden in one, with the events of that done
    // before timing, so that the steps differ in its visibility alone.
    picture->setVisible(shown);
    QCoreApplication::processEvents();
    for (auto _ : state)
        window.Step();
}

void StepWithCandidates(benchmark::State& state, const QString& folder, bool open) {
    Window window(folder);
    // Both variants hold the hundred candidates, so the ratio shows the cost of the open window
    // and not of having candidates.
    window.form->Candidates().Restore(HundredCandidates());
    if (open)
        window.Trigger("Candidates1");
    for (auto _ : state)
        window.Step();
}

QtMessageHandler otherMessages = nullptr;
void DropOffscreenWarning(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        otherMessages(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application is made, so this must come before; a
    // platform set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    otherMessages = qInstallMessageHandler(DropOffscreenWarning);
    tessomir::Application application(argc, argv);
    // qFatal ends the program, so no ratio is printed from a run that met an error box.
    tessomir::texts::SetErrorObserver(
        [](const QString& text, const QString&) { qFatal("error box: %s", qPrintable(text)); });
    const auto full = FullTableFolder();
    const QString folder = full->path();
    // Registering runs nothing yet. The names must match those in the ratios below, by which the
    // benchmarks are found and run.
    benchmark::RegisterBenchmark("BoundChange100Candidates", BoundChangeWithCandidates, folder);
    benchmark::RegisterBenchmark("Evaluate100Planets", HundredEvaluations, folder);
    benchmark::RegisterBenchmark("SliderStepPictureShown", StepWithPicture, folder, true);
    benchmark::RegisterBenchmark("SliderStepPictureHidden", StepWithPicture, folder, false);
    benchmark::RegisterBenchmark("SliderStepCandidatesOpen", StepWithCandidates, folder, true);
    benchmark::RegisterBenchmark("SliderStepCandidatesClosed", StepWithCandidates, folder, false);
    // A goal of 1.1 lets a step with the window open cost up to a tenth more than with it closed.
    // The 1 after it is the work in one iteration: a median of 2 ms gives 500 steps a second.
    return bench::RunAndPrintRatios(
        argc, argv,
        {{"Bound change, 100 candidates, 100,001 records / 100 evaluations",
          "BoundChange100Candidates", "Evaluate100Planets", 1, 1, "changes"},
         {"Slider step, 100,001 records, picture shown / hidden", "SliderStepPictureShown",
          "SliderStepPictureHidden", 2, 1, "steps"},
         {"Slider step, 100 candidates, Candidates open / closed", "SliderStepCandidatesOpen",
          "SliderStepCandidatesClosed", 1.1, 1, "steps"}});
}
