// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

namespace tessomir {

namespace {

// Built into the program by qt_add_translations (window/CMakeLists.txt), one
// for each translations/tessomir_<language>.ts.
QString ProgramTranslation(const QString& language) {
    return QStringLiteral(":/i18n/tessomir_%1.qm").arg(language);
}

// Qt's own: built in where Qt is (Windows), or Qt's installed ones.
QString QtTranslation(const QString& language) {
    const QString builtIn = QStringLiteral(":/i18n/qtbase_%1.qm").arg(language);
    if (QFile::exists(builtIn))
        return builtIn;
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
           QStringLiteral("/qtbase_%1.qm").arg(language);
}

std::unique_ptr<QTranslator> Installed(const QString& file) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

} // namespace

QString TranslationFor(const QStringList& uiLanguages) {
    for (const QString& entry : uiLanguages) {
        const QLocale locale(entry);
        // The texts as written are English.
        if (locale.language() == QLocale::C || locale.language() == QLocale::English)
            return {};
        // "pt_BR" before "pt".
        const QString language = QLocale::languageToCode(locale.language());
        const QString territory = QLocale::territoryToCode(locale.territory());
        for (const QString& name : {language + u'_' + territory, language})
            if (QFile::exists(ProgramTranslation(name)))
                return name;
    }
    return {};
}

Translation::Translation(const QString& language) {
    if (language.isEmpty())
        return;
    program = Installed(ProgramTranslation(language));
    // Qt's translations are named by language alone, some by territory too.
    if (program != nullptr) {
        qt = Installed(QtTranslation(language));
        if (qt == nullptr && language.contains(u'_'))
            qt = Installed(QtTranslation(language.section(u'_', 0, 0)));
    }
}

Translation::~Translation() {
    for (QTranslator* translator : {qt.get(), program.get()})
        if (translator != nullptr)
            QCoreApplication::removeTranslator(translator);
}

} // namespace tessomir
