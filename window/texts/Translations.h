// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace tessomir::texts {

// The window in the user's language: the program's own texts and Qt's (the
// standard buttons, the file dialog), for the first of the desktop's languages
// that the program is translated into. English is the texts as written.

// The language, as "de" or "pt_BR", whose translation the program shows for
// the desktop's languages in their order of preference (QLocale's
// uiLanguages: LANGUAGE, then LC_ALL, LC_MESSAGES or LANG); empty for English,
// the C locale and languages with no translation. Looks for no file before
// the first English or C entry.
QString TranslationFor(const QStringList& uiLanguages);

// The program's translation and Qt's for one language, installed on the
// application while it lives. None is looked for when language is empty.
class Translation {
public:
    explicit Translation(const QString& language);
    ~Translation();
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    // Qt's own translation was found and installed too.
    bool HasQtTranslation() const { return qt != nullptr; }

private:
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

} // namespace tessomir::texts
