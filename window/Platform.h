#pragma once

#include <QApplication>
#include <QString>
#include <functional>
#include <memory>

class QMessageBox;

// The little the window needs from its platform beyond Qt's widgets: the
// application object that keeps the program going when a handler fails, and
// the standard error report.
namespace platform {

// The application's title: the program file's name without its folder, cut
// before its first ".", first character kept, the rest in lower case.
QString ApplicationTitle(const QString& programPath);

// The report's text: the message with "." appended when its last character
// sorts above "." ("File not found" -> "File not found.").
QString ErrorReportText(const QString& message);

// The standard error box: modal, stop icon, one OK button, titled with the
// application's title.
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& message, QWidget* parent = nullptr);

// Shows the error box, or hands the report text to the observer installed by
// SetErrorObserver. Never throws.
void ShowErrorReport(const QString& message, QWidget* parent = nullptr);

// Replaces the box by an observer of the report text (empty restores the box);
// returns the observer it replaces. Tests watch reports through it.
using ErrorObserver = std::function<void(const QString& text)>;
ErrorObserver SetErrorObserver(ErrorObserver observer);

// Runs work; an error that escapes it is reported and goes no further.
bool RunReportingErrors(const std::function<void()>& work);

// Delivers every event; an error escaping a handler ends that handler only: it
// is reported and the event loop goes on.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
