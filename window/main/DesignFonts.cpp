// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "main/DesignFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <cstddef>
#include <iterator>

#ifdef TESSOMIR_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <system_error>
#include <thread>
#endif

namespace tessomir {

namespace {

// The faces the window was drawn with.
const char* const DesignFaces[] = {"MS Sans Serif", "Times New Roman"};

#ifdef TESSOMIR_FONTCONFIG
// The family fontconfig puts first for family, as QFontDatabase::hasFamily
// asks it: empty when it cannot say.
QString PreferredFamily(const char* family) {
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr)
        return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcChar8* first = nullptr;
    QString preferred;
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &first) == FcResultMatch)
        preferred = QString::fromUtf8(reinterpret_cast<const char*>(first));
    FcPatternDestroy(pattern);
    return preferred;
}

// fontconfig's set-up, going on beside the application's, and what it prefers
// for the design's faces. fontconfig is thread-safe: should Qt ask for its
// configuration before it is ready, Qt reads one of its own and the one read
// here is let go.
class FontPreparation {
public:
    void Start() {
        if (started)
            return;
        started = true;
        try {
            thread = std::thread([this] {
                FcInit();
                for (std::size_t face = 0; face < std::size(DesignFaces); ++face)
                    preferred[face] = PreferredFamily(DesignFaces[face]);
            });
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

    // What fontconfig prefers for DesignFaces[face]; empty until Await, or
    // without a thread.
    const QString& Preferred(std::size_t face) const { return preferred[face]; }

private:
    bool started = false;
    std::thread thread;
    QString preferred[std::size(DesignFaces)];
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

namespace {

// The face each of DesignFaces is drawn in: itself where it is installed,
// else the first installed of its substitutes. Empty until
// SubstituteDesignFonts.
QString& ShownFace(std::size_t face) {
    static QString shown[std::size(DesignFaces)];
    return shown[face];
}

} // namespace

QFont DesignFont(const QString& family, int pixelSize) {
    SubstituteDesignFonts();
    // Named by the face that is shown, so that Qt finds it at once. For a
    // family it lacks, Qt has fontconfig sort every installed font by
    // likeness before it turns to the substitutes, and again for the
    // substitute it loads: for the two faces, a quarter of building the
    // window.
    QString shown = family;
    for (std::size_t face = 0; face < std::size(DesignFaces); ++face)
        if (family == QLatin1String(DesignFaces[face]) && !ShownFace(face).isEmpty())
            shown = ShownFace(face);
    QFont font(shown);
    font.setPixelSize(pixelSize);
    return font;
}

QFont WindowFont() {
    return DesignFont(QStringLiteral("MS Sans Serif"), 11);
}

void SubstituteDesignFonts() {
    AwaitPreparedFonts();
    static const bool done = [] {
        QStringList installed;
        for (std::size_t face = 0; face < std::size(DesignFaces); ++face) {
            const QString family = QString::fromLatin1(DesignFaces[face]);
            // The face itself, or a face fontconfig prefers for it, is
            // installed. What fontconfig prefers was asked beside the
            // application's set-up; the answer is hasFamily's.
            QString preferred;
#ifdef TESSOMIR_FONTCONFIG
            preferred = Preparation().Preferred(face);
#endif
            const auto has = [&](const QString& name) {
                if (preferred.isEmpty())
                    return QFontDatabase::hasFamily(name);
                if (installed.isEmpty())
                    installed = QFontDatabase::families();
                return installed.contains(name, Qt::CaseInsensitive);
            };
            if (has(preferred.isEmpty() ? family : preferred)) {
                ShownFace(face) = family;
                continue;
            }
            // For fonts made by the design face's name elsewhere.
            QFont::insertSubstitutions(family, DesignFontSubstitutes(family));
            ShownFace(face) = family;
            for (const QString& substitute : DesignFontSubstitutes(family)) {
                if (has(substitute)) {
                    ShownFace(face) = substitute;
                    break;
                }
            }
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
