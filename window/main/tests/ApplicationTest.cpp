// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "main/Application.h"

#include "texts/ErrorBox.h"

#include <QTest>
#include <stdexcept>

using namespace tessomir;
using namespace tessomir::texts;

namespace {

// Throws from its event handler, as a failing window handler would.
class Failing : public QObject {
public:
    int delivered = 0;

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++delivered;
        if (delivered <= 2)
            throw std::runtime_error("Invalid numeric input");
        return true;
    }
};

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void errorEscapingHandlerIsReportedAndLoopGoesOn();
};

void ApplicationTest::errorEscapingHandlerIsReportedAndLoopGoesOn() {
    QStringList reports;
    const auto previous = tessomir::texts::SetErrorObserver(
        [&reports](const QString& text, const QString&) { reports << text; });

    Failing target;
    QEvent first(QEvent::User);
    QCOMPARE(QCoreApplication::sendEvent(&target, &first), false);
    QCOMPARE(reports, QStringList{"Invalid numeric input."});

    // Posted events go through the running loop the same way, and the loop
    // delivers the next event after a failed one.
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QTRY_COMPARE(target.delivered, 3);
    QCOMPARE(reports, QStringList({"Invalid numeric input.", "Invalid numeric input."}));

    tessomir::texts::SetErrorObserver(previous);
}

int main(int argc, char* argv[]) {
    tessomir::Application application(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ApplicationTest.moc"
