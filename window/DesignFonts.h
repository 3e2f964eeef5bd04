// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

namespace tessomir {

// The window's faces, "MS Sans Serif" and "Times New Roman", come with
// Windows. Where one is missing, fontconfig gives Times New Roman its metric
// twin, Liberation Serif, but MS Sans Serif only the default sans, often
// DejaVu Sans, a fifth wider: the results and the credits then overrun the
// designed window. These are the faces tried first instead, closest first;
// Qt turns to them only when the design's own face is not installed.
QStringList DesignFontSubstitutes(const QString& family);

// Registers the substitutes of both faces with QFont, once; where fontconfig
// already names a face of its own for one, that one is left to it.
void SubstituteDesignFonts();

} // namespace tessomir
