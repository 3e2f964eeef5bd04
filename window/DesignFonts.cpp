// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "DesignFonts.h"

#include <QFont>
#include <QFontDatabase>

namespace tessomir {

QStringList DesignFontSubstitutes(const QString& family) {
    // MS Sans Serif's TrueType successor, then the faces with Arial's widths
    // (fonts-liberation, which the package depends on, has Liberation Sans).
    if (family == QLatin1String("MS Sans Serif"))
        return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
    // Fontconfig's own metric aliases, for a set-up that lacks them.
    if (family == QLatin1String("Times New Roman"))
        return {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos")};
    return {};
}

void SubstituteDesignFonts() {
    static const bool done = [] {
        for (const QString& family :
             {QStringLiteral("MS Sans Serif"), QStringLiteral("Times New Roman")}) {
            // True for the face itself and for a face fontconfig prefers for it.
            if (!QFontDatabase::hasFamily(family))
                QFont::insertSubstitutions(family, DesignFontSubstitutes(family));
        }
        return true;
    }();
    (void)done;
}

} // namespace tessomir
