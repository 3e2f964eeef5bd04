#include "Unit1.h"

#include "ErrorBox.h"
#include "habitability/ParameterScales.h"
#include "habitability/PlanetEvaluation.h"
#include "habitability/RangeNormalisation.h"
#include "habitability/ReferenceTableFile.h"
#include "ui_Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>

namespace {

// The window's place on the screen when it opens; the window manager may
// still choose another.
constexpr QPoint DesignPosition{192, 118};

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

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()),
      table(std::make_unique<habitability::ReferenceTable>()) {
    ui->setupUi(this);
    move(DesignPosition);

    // Labels are opaque on the button face and as wide as their captions;
    // they stay on top, so a stand-in font wider than the designed one
    // never hides the end of a caption under the control beside it.
    ui->ClientArea->setBackgroundRole(QPalette::Button);
    for (QLabel* label : ui->ClientArea->findChildren<QLabel*>()) {
        label->setBackgroundRole(QPalette::Button);
        label->setAutoFillBackground(true);
        label->adjustSize();
        label->raise();
    }
    FitClientArea();

    for (QLineEdit* field : {ui->Edit4, ui->Edit7, ui->Edit5, ui->Edit8, ui->Edit6, ui->Edit9})
        field->installEventFilter(this);
    for (QSlider* slider : {ui->TrackBar1, ui->TrackBar2, ui->TrackBar3})
        slider->installEventFilter(this);
    connect(ui->TrackBar1, &QSlider::valueChanged, this, &TForm1::TrackBar1Change);
    connect(ui->TrackBar2, &QSlider::valueChanged, this, &TForm1::TrackBar2Change);
    connect(ui->TrackBar3, &QSlider::valueChanged, this, &TForm1::TrackBar3Change);

    decimalSeparator = DecimalSeparatorOf(locale());
    ui->Edit4->setFocus(Qt::TabFocusReason);
    ui->Edit4->selectAll();

    platform::RunReportingErrors([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    // The table starts empty; a failed load keeps what it read so far.
    if (const auto error = habitability::LoadReferenceTable(*table))
        platform::ShowErrorReport(QString::fromStdString(error->Message()));
}

void TForm1::Edit4Exit() {
    ui->Edit4->setText(
        QString::fromStdString(habitability::NormaliseGravityBound(TextOf(ui->Edit4))));
    EvaluatePlanet();
}

void TForm1::Edit7Exit() {
    ui->Edit7->setText(
        QString::fromStdString(habitability::NormaliseGravityBound(TextOf(ui->Edit7))));
    EvaluatePlanet();
}

void TForm1::Edit5Exit() {
    ui->Edit5->setText(
        QString::fromStdString(habitability::NormaliseTemperatureBound(TextOf(ui->Edit5))));
    EvaluatePlanet();
}

void TForm1::Edit8Exit() {
    ui->Edit8->setText(
        QString::fromStdString(habitability::NormaliseTemperatureBound(TextOf(ui->Edit8))));
    EvaluatePlanet();
}

void TForm1::Edit6Exit() {
    ui->Edit6->setText(
        QString::fromStdString(habitability::NormaliseRadiationBound(TextOf(ui->Edit6))));
    EvaluatePlanet();
}

void TForm1::Edit9Exit() {
    ui->Edit9->setText(
        QString::fromStdString(habitability::NormaliseRadiationBound(TextOf(ui->Edit9))));
    EvaluatePlanet();
}

void TForm1::TrackBar1Change() {
    SetCaption(ui->Label9, habitability::GravityReadout(ui->TrackBar1->value()));
    EvaluatePlanet();
}

void TForm1::TrackBar2Change() {
    SetCaption(ui->Label10, habitability::TemperatureReadout(ui->TrackBar2->value()));
    EvaluatePlanet();
}

void TForm1::TrackBar3Change() {
    SetCaption(ui->Label11, habitability::RadiationReadout(ui->TrackBar3->value()));
    EvaluatePlanet();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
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
    QWidget::changeEvent(event);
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

void TForm1::EvaluatePlanet() {
    const habitability::HabitatRange range{TextOf(ui->Edit4), TextOf(ui->Edit7), TextOf(ui->Edit5),
                                           TextOf(ui->Edit8), TextOf(ui->Edit6), TextOf(ui->Edit9)};
    const habitability::PlanetPosition planet{ui->TrackBar1->value(), ui->TrackBar2->value(),
                                              ui->TrackBar3->value()};
    const habitability::EvaluationResult result =
        habitability::EvaluatePlanet(range, planet, *table, decimalSeparator);
    SetCaption(ui->Label12, result.BoundsLine);
    SetCaption(ui->Label15, result.EstimateLine);
}

void TForm1::SetCaption(QLabel* label, const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    if (text == label->text())
        return;
    label->setText(text);
    label->adjustSize();
    FitClientArea();
    // A label's caption is its accessible name; a screen reader hears of the
    // new result only when told.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void TForm1::FitClientArea() {
    // Scroll rather than clip once the window is smaller than its controls.
    const QRect extent = ui->ClientArea->childrenRect();
    ui->ClientArea->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}
