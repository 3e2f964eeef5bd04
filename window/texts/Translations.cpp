// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "texts/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

namespace tessomir::texts {

namespace {

// Built into the program by qt_add_translations (window/CMakeLists.txt), one
// for each translations/tessomir_<language>.ts.
const QString BuiltIn = QStringLiteral(":/i18n");

QString ProgramTranslation(const QString& language) {
    return QStringLiteral("tessomir_") + language;
}

// Qt's own: built in where Qt is (Windows), or Qt's installed ones.
QString QtTranslationFolder(const QString& language) {
    if (QFile::exists(BuiltIn + QStringLiteral("/qtbase_%1.qm").arg(language)))
        return BuiltIn;
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

// The translation name.qm in folder, installed; none when there is none.
std::unique_ptr<QTranslator> Installed(const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator.get()))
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
            if (QFile::exists(BuiltIn + u'/' + ProgramTranslation(name) + QStringLiteral(".qm")))
                return name;
    }
    return {};
}

Translation::Translation(const QString& language) {
    if (language.isEmpty())
        return;
    program = Installed(ProgramTranslation(language), BuiltIn);
    // Qt's translations are named by language alone, some by territory too.
    if (program != nullptr) {
        for (const QString& name : {language, language.section(u'_', 0, 0)})
            if (qt == nullptr)
                qt = Installed(QStringLiteral("qtbase_") + name, QtTranslationFolder(name));
    }
}

Translation::~Translation() {
    for (QTranslator* translator : {qt.get(), program.get()})
        if (translator != nullptr)
            QCoreApplication::removeTranslator(translator);
}

} // namespace tessomir::texts
