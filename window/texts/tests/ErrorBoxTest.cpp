// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "texts/ErrorBox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tessomir::texts;

// Checks how an error box is worded and built, and that showing one waits until it is closed. The
// first two tests are table-driven: Qt Test runs the function ending in _data first, then calls
// the test once for each row. The next two inspect a box from MakeErrorBox without showing it. The
// last goes through ShowErrorReport, which runs its own event loop, so a timer has to read and
// close the box from inside that loop.
class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void applicationTitle_data();
    void applicationTitle();
    void errorReportText_data();
    void errorReportText();
    void errorBoxIsModalStopWithOneOk();
    void informativeTextIsPlainAndBelowTheReport();
    void reportShowsTheBoxOnce();
};

// A row fits when the folder is dropped first, the name is then cut at its first dot, and what is
// left gets a capital followed by small letters. "./build/my.prog.v2" becomes "my.prog.v2", then
// "my", then "My"; the dot in "./" does not count. ".hidden" has nothing before its dot, so its
// title is empty.
void ErrorBoxTest::applicationTitle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("installed program, as the desktop names it") << "/usr/bin/tessomir"
                                                                << "Tessomir";
    QTest::newRow("folder with dots") << "/opt/v1.2/Tessomir"
                                      << "Tessomir";
    QTest::newRow("extension cut, rest lowered") << "TESSOMIR.EXE"
                                                 << "Tessomir";
    QTest::newRow("cut at the first dot") << "./build/my.prog.v2"
                                          << "My";
    QTest::newRow("name starting with a dot") << ".hidden"
                                              << "";
    QTest::newRow("no name") << ""
                             << "";
}

void ErrorBoxTest::applicationTitle() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(tessomir::texts::ApplicationTitle(path), title);
}

// A point is added when the last character's code is above that of the point itself, 0x2E. So "/"
// (0x2F) gets one, while "-" (0x2D), "%" and a blank do not, and neither does a text that already
// ends in a point. An empty message has no last character and stays empty.
void ErrorBoxTest::errorReportText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << "File not found"
                            << "File not found.";
    QTest::newRow("digit") << "I/O error 32"
                           << "I/O error 32.";
    QTest::newRow("slash, just above the point") << "Path ends in /"
                                                 << "Path ends in /.";
    QTest::newRow("point") << "Done."
                           << "Done.";
    QTest::newRow("minus, just below the point") << "Range -"
                                                 << "Range -";
    QTest::newRow("percent") << "Value 100%"
                             << "Value 100%";
    QTest::newRow("blank") << "Trailing "
                           << "Trailing ";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Grad \u00b0C")
                               << QString::fromUtf8("Grad \u00b0C.");
    QTest::newRow("empty") << ""
                           << "";
}

void ErrorBoxTest::errorReportText() {
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(tessomir::texts::ErrorReportText(message), text);
}

void ErrorBoxTest::errorBoxIsModalStopWithOneOk() {
    const auto box = tessomir::texts::MakeErrorBox("File not found");
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    // standardButtons() leaves out custom buttons, so the full list is counted too.
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->text(), QString("File not found."));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->windowTitle(), QString("Errorboxtest")); // made from "ErrorBoxTest"
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
}

void ErrorBoxTest::informativeTextIsPlainAndBelowTheReport() {
    // Read from a file: markup in it is shown as it stands.
    const QString details = "File: /t/<b>bold</b>.dta\n\nLine 1: \"<i>x</i>\" is not an integer.";
    const auto box = tessomir::texts::MakeErrorBox("Invalid numeric input", details);
    QCOMPARE(box->text(), QString("Invalid numeric input."));
    QCOMPARE(box->windowTitle(), QString("Errorboxtest"));
    QCOMPARE(box->informativeText(), details);
    // QMessageBox gives the format of its main text but not that of the informative text, so the
    // label is found among the box's children by what it holds.
    QLabel* shown = nullptr;
    for (QLabel* label : box->findChildren<QLabel*>())
        if (label->text() == details)
            shown = label;
    // QVERIFY leaves the test when no label matched, so the next line has a label to ask.
    QVERIFY(shown);
    QCOMPARE(shown->textFormat(), Qt::PlainText);

    // Without details the box is the plain report.
    QCOMPARE(tessomir::texts::MakeErrorBox("File not found")->informativeText(), QString());
}

void ErrorBoxTest::reportShowsTheBoxOnce() {
    int boxes = 0;
    QString shownText;
    QString shownDetails;
    // Named as a std::function, and captured by reference, so that it can schedule itself again.
    std::function<void()> closeBox = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The timer may fire before the box is the active modal widget; then it looks again 10 ms
        // later.
        if (box == nullptr) {
            QTimer::singleShot(10, closeBox);
            return;
        }
        ++boxes;
        // The texts are copied before the click, since the click ends the box and ShowErrorReport
        // may then return.
        shownText = box->text();
        shownDetails = box->informativeText();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    };
    // Scheduled before the call below, which does not return while the box is open.
    QTimer::singleShot(0, closeBox);
    tessomir::texts::ShowErrorReport("File not found", "File: /t/planets.dta");
    QCOMPARE(boxes, 1);
    QCOMPARE(shownText, QString("File not found."));
    QCOMPARE(shownDetails, QString("File: /t/planets.dta"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// A full QApplication, because the tests create widgets, and it has to exist before the first of
// them.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ErrorBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ErrorBoxTest.moc"
