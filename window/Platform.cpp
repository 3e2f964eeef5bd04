#include "Platform.h"

#include <QFileInfo>
#include <QMessageBox>
#include <exception>
#include <utility>

namespace platform {

namespace {

ErrorObserver& Observer() {
    static ErrorObserver observer;
    return observer;
}

// Runs work and reports an error that escapes it; failed stands in for the
// result of work that did not finish.
template <typename Work> auto Guard(Work&& work, decltype(work()) failed) -> decltype(work()) {
    try {
        return std::forward<Work>(work)();
    } catch (const std::exception& error) {
        ShowErrorReport(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorReport(QStringLiteral("Unknown error"));
    }
    return failed;
}

} // namespace

QString ApplicationTitle(const QString& programPath) {
    const QString name = QFileInfo(programPath).fileName();
    const QString stem = name.left(name.indexOf(u'.'));
    if (stem.isEmpty())
        return stem;
    return stem.left(1) + stem.mid(1).toLower();
}

QString ErrorReportText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& message, QWidget* parent) {
    const QString title = ApplicationTitle(QCoreApplication::arguments().value(0));
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, title, ErrorReportText(message),
                                             QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

void ShowErrorReport(const QString& message, QWidget* parent) {
    try {
        if (Observer()) {
            Observer()(ErrorReportText(message));
            return;
        }
        MakeErrorBox(message, parent)->exec();
    } catch (...) {
        // A report that fails in its turn has nowhere left to go; the program
        // goes on as it would after the box.
    }
}

ErrorObserver SetErrorObserver(ErrorObserver observer) {
    return std::exchange(Observer(), std::move(observer));
}

bool RunReportingErrors(const std::function<void()>& work) {
    return Guard(
        [&work] {
            work();
            return true;
        },
        false);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    return Guard([&] { return QApplication::notify(receiver, event); }, false);
}

} // namespace platform
