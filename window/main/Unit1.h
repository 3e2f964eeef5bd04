// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/evaluation/PlanetEvaluation.h"

#include <QWidget>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QAction;
class QFocusEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QSlider;
class QTimer;

namespace Ui {
class TForm1;
}
namespace habitability::table {
struct LoadError;
struct ReferenceRecord;
} // namespace habitability::table

namespace tessomir::candidates {
class CandidatesModel;
class CandidatesWindow;
} // namespace tessomir::candidates

namespace tessomir::settings {
class RememberedPlaces;
} // namespace tessomir::settings

namespace tessomir::table {
class KnownPlanetsPicture;
class KnownPlanetsWindow;
} // namespace tessomir::table
namespace tessomir::tableinuse {
class TableInUse;
} // namespace tessomir::tableinuse

namespace tessomir {

class FormCaptions;
class TableDrops;

// The one window: six bound fields, three sliders with their readouts and the
// two result lines. The range lives in the fields' texts and the planet in the
// slider positions; every evaluation reads the table in use and the user's
// decimal separator, and the window shows the last one.
//
// Around them: a context menu (PopupMenu1) whose actions also work by
// their shortcuts, opening, dropping and reloading a table, adding a known
// planet to it or importing another table's, and tooltips that say where the
// results come from.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Creates the window at its starting values and loads the table in use
    // (LoadAtStartup); a failed load is reported before the window is shown.
    // The window shows the table from then on, and opens, drops, reloads
    // and adds to it at the user's request.
    explicit TForm1(tableinuse::TableInUse& table, QWidget* parent = nullptr);
    ~TForm1() override;

    // The range in the fields and the planet of the sliders.
    habitability::numbers::HabitatRange Range() const;
    habitability::evaluation::PlanetPosition Planet() const;
    // Puts range in the fields and the sliders at planet, and shows the
    // result at once.
    void ShowRange(const habitability::numbers::HabitatRange& range,
                   habitability::evaluation::PlanetPosition planet);
    // The planets kept to compare, evaluated for the range in the fields.
    candidates::CandidatesModel& Candidates() const { return *candidates; }
    // Opens the Known Planets and Candidates windows where the user left
    // them, as remembered there, and remembers there where that is;
    // remembered must outlive the window.
    void RememberPlacesIn(settings::RememberedPlaces& remembered) { places = &remembered; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void FormCreate();
    void OpenTable1Click();
    void ReloadTable1Click();
    void CopyResults1Click();
    void AddKnownPlanet1Click();
    void AddKnownPlanet(const habitability::table::ReferenceRecord& record);
    void KnownPlanets1Click();
    void ImportKnownPlanets1Click();
    void KeepAsCandidate1Click();
    void Candidates1Click();
    // The Candidates window, made when first asked for; row selected.
    void ShowCandidates(int row, bool activate);
    void RestoreDefaultRange1Click();
    void SetFields(const habitability::numbers::HabitatRange& range);
    void AboutTessomir1Click();
    void Quit1Click();
    void ContextMenuKey();
    void FormDragDrop(const QString& path);
    void Edit4Exit();
    void Edit7Exit();
    void Edit5Exit();
    void Edit8Exit();
    void Edit6Exit();
    void Edit9Exit();
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();

    // The handlers' one rule for each kind of control: a bound field in role
    // order (gravity low, gravity high, temperature low, ...), a slider in
    // parameter order (gravity, temperature, radiation).
    void LeaveField(std::size_t role);
    void MoveSlider(std::size_t parameter);
    void RunExitHandler(const QObject* field);
    void RunChangeHandler(const QObject* slider);
    bool MovesWithinWindow(const QObject* field, const QFocusEvent& event) const;
    // Evaluates the planet of the fields and sliders, unless the result shown
    // is already theirs, and shows the result.
    void EvaluatePlanet();
    // The result of the fields and sliders (worked out again only when
    // something it depends on changed; tableChanged says the table did).
    const habitability::evaluation::Evaluation& Evaluated(bool tableChanged = false);
    void ShowResult();
    void SetCaption(QLabel* label, const QString& text);
    // Every failure the window reports, in the standard error report.
    void ReportFailure(const QString& message, const QString& details) const;
    // The context menu and its actions.
    void CreatePopupMenu();
    QAction* AddAction(const char* name, const QString& text, const QList<QKeySequence>& keys,
                       void (TForm1::*handler)());
    void TableInUseReplaced();
    void TableInUseFailed(const habitability::table::LoadError& error,
                          const std::filesystem::path& path);
    void ShowTableInUse();
    // The table's path and size, or what a failed start-up load left.
    QString TableInUseDescription() const;
    void ShowWhatTheResultsMean();
    void ExplainBounds();
    // The records behind the bracket shown, to the Known Planets window.
    void ShowSourcesOfBracket();

    // The form, generated from Unit1.ui; kept out of this header.
    std::unique_ptr<Ui::TForm1> ui;
    tableinuse::TableInUse& table;
    // The six bound fields in role order, each with its normalisation and
    // its leave handler.
    struct BoundField {
        QLineEdit* Field;
        std::string (*Normalise)(std::string_view);
        void (TForm1::*Exit)();
    };
    std::array<BoundField, 6> boundFields;
    // The three sliders in parameter order, each with its readout and its
    // change handler.
    struct PlanetSlider {
        QSlider* Slider;
        QLabel* Readout;
        void (TForm1::*Change)();
    };
    std::array<PlanetSlider, 3> planetSliders;
    std::unique_ptr<FormCaptions> captions;
    TableDrops* drops = nullptr;
    // Marks the sources of a new result in the Known Planets window once the
    // step that made it has been shown.
    QTimer* sourcesTimer = nullptr;
    // Explains the bracket of a new result the same way, for a screen reader.
    QTimer* explainTimer = nullptr;
    // Which of the evaluations made (ShownEvaluation::Made) the bracket's
    // explanation is for (-1: none, the table's description is shown).
    std::int64_t explainedEvaluation = -1;
    // The result shown; none until the first evaluation.
    habitability::evaluation::ShownEvaluation shown;
    // The bounds the fields start with.
    habitability::numbers::HabitatRange defaultRange;
    // Made when first asked for.
    table::KnownPlanetsWindow* knownPlanets = nullptr;
    table::KnownPlanetsPicture* picture = nullptr;
    candidates::CandidatesModel* candidates = nullptr;
    candidates::CandidatesWindow* candidatesWindow = nullptr;
    // Where the user left them; none remembered without.
    settings::RememberedPlaces* places = nullptr;
    std::string decimalSeparator;

    QMenu* PopupMenu1 = nullptr;
    QAction* OpenTable1 = nullptr;
    QAction* ReloadTable1 = nullptr;
    QAction* CopyResults1 = nullptr;
    QAction* AddKnownPlanet1 = nullptr;
    QAction* KnownPlanets1 = nullptr;
    QAction* ImportKnownPlanets1 = nullptr;
    QAction* KeepAsCandidate1 = nullptr;
    QAction* Candidates1 = nullptr;
    QAction* RestoreDefaultRange1 = nullptr;
    QAction* AboutTessomir1 = nullptr;
    QAction* Quit1 = nullptr;
};

} // namespace tessomir
