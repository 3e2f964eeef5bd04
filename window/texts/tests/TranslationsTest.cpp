// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "texts/Translations.h"

#include "habitability/table/LoadError.h"
#include "table/AddPlanetDialog.h"
#include "texts/ErrorBox.h"
#include "texts/ErrorTexts.h"
#include "texts/ResultExplanations.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace tessomir::table;
using namespace tessomir::texts;

// Checks which translation a list of desktop languages selects, and what a Translation object does
// to the application while it lives. The table-driven tests take their rows from the slot of the
// same name ending in _data, which Qt Test runs first. One test counts language change events
// through this object's own event filter; another builds real widgets and messages under each
// language and compares their texts. Each Translation is a local object, so its effect ends with
// its scope and does not reach the next row.
class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void languageFollowsTheDesktop_data();
    void languageFollowsTheDesktop();
    void englishInstallsNothing();
    void standardButtonsAndCoreTextsInTheLanguage_data();
    void standardButtonsAndCoreTextsInTheLanguage();

protected:
    // A filter on the application object sees events for other objects too, so the comparison with
    // qApp keeps a window's own LanguageChange out of the count. The base class returns false,
    // which lets the event go on to its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::LanguageChange)
            ++languageChanges;
        return QObject::eventFilter(watched, event);
    }

private:
    int languageChanges = 0;
};

void TranslationsTest::languageFollowsTheDesktop_data() {
    QTest::addColumn<QStringList>("uiLanguages"); // as QLocale::system() gives them
    QTest::addColumn<QString>("translation");
    QTest::newRow("German desktop") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
    // The first language with a translation wins: fr-CA gives "fr", although "de" is in the list
    // as well.
    QTest::newRow("LANGUAGE=fr_CA:de") << QStringList{"fr-CA", "fr-Latn-CA", "de"} << "fr";
    QTest::newRow("Spanish of Mexico") << QStringList{"es-MX", "es-Latn-MX", "es"} << "es";
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru"} << "ru";
    QTest::newRow("Polish") << QStringList{"pl-PL", "pl"} << "pl";
    // Languages without a translation are passed over: ja-JP and ja give nothing, so the third
    // entry decides.
    QTest::newRow("no translation, then Polish") << QStringList{"ja-JP", "ja", "pl"} << "pl";
    QTest::newRow("English") << QStringList{"en-US", "en-Latn-US", "en"} << "";
    // English ends the search with an empty result, even though a German translation could follow.
    QTest::newRow("English before German") << QStringList{"en-GB", "de"} << "";
    QTest::newRow("the C locale") << QStringList{"C"} << "";
    QTest::newRow("no translation at all") << QStringList{"pt-BR", "pt"} << "";
    QTest::newRow("none given") << QStringList{} << "";
}

void TranslationsTest::languageFollowsTheDesktop() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, translation);
    QCOMPARE(tessomir::texts::TranslationFor(uiLanguages), translation);
}

void TranslationsTest::englishInstallsNothing() {
    qApp->installEventFilter(this);
    // The count covers both blocks below, so it starts from zero once and is not reset between
    // them.
    languageChanges = 0;
    {
        const tessomir::texts::Translation english(
            tessomir::texts::TranslationFor({"en-US", "en"}));
        QVERIFY(!english.HasQtTranslation());
        QCoreApplication::processEvents();
        // With no translator installed, translate() returns its source text unchanged.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    }
    {
        // The German block proves that the filter counts at all: two events on construction and
        // two on destruction make 4. Without it, a filter that saw nothing would look like success
        // for English.
        const tessomir::texts::Translation german(QStringLiteral("de"));
        QCoreApplication::processEvents();
    }
    // The filter stays on until both blocks have closed, because removing a translator in the
    // destructor also sends an event.
    qApp->removeEventFilter(this);
    // German installs and removes two translators; English not one.
    QCOMPARE(languageChanges, 4);
}

void TranslationsTest::standardButtonsAndCoreTextsInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("notFound");     // LoadError's "File not found"
    QTest::addColumn<QString>("estimateLine"); // of "Estimated Value:65,36%"
    QTest::newRow("de") << "de"
                        << "OK"
                        << "Abbrechen"
                        << "Datei nicht gefunden"
                        << "Schätzwert:65,36%";
    // The escape is a narrow no-break space, which French sets before a colon; written out, it
    // would look like an ordinary space.
    QTest::newRow("fr") << "fr"
                        << "OK"
                        << "Annuler"
                        << "Fichier introuvable"
                        << "Valeur estimée\u202f: 65,36%";
    QTest::newRow("es") << "es"
                        << "Aceptar"
                        << "Cancelar"
                        << "Archivo no encontrado"
                        << "Valor estimado:65,36%";
    QTest::newRow("ru") << "ru"
                        << "OK"
                        << "Отмена"
                        << "Файл не найден"
                        << "Оценка:65,36%";
    QTest::newRow("pl") << "pl"
                        << "OK"
                        << "Anuluj"
                        << "Nie znaleziono pliku"
                        << "Wynik szacunkowy:65,36%";
}

void TranslationsTest::standardButtonsAndCoreTextsInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    QFETCH(QString, notFound);
    QFETCH(QString, estimateLine);
    // Must come before the dialog and outlive every check below, since texts are looked up when
    // they are made.
    const tessomir::texts::Translation translation(language);
    QVERIFY(translation.HasQtTranslation());

    AddPlanetDialog dialog({"1.00g", "0C", "50mr"}, {10, 20, 30}, "/tables/planets.dta", false);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons != nullptr);
    // Button texts can carry an ampersand marking the shortcut key, so it is stripped from the
    // returned copy before comparing.
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text().remove(u'&'), ok);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove(u'&'), cancel);
    // Any title other than the English one passes, so the rows need no column for it.
    QVERIFY(dialog.windowTitle() != "Add Known Planet");

    const habitability::table::LoadError error(habitability::table::LoadFailure::FileNotFound);
    QCOMPARE(tessomir::texts::LoadErrorMessage(error), notFound);
    const auto box = tessomir::texts::MakeErrorBox(tessomir::texts::LoadErrorMessage(error));
    QCOMPARE(box->button(QMessageBox::Ok)->text().remove(u'&'), ok);
    // The message itself has no full stop; the box's text ends with one.
    QCOMPARE(box->text(), notFound + u'.');

    // The typical road's planet, its estimate written with a comma.
    const auto table = std::make_unique<habitability::table::ReferenceTable>();
    // The decimal comma comes from the last argument, not from the language, so all rows expect
    // the same 65,36% and differ in the label.
    const auto road = habitability::evaluation::Evaluate(
        {"0.31", "4.40", "-144", "144", "15", "85"}, {60, 45, 70}, *table, ",");
    QCOMPARE(tessomir::texts::ShownEstimateLine(road), estimateLine);
}

// Supplies main() with the application object that qApp and the widgets need.
QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
