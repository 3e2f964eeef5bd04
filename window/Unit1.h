// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include "habitability/PlanetEvaluation.h"

#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QFocusEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QSlider;
class RememberedTable;
class TableInUse;

namespace Ui {
class TForm1;
}
namespace habitability {
struct LoadError;
struct ReferenceRecord;
} // namespace habitability

// The one window: six bound fields, three sliders with their readouts and the
// two result lines. The range lives in the fields' texts and the planet in the
// slider positions; every evaluation reads the table in use and the user's
// decimal separator.
//
// Around that design: a context menu (PopupMenu1) whose actions also work by
// their shortcuts, opening, dropping and reloading a table, adding a known
// planet to it, and tooltips that say where the results come from.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Creates the window at its design values and loads the reference table
    // from startupTable, or from planets.dta in the current folder when it is
    // empty; a failed load is reported before the window is shown. A table
    // the user names is kept in remembered, when given.
    explicit TForm1(const std::filesystem::path& startupTable = {}, QWidget* parent = nullptr,
                    RememberedTable* remembered = nullptr);
    ~TForm1() override;

signals:
    // A table was loaded without error and is now in use.
    void TableReplaced(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate();
    void OpenTable1Click();
    void ReloadTable1Click();
    void CopyResults1Click();
    void AddKnownPlanet1Click();
    void AddKnownPlanet(const habitability::ReferenceRecord& record);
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

    void NormaliseField(QLineEdit* field, std::string (*normalise)(std::string_view));
    void RunExitHandler(const QObject* field);
    void RunChangeHandler(const QObject* slider);
    bool MovesWithinWindow(const QObject* field, const QFocusEvent& event) const;
    void EvaluatePlanet();
    habitability::HabitatRange Range() const;
    habitability::PlanetPosition Planet() const;
    // The bounds line holds a bracket: neither "Value:" alone nor below Zero.
    bool ShowsBracket() const;
    void SetCaption(QLabel* label, const std::string& caption);
    void SetReadout(QLabel* readout, QSlider* slider, const std::string& caption);
    void FitClientArea();
    // The coloured captions in their design colours, or lightened enough to
    // read on a dark button face.
    void ShowCaptionColours();
    QAction* AddAction(const char* name, const QString& text, const QList<QKeySequence>& keys,
                       void (TForm1::*handler)());
    void TableInUseReplaced(const std::filesystem::path& path);
    void TableInUseFailed(const habitability::LoadError& error, const std::filesystem::path& path);
    void ShowTableInUse(const QString& failure = {});
    void ShowWhatTheResultsMean();
    void ExplainBounds();
    static QString DroppedFile(const QMimeData* data);

    // The design, generated from Unit1.ui; kept out of this header.
    std::unique_ptr<Ui::TForm1> ui;
    TableInUse* table = nullptr;
    RememberedTable* remembered = nullptr;
    bool namedAtStartup = false;
    // The report of a failed start-up load, which the bounds line's tooltip
    // repeats until another table is in use.
    QString startupFailure;
    std::string decimalSeparator;
    // The labels the design colours, each with its design colour.
    std::vector<std::pair<QLabel*, QColor>> colouredCaptions;
    bool repolishing = false;

    QMenu* PopupMenu1 = nullptr;
    QAction* OpenTable1 = nullptr;
    QAction* ReloadTable1 = nullptr;
    QAction* CopyResults1 = nullptr;
    QAction* AddKnownPlanet1 = nullptr;
    QAction* AboutTessomir1 = nullptr;
    QAction* Quit1 = nullptr;
};
