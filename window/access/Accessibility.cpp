// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "access/Accessibility.h"

#include "habitability/numbers/ParameterScales.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QSlider>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace tessomir::access {

namespace {

using namespace habitability::numbers;

// The dynamic property that makes a slider one of the planet's.
constexpr char ParameterProperty[] = "tessomirPlanetParameter";

// A planet's slider: its steps read as the readout beside it, and its value
// in g, degrees Celsius or mr, which a screen reader may also set.
class PlanetSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    PlanetSliderAccessible(QSlider* slider, int parameter)
        : QAccessibleWidget(slider, QAccessible::Slider), parameter(parameter) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return QString::fromStdString(Readout(Step()));
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return ValueAt(Step()); }
    QVariant minimumValue() const override { return ValueAt(0); }
    QVariant maximumValue() const override { return ValueAt(LastScaleIndex); }
    QVariant minimumStepSize() const override {
        // Gravity's steps are uneven: its smallest.
        return parameter == 0 ? 0.01 : parameter == 1 ? double(TemperatureStepWidth) : 1.0;
    }

    void setCurrentValue(const QVariant& value) override {
        bool number = false;
        const double wanted = value.toDouble(&number);
        if (!number || !std::isfinite(wanted))
            return;
        // The step a field would round the value to: gravity up to the next
        // step, the others to the nearest.
        const double step = parameter == 0   ? double(GravityIndexOf(wanted))
                            : parameter == 1 ? TemperatureStepOf(wanted)
                                             : RadiationStepOf(wanted);
        Slider()->setValue(int(std::clamp(step, 0.0, double(LastScaleIndex))));
    }

private:
    QSlider* Slider() const { return static_cast<QSlider*>(widget()); }
    ScaleIndex Step() const { return Slider()->value(); }

    std::string Readout(ScaleIndex step) const {
        return parameter == 0   ? GravityReadout(step)
               : parameter == 1 ? TemperatureReadout(step)
                                : RadiationReadout(step);
    }

    double ValueAt(ScaleIndex step) const {
        return parameter == 0   ? GravityScale[std::size_t(step)]
               : parameter == 1 ? double(TemperatureAt(step))
                                : double(step);
    }

    int parameter;
};

// The program's own windows, each a plain QWidget, which Qt exposes as a
// client area, a filler. By name: a widget made without a parent, to be put
// in a window later, is a window for a while too.
bool IsOwnWindow(const QString& className) {
    static const QLatin1String windows[] = {
        QLatin1String("tessomir::TForm1"), QLatin1String("tessomir::table::KnownPlanetsWindow"),
        QLatin1String("tessomir::candidates::CandidatesWindow")};
    return std::find(std::begin(windows), std::end(windows), className) != std::end(windows);
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QSlider")) {
        bool marked = false;
        const int parameter = widget->property(ParameterProperty).toInt(&marked);
        return marked ? new PlanetSliderAccessible(static_cast<QSlider*>(widget), parameter)
                      : nullptr;
    }
    if (IsOwnWindow(className) && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(Factory);
}

void MarkPlanetSlider(QSlider* slider, int parameter) {
    slider->setProperty(ParameterProperty, parameter);
    // Qt made the slider's interface as the form was built, when it told of
    // its name: made again, as the slider's now.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(slider);
    if (made != nullptr && dynamic_cast<PlanetSliderAccessible*>(made) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace tessomir::access
