// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "DesignFonts.h"

#include <QFont>
#include <QFontDatabase>

#ifdef TESSOMIR_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <system_error>
#include <thread>
#endif

namespace tessomir {

namespace {

#ifdef TESSOMIR_FONTCONFIG
// fontconfig's set-up, going on beside the application's. fontconfig is
// thread-safe: should Qt ask for its configuration before it is ready, Qt
// reads one of its own and the one read here is let go.
class FontPreparation {
public:
    void Start() {
        if (started)
            return;
        started = true;
        try {
            thread = std::thread([] { FcInit(); });
        } catch (const std::system_error&) {
            // No thread to be had: Qt sets fontconfig up itself when it
            // needs it, as it always did.
        }
    }
    void Await() {
        if (thread.joinable())
            thread.join();
    }
    ~FontPreparation() { Await(); }

private:
    bool started = false;
    std::thread thread;
};

FontPreparation& Preparation() {
    static FontPreparation preparation;
    return preparation;
}
#endif

} // namespace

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

QFont DesignFont(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

void SubstituteDesignFonts() {
    AwaitPreparedFonts();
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

void PrepareFonts() {
#ifdef TESSOMIR_FONTCONFIG
    Preparation().Start();
#endif
}

void AwaitPreparedFonts() {
#ifdef TESSOMIR_FONTCONFIG
    Preparation().Await();
#endif
}

} // namespace tessomir
