// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

// A window's change of a candidate is made on the list as stored only while
// the candidate is as the window saw it; another window's change since stays.

#include "candidates/CandidateList.h"

#include <QTest>

using namespace tessomir::candidates;

namespace {

// One, Uno and Eins share a planet and differ only in name, which is enough to make them unequal,
// so each can stand for the same candidate renamed.
const Candidate One{"one", {60, 45, 70}};
const Candidate Uno{"uno", {60, 45, 70}};
const Candidate Eins{"eins", {60, 45, 70}};
const Candidate Two{"two", {50, 50, 50}};

// Identities, names and order go into one string, so a single comparison checks all three; the
// planets are not part of it.
QString Shown(const CandidateList& list) {
    QStringList shown;
    for (const CandidateEntry& entry : list)
        shown << entry.Id + '=' + entry.Kept.Name;
    return shown.join(' ');
}

} // namespace

class CandidateListTest : public QObject {
    Q_OBJECT

private slots:
    void stepsMadeOnlyOnWhatTheWindowSaw();
    void identitiesDiffer();
};

void CandidateListTest::stepsMadeOnlyOnWhatTheWindowSaw() {
    struct Case {
        const char* what;
        // Its parts are the identity, the candidate as the window saw it, the candidate wanted,
        // and the place. Without the second it is a keep, without the third a removal, with both a
        // rename.
        CandidateStep step;
        StepOutcome outcome;
        QString after; // the list "a=one b=two" after the step
    };
    // Only Made alters the list. When "a" is One, a step from Eins to One is AlreadyMade, since
    // the wanted state is there although the expected one is not; a step from Uno to Eins finds
    // neither and is ChangedElsewhere.
    const Case cases[] = {
        {"a keep goes to its place",
         {"c", std::nullopt, Eins, 1},
         StepOutcome::Made,
         "a=one c=eins b=two"},
        {"beyond the end: at the end",
         {"c", std::nullopt, Eins, 99},
         StepOutcome::Made,
         "a=one b=two c=eins"},
        {"a rename", {"a", One, Uno, 0}, StepOutcome::Made, "a=uno b=two"},
        {"a removal", {"b", Two, std::nullopt, 1}, StepOutcome::Made, "a=one"},
        {"removed by both", {"c", Eins, std::nullopt, 0}, StepOutcome::AlreadyMade, "a=one b=two"},
        {"renamed alike by both", {"a", Eins, One, 0}, StepOutcome::AlreadyMade, "a=one b=two"},
        {"a rename of one renamed since",
         {"a", Uno, Eins, 0},
         StepOutcome::ChangedElsewhere,
         "a=one b=two"},
        {"a removal of one renamed since",
         {"a", Uno, std::nullopt, 0},
         StepOutcome::ChangedElsewhere,
         "a=one b=two"},
        {"a rename of one removed since",
         {"c", Uno, Eins, 0},
         StepOutcome::RemovedElsewhere,
         "a=one b=two"},
        {"put back where it is already, renamed",
         {"a", std::nullopt, Uno, 0},
         StepOutcome::ChangedElsewhere,
         "a=one b=two"},
    };
    for (const Case& c : cases) {
        // MakeStep changes the list in place, so each case starts from a fresh one.
        CandidateList list{{"a", One}, {"b", Two}};
        QVERIFY2(MakeStep(list, c.step) == c.outcome, c.what);
        QVERIFY2(Shown(list) == c.after, qPrintable(QString(c.what) + ": " + Shown(list)));
    }
}

void CandidateListTest::identitiesDiffer() {
    const QString id = NewCandidateId();
    // The length is fixed at 16, and two calls in a row must not give the same identity.
    QCOMPARE(id.size(), 16);
    QVERIFY(id != NewCandidateId());
}

QTEST_MAIN(CandidateListTest)
#include "CandidateListTest.moc"
