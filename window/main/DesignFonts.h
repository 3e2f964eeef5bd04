// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>

namespace tessomir {

// The window's faces, "MS Sans Serif" and "Times New Roman", come with
// Windows. Where one is missing, fontconfig gives Times New Roman its metric
// twin, Liberation Serif, but MS Sans Serif only the default sans, often
// DejaVu Sans, a fifth wider: the results and the credits then overrun the
// designed window. These are the faces tried first instead, closest first;
// Qt turns to them only when the design's own face is not installed.
QStringList DesignFontSubstitutes(const QString& family);

// One of the design's faces at the size in pixels the window was drawn with,
// named by the face that is shown for it: the design's own where installed,
// else its closest substitute.
QFont DesignFont(const QString& family, int pixelSize);
// The window's own: its captions', fields' and readouts', its menu's and its
// dialogs'.
QFont WindowFont();

// Finds the face shown for each of the design's faces and registers the
// substitutes with QFont, once; where fontconfig already names a face of its
// own for one, that one is left to it. Waits for PrepareFonts first.
void SubstituteDesignFonts();

// Where Qt finds fonts through fontconfig, the first font asked for waits
// until fontconfig has read its configuration: some forty files of XML,
// more work than anything else before the window can be shown. This starts
// that reading at once on a thread of its own, so that it goes on while the
// application connects to the display; nothing elsewhere. Once a process.
void PrepareFonts();
// Waits until what PrepareFonts started is done.
void AwaitPreparedFonts();

// The window's client area (Unit1.ui), in the window's font from the moment it
// is made: the controls made on it lay out their text once, in that font,
// rather than in the desktop's first and again once the area joins the window.
class DesignFaceArea : public QWidget {
public:
    explicit DesignFaceArea(QWidget* parent = nullptr) : QWidget(parent) { setFont(WindowFont()); }
};

} // namespace tessomir
