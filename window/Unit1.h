#pragma once

#include <QWidget>
#include <memory>
#include <string>

class QFocusEvent;
class QLabel;

namespace Ui {
class TForm1;
}
namespace habitability {
struct ReferenceTable;
}

// The one window: six bound fields, three sliders with their readouts and the
// two result lines. The range lives in the fields' texts and the planet in the
// slider positions; the window owns the program's one reference table and the
// user's decimal separator, which every evaluation reads.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Creates the window at its design values and loads the reference table;
    // a failed load is reported before the window is shown.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void Edit4Exit();
    void Edit7Exit();
    void Edit5Exit();
    void Edit8Exit();
    void Edit6Exit();
    void Edit9Exit();
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();

    void RunExitHandler(const QObject* field);
    void RunChangeHandler(const QObject* slider);
    bool MovesWithinWindow(const QObject* field, const QFocusEvent& event) const;
    void EvaluatePlanet();
    void SetCaption(QLabel* label, const std::string& caption);
    void FitClientArea();

    // The design, generated from Unit1.ui; kept out of this header.
    std::unique_ptr<Ui::TForm1> ui;
    // Allocated once (about 1.6 MB); a new table is built apart and swapped in
    // whole.
    std::unique_ptr<habitability::ReferenceTable> table;
    std::string decimalSeparator;
};
