// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "main/Unit1.h"

#include "access/Accessibility.h"
#include "candidates/CandidatesModel.h"
#include "candidates/CandidatesWindow.h"
#include "habitability/evaluation/PlanetEvaluation.h"
#include "habitability/numbers/ParameterScales.h"
#include "habitability/numbers/RangeNormalisation.h"
#include "lists/ListActions.h"
#include "main/Announcements.h"
#include "main/DesignFonts.h"
#include "main/FormCaptions.h"
#include "main/Program.h"
#include "main/SliderTicks.h"
#include "main/TableDrops.h"
#include "screen/WindowPlacement.h"
#include "table/AddPlanetDialog.h"
#include "table/ImportKnownPlanets.h"
#include "table/KnownPlanetsPicture.h"
#include "table/KnownPlanetsWindow.h"
#include "tableinuse/TableInUse.h"
#include "texts/ErrorBox.h"
#include "texts/ErrorTexts.h"
#include "texts/ImportTexts.h"
#include "texts/ResultExplanations.h"
#include "texts/ShownText.h"
#include "ui_Unit1.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QTextDocument>
#include <QTimer>
#include <array>

namespace tessomir {

using candidates::CandidatesModel;
using candidates::CandidatesWindow;
using table::AddPlanetDialog;
using table::KnownPlanetsPicture;
using table::KnownPlanetsWindow;
using tableinuse::TableInUse;

namespace {

// The window's place on the screen when it opens; the window manager may
// still choose another.
constexpr QPoint DesignPosition{192, 118};

// The sides of the main window the Known Planets and Candidates windows open
// at: the tall list and picture at its right; the wide list under it, as it
// always opened, where the screen has room.
constexpr screen::Side KnownPlanetsSides[] = {screen::Side::Right, screen::Side::Left};
constexpr screen::Side CandidatesSides[] = {screen::Side::Below, screen::Side::Right,
                                            screen::Side::Left};

// The platform's keys for a standard action, or the usual one where the
// platform has none (Quit has none on Windows-like schemes).
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key, const QKeySequence& usual) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty())
        keys << usual;
    return keys;
}

std::string TextOf(const QLineEdit* field) {
    return field->text().toStdString();
}

// The estimate shows the decimal separator of the locale Qt gives the
// window (the user's, from LC_NUMERIC or LANG); typed numbers never do.
std::string DecimalSeparatorOf(const QLocale& locale) {
    return locale.decimalPoint().toStdString();
}

// The keys that move a slider; letting go of one ends a move as the mouse
// button does.
bool IsSliderKey(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

TForm1::TForm1(TableInUse& table, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), table(table) {
    // A screen reader hears the windows as frames and the planet's sliders'
    // values as their readouts, from the first interface made.
    access::InstallAccessibility();
    SubstituteDesignFonts();
    // The window's face, which its menu and dialogs take too; the client area
    // has it from the start.
    setFont(WindowFont());
    ui->setupUi(this);
    boundFields = {
        {{ui->Edit4, habitability::numbers::NormaliseGravityBound, &TForm1::Edit4Exit},
         {ui->Edit7, habitability::numbers::NormaliseGravityBound, &TForm1::Edit7Exit},
         {ui->Edit5, habitability::numbers::NormaliseTemperatureBound, &TForm1::Edit5Exit},
         {ui->Edit8, habitability::numbers::NormaliseTemperatureBound, &TForm1::Edit8Exit},
         {ui->Edit6, habitability::numbers::NormaliseRadiationBound, &TForm1::Edit6Exit},
         {ui->Edit9, habitability::numbers::NormaliseRadiationBound, &TForm1::Edit9Exit}}};
    planetSliders = {{{ui->TrackBar1, ui->Label9, &TForm1::TrackBar1Change},
                      {ui->TrackBar2, ui->Label10, &TForm1::TrackBar2Change},
                      {ui->TrackBar3, ui->Label11, &TForm1::TrackBar3Change}}};
    defaultRange = Range();
    candidates = new CandidatesModel(table, defaultRange, this);
    move(DesignPosition);
    setWindowIcon(ProgramIcon());
    ui->Label12->setFont(DesignFont(QStringLiteral("Times New Roman"), 19));
    ui->Label15->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 16));
    captions = std::make_unique<FormCaptions>(ui->ClientArea);
    auto* ticks = new SliderTicks;
    ticks->setParent(this);
    for (const PlanetSlider& s : planetSliders)
        s.Slider->setStyle(ticks);
    captions->ShowColours(palette().color(QPalette::Button));

    for (const BoundField& f : boundFields)
        f.Field->installEventFilter(this);
    for (std::size_t parameter = 0; parameter < planetSliders.size(); ++parameter) {
        const PlanetSlider& s = planetSliders[parameter];
        access::MarkPlanetSlider(s.Slider, int(parameter));
        s.Slider->installEventFilter(this);
        connect(s.Slider, &QSlider::valueChanged, this, s.Change);
    }

    CreatePopupMenu();
    // The bounds line's explanation reads the table's file for the lines of
    // its records: only when it is asked for.
    ui->Label12->installEventFilter(this);
    ShowWhatTheResultsMean();
    sourcesTimer = new QTimer(this);
    sourcesTimer->setObjectName(QStringLiteral("SourcesOfBracketTimer"));
    sourcesTimer->setSingleShot(true);
    sourcesTimer->setInterval(0);
    connect(sourcesTimer, &QTimer::timeout, this, &TForm1::ShowSourcesOfBracket);
    explainTimer = new QTimer(this);
    explainTimer->setObjectName(QStringLiteral("ExplainBracketTimer"));
    explainTimer->setSingleShot(true);
    explainTimer->setInterval(0);
    connect(explainTimer, &QTimer::timeout, this, &TForm1::ExplainBounds);

    drops =
        new TableDrops(this, {ui->Edit4, ui->Edit7, ui->Edit5, ui->Edit8, ui->Edit6, ui->Edit9});
    connect(drops, &TableDrops::Dropped, this, &TForm1::FormDragDrop);
    connect(&table, &TableInUse::Replaced, this, &TForm1::TableInUseReplaced);
    connect(&table, &TableInUse::Failed, this, &TForm1::TableInUseFailed);

    decimalSeparator = DecimalSeparatorOf(locale());
    ui->Edit4->setFocus(Qt::TabFocusReason);
    ui->Edit4->selectAll();

    tessomir::texts::RunReportingErrors([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::CreatePopupMenu() {
    // The window's actions: in its context menu, and by their keys anywhere in
    // the window. Copy Results has no key: Ctrl+C belongs to the fields.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The window's own face, as its dialogs have.
    PopupMenu1->setFont(font());
    PopupMenu1->setToolTipsVisible(true);
    OpenTable1 = AddAction("OpenTable1", tr("Open Table…"),
                           StandardKeys(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)),
                           &TForm1::OpenTable1Click);
    ReloadTable1 = AddAction("ReloadTable1", tr("Reload Table"),
                             StandardKeys(QKeySequence::Refresh, QKeySequence(Qt::Key_F5)),
                             &TForm1::ReloadTable1Click);
    CopyResults1 = AddAction("CopyResults1", tr("Copy Results"), {}, &TForm1::CopyResults1Click);
    CopyResults1->setEnabled(false); // until there are results to copy
    // Insert: a row more in the table. The fields and sliders give it no
    // meaning of their own.
    AddKnownPlanet1 = AddAction("AddKnownPlanet1", tr("Add Known Planet…"),
                                {QKeySequence(Qt::Key_Insert)}, &TForm1::AddKnownPlanet1Click);
    KnownPlanets1 = AddAction("KnownPlanets1", tr("Known Planets…"),
                              {QKeySequence(Qt::CTRL | Qt::Key_K)}, &TForm1::KnownPlanets1Click);
    ImportKnownPlanets1 = AddAction("ImportKnownPlanets1", tessomir::texts::ImportActionText(), {},
                                    &TForm1::ImportKnownPlanets1Click);
    // Ctrl+T: not one a field keeps for itself, as Ctrl+D deletes a character
    // in a field on many desktops.
    KeepAsCandidate1 =
        AddAction("KeepAsCandidate1", tr("Keep as Candidate…"),
                  {QKeySequence(Qt::CTRL | Qt::Key_T)}, &TForm1::KeepAsCandidate1Click);
    Candidates1 =
        AddAction("Candidates1", tr("Candidates…"),
                  {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)}, &TForm1::Candidates1Click);
    PopupMenu1->addSeparator();
    RestoreDefaultRange1 = AddAction("RestoreDefaultRange1", tr("Restore Default Range"), {},
                                     &TForm1::RestoreDefaultRange1Click);
    PopupMenu1->addSeparator();
    AboutTessomir1 =
        AddAction("AboutTessomir1", tr("About Tessomir"), {}, &TForm1::AboutTessomir1Click);
    PopupMenu1->addSeparator();
    Quit1 = AddAction("Quit1", tr("Quit"),
                      StandardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)),
                      &TForm1::Quit1Click);
    // The Menu key is the platform's to turn into a context menu; Shift+F10
    // is not, on every platform.
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, &TForm1::ContextMenuKey);
}

void TForm1::FormCreate() {
    const auto error = table.LoadAtStartup();
    if (!error) {
        ShowTableInUse();
        return;
    }
    ShowTableInUse();
    ReportFailure(
        tessomir::texts::LoadErrorMessage(*error),
        tessomir::texts::StartupLoadErrorDetails(*error, table.File(), InstalledExampleTable()));
}

void TForm1::OpenTable1Click() {
    const QFileInfo inUse(table.File());
    auto* dialog = new QFileDialog(this, tr("Open Table"), inUse.absolutePath());
    dialog->setObjectName(QStringLiteral("OpenDialog1"));
    dialog->setFont(font());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters({tr("Reference tables (*.dta)"), tr("All files (*)")});
    if (inUse.isFile())
        dialog->selectFile(inUse.absoluteFilePath());
    // Queued: the dialog is closed before a failed load shows its box.
    connect(
        dialog, &QFileDialog::fileSelected, this,
        [this](const QString& file) { table.Replace(QFileInfo(file).filesystemFilePath()); },
        Qt::QueuedConnection);
    dialog->open();
}

void TForm1::ReloadTable1Click() {
    table.Reload();
}

void TForm1::CopyResults1Click() {
    if (!shown)
        return;
    QGuiApplication::clipboard()->setText(tessomir::texts::ShownBoundsLine(*shown) + u'\n' +
                                          tessomir::texts::ShownEstimateLine(*shown));
}

void TForm1::AddKnownPlanet1Click() {
    const auto deviations = shown ? shown->RecordDeviations() : std::nullopt;
    if (!deviations)
        return;
    QStringList readouts;
    for (const std::string& readout : shown->Readouts)
        readouts << QString::fromStdString(readout);
    auto* dialog = new AddPlanetDialog(
        readouts, *deviations, tessomir::texts::ShownPath(table.File()), !table.FileExists(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFont(font());
    // Queued: the dialog is closed before a failure shows its box.
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const habitability::table::ReferenceRecord record = dialog->Record();
        QTimer::singleShot(0, this, [this, record] { AddKnownPlanet(record); });
    });
    dialog->open();
}

void TForm1::AddKnownPlanet(const habitability::table::ReferenceRecord& record) {
    if (const auto error = table.Append(record))
        ReportFailure(tr("The planet was not added"),
                      tessomir::texts::AppendErrorDetails(*error, table.File()));
}

void TForm1::KnownPlanets1Click() {
    if (knownPlanets == nullptr) {
        knownPlanets = new KnownPlanetsWindow(table, this);
        knownPlanets->setFont(font());
        tessomir::lists::ShareKeys(*this, *knownPlanets);
        picture = new KnownPlanetsPicture(table);
        tessomir::table::AttachPicture(*knownPlanets, picture);
        screen::OpenBeside(*knownPlanets, *this, KnownPlanetsSides, places);
    }
    // Results change while it is hidden: marked as they are now.
    knownPlanets->show();
    ShowSourcesOfBracket();
    knownPlanets->raise();
    knownPlanets->activateWindow();
}

void TForm1::ImportKnownPlanets1Click() {
    tessomir::table::ChooseTableToImport(table, this);
}

void TForm1::ShowSourcesOfBracket() {
    sourcesTimer->stop();
    if (knownPlanets == nullptr || !knownPlanets->isVisible())
        return;
    const auto sources = shown ? shown->Sources(table.Table()) : std::nullopt;
    knownPlanets->ShowSources(sources);
    if (picture != nullptr)
        picture->ShowPlanet(shown ? shown->Sorted : std::nullopt, sources);
}

void TForm1::KeepAsCandidate1Click() {
    tessomir::candidates::AskToKeep(*candidates, Planet(), this,
                                    [this](int row) { ShowCandidates(row, false); });
}

void TForm1::Candidates1Click() {
    ShowCandidates(-1, true);
}

void TForm1::ShowCandidates(int row, bool activate) {
    if (candidatesWindow == nullptr) {
        candidatesWindow = new CandidatesWindow(*candidates, this);
        candidatesWindow->setFont(font());
        tessomir::lists::ShareKeys(*this, *candidatesWindow);
        screen::OpenBeside(*candidatesWindow, *this, CandidatesSides, places);
        connect(candidatesWindow, &CandidatesWindow::PutOnSliders, this,
                [this](habitability::evaluation::PlanetPosition planet) {
                    ui->TrackBar1->setValue(planet.Gravity);
                    ui->TrackBar2->setValue(planet.Temperature);
                    ui->TrackBar3->setValue(planet.Radiation);
                    EvaluatePlanet();
                });
    }
    // Kept from the main window, the list shows it without taking the keys.
    candidatesWindow->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    candidatesWindow->show();
    if (row >= 0)
        candidatesWindow->SelectCandidate(row);
    if (activate) {
        candidatesWindow->raise();
        candidatesWindow->activateWindow();
    }
}

void TForm1::RestoreDefaultRange1Click() {
    SetFields(defaultRange);
    // A result shown is one of the new range now; without one, the window
    // still waits for the first.
    if (shown)
        EvaluatePlanet();
}

void TForm1::ShowRange(const habitability::numbers::HabitatRange& range,
                       habitability::evaluation::PlanetPosition planet) {
    SetFields(range);
    // Each slider that moves shows its readout, and the result after them.
    ui->TrackBar1->setValue(planet.Gravity);
    ui->TrackBar2->setValue(planet.Temperature);
    ui->TrackBar3->setValue(planet.Radiation);
    EvaluatePlanet();
}

void TForm1::SetFields(const habitability::numbers::HabitatRange& range) {
    const std::string* texts[] = {&range.GravityLow,     &range.GravityHigh,
                                  &range.TemperatureLow, &range.TemperatureHigh,
                                  &range.RadiationLow,   &range.RadiationHigh};
    for (std::size_t role = 0; role < boundFields.size(); ++role)
        boundFields[role].Field->setText(QString::fromStdString(*texts[role]));
    ui->Edit4->selectAll();
}

void TForm1::AboutTessomir1Click() {
    auto* box = new QMessageBox(QMessageBox::NoIcon, tr("About Tessomir"), AboutText(),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("AboutBox1"));
    box->setFont(font());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse); // the address can be copied
    box->setIconPixmap(ProgramPicture().pixmap(64, 64));
    box->open();
}

void TForm1::Quit1Click() {
    close();
}

void TForm1::ContextMenuKey() {
    // The same event as the Menu key's: a field shows its own menu, anything
    // else passes it on to the window.
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != this)
        target = this;
    const QPoint centre = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, target->mapToGlobal(centre));
    QCoreApplication::sendEvent(target, &event);
}

void TForm1::FormDragDrop(const QString& path) {
    table.Replace(QFileInfo(path).filesystemFilePath());
}

void TForm1::TableInUseReplaced() {
    ShowTableInUse();
    Evaluated(true);
    ShowResult();
}

void TForm1::TableInUseFailed(const habitability::table::LoadError& error,
                              const std::filesystem::path& path) {
    ReportFailure(tessomir::texts::LoadErrorMessage(error),
                  tessomir::texts::ReplaceErrorDetails(error, path, table.File()));
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        const QWidget* anchor = focusWidget() != nullptr ? focusWidget() : this;
        at = anchor->mapToGlobal(anchor->rect().center());
    }
    PopupMenu1->popup(at);
    event->accept();
}

void TForm1::Edit4Exit() {
    LeaveField(0);
}

void TForm1::Edit7Exit() {
    LeaveField(1);
}

void TForm1::Edit5Exit() {
    LeaveField(2);
}

void TForm1::Edit8Exit() {
    LeaveField(3);
}

void TForm1::Edit6Exit() {
    LeaveField(4);
}

void TForm1::Edit9Exit() {
    LeaveField(5);
}

void TForm1::TrackBar1Change() {
    MoveSlider(0);
}

void TForm1::TrackBar2Change() {
    MoveSlider(1);
}

void TForm1::TrackBar3Change() {
    MoveSlider(2);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip:
        if (watched == ui->Label12)
            ExplainBounds();
        break;
    case QEvent::FocusOut:
        // The filter runs before the field hears of it, and the click that
        // moved the focus reaches the new control only afterwards.
        if (MovesWithinWindow(watched, static_cast<const QFocusEvent&>(*event)))
            RunExitHandler(watched);
        break;
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!key.isAutoRepeat() && IsSliderKey(key.key()))
            RunChangeHandler(watched);
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<const QMouseEvent&>(*event).buttons() == Qt::NoButton)
            RunChangeHandler(watched);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        decimalSeparator = DecimalSeparatorOf(locale());
    if (event->type() == QEvent::PaletteChange && captions)
        captions->ShowColours(palette().color(QPalette::Button));
    QWidget::changeEvent(event);
}

// A leave handler: the field's text becomes the canonical text of its bound,
// then the planet is evaluated again.
void TForm1::LeaveField(std::size_t role) {
    const BoundField& bound = boundFields[role];
    bound.Field->setText(QString::fromStdString(bound.Normalise(TextOf(bound.Field))));
    EvaluatePlanet();
}

// A change handler: the slider's readout, then the result, both of one
// evaluation.
void TForm1::MoveSlider(std::size_t parameter) {
    const PlanetSlider& moved = planetSliders[parameter];
    const QString readout = QString::fromStdString(Evaluated().Readouts[parameter]);
    SetCaption(moved.Readout, readout);
    ShowResult();
}

void TForm1::RunExitHandler(const QObject* field) {
    for (const BoundField& bound : boundFields)
        if (bound.Field == field)
            (this->*bound.Exit)();
}

void TForm1::RunChangeHandler(const QObject* slider) {
    for (const PlanetSlider& moved : planetSliders)
        if (moved.Slider == slider)
            (this->*moved.Change)();
}

bool TForm1::MovesWithinWindow(const QObject* field, const QFocusEvent& event) const {
    // Deactivation, a popup menu and closing take the focus away from the
    // window, or only for a while; none of them is leaving the field.
    switch (event.reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        break;
    default:
        return false;
    }
    // The new focus is already set when the old widget hears of it.
    const QWidget* next = QApplication::focusWidget();
    return next != nullptr && next != field && next->window() == window();
}

habitability::numbers::HabitatRange TForm1::Range() const {
    std::array<std::string, 6> texts;
    for (std::size_t role = 0; role < boundFields.size(); ++role)
        texts[role] = TextOf(boundFields[role].Field);
    return {std::move(texts[0]), std::move(texts[1]), std::move(texts[2]),
            std::move(texts[3]), std::move(texts[4]), std::move(texts[5])};
}

habitability::evaluation::PlanetPosition TForm1::Planet() const {
    return {ui->TrackBar1->value(), ui->TrackBar2->value(), ui->TrackBar3->value()};
}

void TForm1::EvaluatePlanet() {
    Evaluated();
    ShowResult();
}

const habitability::evaluation::Evaluation& TForm1::Evaluated(bool tableChanged) {
    if (tableChanged)
        shown.TableChanged();
    return shown.Of(Range(), Planet(), table.Table(), decimalSeparator);
}

void TForm1::ShowResult() {
    const QString bounds = tessomir::texts::ShownBoundsLine(*shown);
    const QString estimate = tessomir::texts::ShownEstimateLine(*shown);
    SetCaption(ui->Label12, bounds);
    SetCaption(ui->Label15, estimate);
    // Heard from the slider being moved as well.
    const QString results = bounds == estimate ? bounds : bounds + u'\n' + estimate;
    for (const PlanetSlider& s : planetSliders)
        Announcements::SliderDescribes(s.Slider, results);
    // The bracket's explanation was for another result: the table's
    // description stands in for it until it is worked out again, when the
    // tooltip is asked for, and at once (once for a run of steps) while a
    // screen reader listens.
    if (explainedEvaluation != shown.Made()) {
        if (explainedEvaluation >= 0)
            ShowTableInUse();
        if (QAccessible::isActive())
            explainTimer->start();
    }
    CopyResults1->setEnabled(true);
    candidates->SetRange(shown->Range);
    ShowWhatTheResultsMean();
    // The records behind the bracket are looked up once the step is shown,
    // and once for a run of steps that come faster than that.
    if (knownPlanets != nullptr && knownPlanets->isVisible())
        sourcesTimer->start();
}

void TForm1::ReportFailure(const QString& message, const QString& details) const {
    tessomir::texts::ShowErrorReport(message, details);
}

void TForm1::ShowWhatTheResultsMean() {
    const QString why = tessomir::texts::AddKnownPlanetHint(shown ? &*shown : nullptr);
    AddKnownPlanet1->setEnabled(shown && shown->HasBracket());
    AddKnownPlanet1->setStatusTip(why);
    AddKnownPlanet1->setToolTip(why);

    const QString estimate = shown ? tessomir::texts::EstimateExplanation(*shown) : QString();
    tessomir::texts::ShowExplanation(ui->Label15, estimate);
}

void TForm1::ExplainBounds() {
    explainTimer->stop();
    const auto& sources = shown ? shown->Sources(table.Table()) : std::nullopt;
    if (!sources) {
        ShowTableInUse();
        explainedEvaluation = shown.Made();
        return;
    }
    explainedEvaluation = shown.Made();
    const std::array<std::int32_t, 3> records{sources->Lower, sources->Nearest, sources->Upper};
    const QString explanation =
        tessomir::texts::BracketExplanation(*sources, table.Table(), table.RecordLines(records)) +
        tessomir::table::DisagreementNote(*sources);
    tessomir::texts::ShowExplanation(ui->Label12, TableInUseDescription() + QStringLiteral("\n\n") +
                                                      explanation);
}

void TForm1::SetCaption(QLabel* label, const QString& text) {
    if (captions->Set(label, text))
        Announcements::CaptionChanged(label);
}

QAction* TForm1::AddAction(const char* name, const QString& text, const QList<QKeySequence>& keys,
                           void (TForm1::*handler)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, handler);
    addAction(action);
    PopupMenu1->addAction(action);
    return action;
}

QString TForm1::TableInUseDescription() const {
    const auto& failure = table.StartupFailure();
    const QString description = tessomir::texts::TableDescription(
        table.File(), table.Table(),
        failure ? tessomir::texts::ErrorReportText(tessomir::texts::LoadErrorMessage(*failure))
                : QString());
    return table.Recovery().isEmpty() ? description
                                      : description + QStringLiteral("\n\n") + table.Recovery();
}

void TForm1::ShowTableInUse() {
    explainedEvaluation = -1;
    tessomir::texts::ShowExplanation(ui->Label12, TableInUseDescription());
}

} // namespace tessomir
