// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QPalette>
#include <QString>
#include <QStyle>

namespace tessomir::testsupport {

// Desktop palettes the window is tried on, by name: "light", the style's own;
// "dark", as dark themes give Fusion; "high-contrast", white on black with a
// cyan selection.
inline QPalette DesktopPalette(const QString& name) {
    // A name that matches neither branch below, "light" or a misspelt one alike, gets this palette
    // back unchanged. The branches overwrite single roles, so a role they don't set keeps the
    // style's colour.
    QPalette palette = QApplication::style()->standardPalette();
    // QPalette::All sets the active, inactive and disabled groups at once, so in the roles set
    // here a disabled control has the same colour as an enabled one.
    const auto set = [&palette](QPalette::ColorRole role, const QColor& colour) {
        palette.setColor(QPalette::All, role, colour);
    };
    if (name == QLatin1String("dark")) {
        // The edge shades below are derived from this grey, so changing it moves them too:
        // darker(200), for one, halves its brightness, from 0x35 to 0x1a.
        const QColor face(0x35, 0x35, 0x35);
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
            set(role, face);
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText})
            set(role, QColor(0xee, 0xee, 0xee));
        set(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        set(QPalette::AlternateBase, face);
        set(QPalette::Light, face.lighter(150));
        set(QPalette::Midlight, face.lighter(125));
        set(QPalette::Mid, face.darker(150));
        set(QPalette::Dark, face.darker(200));
        set(QPalette::Shadow, Qt::black);
        set(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        set(QPalette::HighlightedText, Qt::white);
        set(QPalette::ToolTipBase, face);
        set(QPalette::ToolTipText, Qt::white);
    } else if (name == QLatin1String("high-contrast")) {
        // Dark and Mid go black with the faces, which leaves Light and Midlight, white below, to
        // draw an edge that can be seen.
        for (QPalette::ColorRole role :
             {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase,
              QPalette::Dark, QPalette::Mid, QPalette::Shadow, QPalette::ToolTipBase})
            set(role, Qt::black);
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText,
              QPalette::Light, QPalette::Midlight, QPalette::ToolTipText})
            set(role, Qt::white);
        set(QPalette::Highlight, QColor(0x00, 0xff, 0xff));
        set(QPalette::HighlightedText, Qt::black);
    }
    return palette;
}

} // namespace tessomir::testsupport
