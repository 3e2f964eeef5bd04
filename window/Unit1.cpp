// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "Unit1.h"

#include "AddPlanetDialog.h"
#include "CaptionColours.h"
#include "DesignFonts.h"
#include "ErrorBox.h"
#include "ErrorTexts.h"
#include "ImportKnownPlanets.h"
#include "ImportTexts.h"
#include "KnownPlanetsWindow.h"
#include "Program.h"
#include "ResultExplanations.h"
#include "ShownText.h"
#include "SliderTicks.h"
#include "TableInUse.h"
#include "habitability/ParameterScales.h"
#include "habitability/PlanetEvaluation.h"
#include "habitability/RangeNormalisation.h"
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
#include <QMimeData>
#include <QShortcut>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <array>

namespace {

// Sizes a caption as QLabel::adjustSize does (QLabel's size hint), from one
// measurement of its text where adjustSize makes three: its minimum size
// hint measures the text twice more, for wrapping, which no caption does.
// The captions are plain text on one line, without a frame, margin, indent
// or buddy; any other label is left to adjustSize.
void FitToCaption(QLabel* label) {
    label->ensurePolished();
    if (label->textFormat() != Qt::PlainText || label->wordWrap() || label->margin() != 0 ||
        label->indent() >= 0 || label->frameWidth() != 0 || label->buddy() != nullptr ||
        label->minimumWidth() > 0 || !label->contentsMargins().isNull()) {
        label->adjustSize();
        return;
    }
    const QString text = label->text();
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // Centring is left out, as QLabel leaves it out: only the size is wanted.
    const int flags = int(QStyle::visualAlignment(direction, label->alignment())) &
                      ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const QRect bounds = label->fontMetrics().boundingRect(0, 0, 2000, 2000, flags, text);
    label->resize(bounds.size().expandedTo(label->minimumSize()));
}

// The window's place on the screen when it opens; the window manager may
// still choose another.
constexpr QPoint DesignPosition{192, 118};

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
    tessomir::SubstituteDesignFonts();
    // The window's face, which its menu and dialogs take too; the client area
    // has it from the start.
    setFont(tessomir::WindowFont());
    ui->setupUi(this);
    defaultRange = Range();
    move(DesignPosition);
    setWindowIcon(tessomir::ProgramIcon());
    PrepareLabels();
    FitClientArea();
    auto* ticks = new tessomir::SliderTicks;
    ticks->setParent(this);
    for (QSlider* slider : {ui->TrackBar1, ui->TrackBar2, ui->TrackBar3})
        slider->setStyle(ticks);
    ShowCaptionColours();

    for (QLineEdit* field : {ui->Edit4, ui->Edit7, ui->Edit5, ui->Edit8, ui->Edit6, ui->Edit9})
        field->installEventFilter(this);
    for (QSlider* slider : {ui->TrackBar1, ui->TrackBar2, ui->TrackBar3})
        slider->installEventFilter(this);
    connect(ui->TrackBar1, &QSlider::valueChanged, this, &TForm1::TrackBar1Change);
    connect(ui->TrackBar2, &QSlider::valueChanged, this, &TForm1::TrackBar2Change);
    connect(ui->TrackBar3, &QSlider::valueChanged, this, &TForm1::TrackBar3Change);
    ui->TrackBar1->setAccessibleDescription(ui->Label9->text());
    ui->TrackBar2->setAccessibleDescription(ui->Label10->text());
    ui->TrackBar3->setAccessibleDescription(ui->Label11->text());

    CreatePopupMenu();
    // The bounds line's explanation reads the table's file for the lines of
    // its records: only when it is asked for.
    ui->Label12->installEventFilter(this);
    ShowWhatTheResultsMean();

    setAcceptDrops(true);
    connect(&table, &TableInUse::Replaced, this, &TForm1::TableInUseReplaced);
    connect(&table, &TableInUse::Failed, this, &TForm1::TableInUseFailed);
    connect(&table, &TableInUse::EditFailed, this,
            [this](const habitability::ChangeError& error, const QString& what) {
                platform::ShowErrorReport(what,
                                          tessomir::ChangeErrorDetails(error, this->table.File()));
            });

    decimalSeparator = DecimalSeparatorOf(locale());
    ui->Edit4->setFocus(Qt::TabFocusReason);
    ui->Edit4->selectAll();

    platform::RunReportingErrors([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::PrepareLabels() {
    // Labels are opaque on the button face and as wide as their captions;
    // they stay on top, so a stand-in font wider than the intended one never
    // hides the end of a caption under the control beside it.
    ui->ClientArea->setBackgroundRole(QPalette::Button);
    ui->Label12->setFont(tessomir::DesignFont(QStringLiteral("Times New Roman"), 19));
    ui->Label15->setFont(tessomir::DesignFont(QStringLiteral("MS Sans Serif"), 16));
    for (QLabel* label : ui->ClientArea->findChildren<QLabel*>()) {
        label->setBackgroundRole(QPalette::Button);
        label->setAutoFillBackground(true);
        // An empty one keeps its designed size: nothing to fit, and no font
        // to load before the window is shown.
        if (!label->text().isEmpty())
            FitToCaption(label);
        label->raise();
        // Its colour from Unit1.ui, set in the label's palette.
        if (label->palette().isBrushSet(QPalette::Active, QPalette::WindowText))
            colouredCaptions.emplace_back(label, label->palette().color(QPalette::WindowText));
    }
}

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
    ImportKnownPlanets1 = AddAction("ImportKnownPlanets1", tessomir::ImportActionText(), {},
                                    &TForm1::ImportKnownPlanets1Click);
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
    platform::ShowErrorReport(
        tessomir::LoadErrorMessage(*error),
        tessomir::StartupLoadErrorDetails(*error, table.File(), tessomir::InstalledExampleTable()));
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
    QGuiApplication::clipboard()->setText(tessomir::ShownLine(shown->Lines.BoundsLine) + u'\n' +
                                          tessomir::ShownLine(shown->Lines.EstimateLine));
}

void TForm1::AddKnownPlanet1Click() {
    const auto deviations = shown ? shown->RecordDeviations() : std::nullopt;
    if (!deviations)
        return;
    QStringList readouts;
    for (const std::string& readout : shown->Readouts)
        readouts << QString::fromStdString(readout);
    auto* dialog = new AddPlanetDialog(readouts, *deviations, tessomir::ShownPath(table.File()),
                                       !table.FileExists(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFont(font());
    // Queued: the dialog is closed before a failure shows its box.
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const habitability::ReferenceRecord record = dialog->Record();
        QTimer::singleShot(0, this, [this, record] { AddKnownPlanet(record); });
    });
    dialog->open();
}

void TForm1::AddKnownPlanet(const habitability::ReferenceRecord& record) {
    if (const auto error = table.Append(record))
        platform::ShowErrorReport(tr("The planet was not added"),
                                  tessomir::AppendErrorDetails(*error, table.File()));
}

void TForm1::KnownPlanets1Click() {
    if (knownPlanets == nullptr) {
        knownPlanets = new KnownPlanetsWindow(table, this);
        knownPlanets->setFont(font());
    }
    // Results change while it is hidden: marked as they are now.
    knownPlanets->show();
    ShowSourcesOfBracket();
    knownPlanets->raise();
    knownPlanets->activateWindow();
}

void TForm1::ImportKnownPlanets1Click() {
    tessomir::ChooseTableToImport(table, this);
}

void TForm1::ShowSourcesOfBracket() {
    if (knownPlanets != nullptr && knownPlanets->isVisible())
        knownPlanets->ShowSources(shown ? habitability::SourcesOf(*shown, table.Table())
                                        : std::nullopt);
}

void TForm1::RestoreDefaultRange1Click() {
    SetFields(defaultRange);
    // A result shown is one of the new range now; without one, the window
    // still waits for the first.
    if (shown)
        EvaluatePlanet();
}

void TForm1::ShowRange(const habitability::HabitatRange& range,
                       habitability::PlanetPosition planet) {
    SetFields(range);
    // Each slider that moves shows its readout, and the result after them.
    ui->TrackBar1->setValue(planet.Gravity);
    ui->TrackBar2->setValue(planet.Temperature);
    ui->TrackBar3->setValue(planet.Radiation);
    EvaluatePlanet();
}

void TForm1::SetFields(const habitability::HabitatRange& range) {
    const std::pair<QLineEdit*, const std::string*> fields[] = {
        {ui->Edit4, &range.GravityLow},     {ui->Edit7, &range.GravityHigh},
        {ui->Edit5, &range.TemperatureLow}, {ui->Edit8, &range.TemperatureHigh},
        {ui->Edit6, &range.RadiationLow},   {ui->Edit9, &range.RadiationHigh}};
    for (const auto& [field, text] : fields)
        field->setText(QString::fromStdString(*text));
    ui->Edit4->selectAll();
}

void TForm1::AboutTessomir1Click() {
    auto* box = new QMessageBox(QMessageBox::NoIcon, tr("About Tessomir"), tessomir::AboutText(),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("AboutBox1"));
    box->setFont(font());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse); // the address can be copied
    box->setIconPixmap(tessomir::ProgramPicture().pixmap(64, 64));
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
    if (knownPlanets != nullptr)
        knownPlanets->TableReplaced();
    ShowTableInUse();
    EvaluatePlanet();
}

void TForm1::TableInUseFailed(const habitability::LoadError& error,
                              const std::filesystem::path& path) {
    platform::ShowErrorReport(tessomir::LoadErrorMessage(error),
                              tessomir::ReplaceErrorDetails(error, path, table.File()));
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

QString TForm1::DroppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    return urls.front().toLocalFile();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    // A copy, never a move: the source must not delete the file it hands over.
    if (!DroppedFile(event->mimeData()).isEmpty() && (event->possibleActions() & Qt::CopyAction)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // After the drop has finished: a failed load shows a modal box.
    QTimer::singleShot(0, this, [this, path] { FormDragDrop(path); });
}

void TForm1::Edit4Exit() {
    NormaliseField(ui->Edit4, habitability::NormaliseGravityBound);
}

void TForm1::Edit7Exit() {
    NormaliseField(ui->Edit7, habitability::NormaliseGravityBound);
}

void TForm1::Edit5Exit() {
    NormaliseField(ui->Edit5, habitability::NormaliseTemperatureBound);
}

void TForm1::Edit8Exit() {
    NormaliseField(ui->Edit8, habitability::NormaliseTemperatureBound);
}

void TForm1::Edit6Exit() {
    NormaliseField(ui->Edit6, habitability::NormaliseRadiationBound);
}

void TForm1::Edit9Exit() {
    NormaliseField(ui->Edit9, habitability::NormaliseRadiationBound);
}

void TForm1::TrackBar1Change() {
    SetReadout(ui->Label9, ui->TrackBar1, habitability::GravityReadout(ui->TrackBar1->value()));
    EvaluatePlanet();
}

void TForm1::TrackBar2Change() {
    SetReadout(ui->Label10, ui->TrackBar2,
               habitability::TemperatureReadout(ui->TrackBar2->value()));
    EvaluatePlanet();
}

void TForm1::TrackBar3Change() {
    SetReadout(ui->Label11, ui->TrackBar3, habitability::RadiationReadout(ui->TrackBar3->value()));
    EvaluatePlanet();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip:
        if (watched == ui->Label12)
            ExplainBounds();
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // A file dropped on a field is a table for the window, not text for
        // the field; dragged text still goes to the field.
        auto& drop = static_cast<QDropEvent&>(*event);
        if (DroppedFile(drop.mimeData()).isEmpty())
            break;
        if (event->type() == QEvent::Drop)
            dropEvent(&drop);
        else
            dragMoveEvent(static_cast<QDragMoveEvent*>(&drop));
        return true;
    }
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
    if (event->type() == QEvent::PaletteChange)
        ShowCaptionColours();
    QWidget::changeEvent(event);
}

// A leave handler: the field's text becomes the canonical text of its bound,
// then the planet is evaluated again.
void TForm1::NormaliseField(QLineEdit* field, std::string (*normalise)(std::string_view)) {
    field->setText(QString::fromStdString(normalise(TextOf(field))));
    EvaluatePlanet();
}

void TForm1::RunExitHandler(const QObject* field) {
    if (field == ui->Edit4)
        Edit4Exit();
    else if (field == ui->Edit7)
        Edit7Exit();
    else if (field == ui->Edit5)
        Edit5Exit();
    else if (field == ui->Edit8)
        Edit8Exit();
    else if (field == ui->Edit6)
        Edit6Exit();
    else if (field == ui->Edit9)
        Edit9Exit();
}

void TForm1::RunChangeHandler(const QObject* slider) {
    if (slider == ui->TrackBar1)
        TrackBar1Change();
    else if (slider == ui->TrackBar2)
        TrackBar2Change();
    else if (slider == ui->TrackBar3)
        TrackBar3Change();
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

habitability::HabitatRange TForm1::Range() const {
    return {TextOf(ui->Edit4), TextOf(ui->Edit7), TextOf(ui->Edit5),
            TextOf(ui->Edit8), TextOf(ui->Edit6), TextOf(ui->Edit9)};
}

habitability::PlanetPosition TForm1::Planet() const {
    return {ui->TrackBar1->value(), ui->TrackBar2->value(), ui->TrackBar3->value()};
}

void TForm1::EvaluatePlanet() {
    shown = habitability::Evaluate(Range(), Planet(), table.Table(), decimalSeparator);
    SetCaption(ui->Label12, tessomir::ShownLine(shown->Lines.BoundsLine));
    SetCaption(ui->Label15, tessomir::ShownLine(shown->Lines.EstimateLine));
    CopyResults1->setEnabled(true);
    ShowWhatTheResultsMean();
    ShowSourcesOfBracket();
}

void TForm1::ShowCaptionColours() {
    // Against the face the labels fill their background with.
    const QColor face = palette().color(QPalette::Button);
    for (const auto& [label, design] : colouredCaptions) {
        const QColor colour = tessomir::CaptionColour(design, face);
        // On the button face a label is drawn in ButtonText.
        QPalette captions = label->palette();
        captions.setColor(QPalette::WindowText, colour);
        captions.setColor(QPalette::ButtonText, colour);
        if (captions != label->palette())
            label->setPalette(captions);
    }
}

void TForm1::ShowWhatTheResultsMean() {
    const QString why = tessomir::AddKnownPlanetHint(shown ? &*shown : nullptr);
    AddKnownPlanet1->setEnabled(shown && shown->HasBracket());
    AddKnownPlanet1->setStatusTip(why);
    AddKnownPlanet1->setToolTip(why);

    const QString estimate = shown ? tessomir::EstimateExplanation(*shown) : QString();
    ui->Label15->setToolTip(
        estimate.isEmpty() ? QString() : Qt::convertFromPlainText(estimate, Qt::WhiteSpaceNormal));
}

void TForm1::ExplainBounds() {
    const auto sources = shown ? habitability::SourcesOf(*shown, table.Table()) : std::nullopt;
    if (!sources) {
        ShowTableInUse();
        return;
    }
    const std::array<std::int32_t, 3> records{sources->Lower, sources->Nearest, sources->Upper};
    const QString explanation =
        tessomir::BracketExplanation(*sources, table.Table(), table.RecordLines(records));
    ui->Label12->setToolTip(Qt::convertFromPlainText(
        TableInUseDescription() + QStringLiteral("\n\n") + explanation, Qt::WhiteSpaceNormal));
}

void TForm1::SetCaption(QLabel* label, const QString& text) {
    if (text == label->text())
        return;
    label->setText(text);
    FitToCaption(label);
    FitClientArea();
    // A label's caption is its accessible name; a screen reader hears of the
    // new result only when told.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void TForm1::SetReadout(QLabel* readout, QSlider* slider, const std::string& caption) {
    SetCaption(readout, QString::fromStdString(caption));
    // A screen reader gives the slider's value as the eye reads it beside it.
    slider->setAccessibleDescription(readout->text());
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
    const QString description = tessomir::TableDescription(
        table.File(), table.Table(),
        failure ? platform::ErrorReportText(tessomir::LoadErrorMessage(*failure)) : QString());
    return table.Recovery().isEmpty() ? description
                                      : description + QStringLiteral("\n\n") + table.Recovery();
}

void TForm1::ShowTableInUse() {
    // Plain text, whatever the path holds.
    ui->Label12->setToolTip(
        Qt::convertFromPlainText(TableInUseDescription(), Qt::WhiteSpaceNormal));
}

void TForm1::FitClientArea() {
    // Scroll rather than clip once the window is smaller than its controls.
    const QRect extent = ui->ClientArea->childrenRect();
    ui->ClientArea->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}
