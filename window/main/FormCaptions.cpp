// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#include "main/FormCaptions.h"

#include "main/CaptionColours.h"

#include <QLabel>
#include <QStyle>

namespace tessomir {

namespace {

// Sizes a caption as QLabel::adjustSize does (QLabel's size hint), from one
// measurement of its text where adjustSize makes three: its minimum size
// hint measures the text twice more, for wrapping, which no caption does.
// The captions are plain text on one line, without a frame, margin, indent
// or buddy; any other label is left to adjustSize.
void FitToCaption(QLabel* label) {
    label->ensurePolished();
    if (label->textFormat() != Qt::PlainText || label->wordWrap() || label->margin() != 0 ||
        label->indent() >= 0 || label->frameWidth() != 0 || label->buddy() != nullptr ||
        label->minimumWidth() > 0 || !label->contentsMargins().isNull()) {
        label->adjustSize();
        return;
    }
    const QString text = label->text();
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // Centring is left out, as QLabel leaves it out: only the size is wanted.
    const int flags = int(QStyle::visualAlignment(direction, label->alignment())) &
                      ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const QRect bounds = label->fontMetrics().boundingRect(0, 0, 2000, 2000, flags, text);
    label->resize(bounds.size().expandedTo(label->minimumSize()));
}

} // namespace

FormCaptions::FormCaptions(QWidget* clientArea) : clientArea(clientArea) {
    // Labels are opaque on the button face and as wide as their captions;
    // they stay on top, so a stand-in font wider than the intended one never
    // hides the end of a caption under the control beside it.
    clientArea->setBackgroundRole(QPalette::Button);
    for (QLabel* label : clientArea->findChildren<QLabel*>()) {
        label->setBackgroundRole(QPalette::Button);
        label->setAutoFillBackground(true);
        // An empty one keeps its designed size: nothing to fit, and no font
        // to load before the window is shown.
        if (!label->text().isEmpty())
            FitToCaption(label);
        label->raise();
        // Its colour from the design, set in the label's palette.
        if (label->palette().isBrushSet(QPalette::Active, QPalette::WindowText))
            coloured.emplace_back(label, label->palette().color(QPalette::WindowText));
    }
    FitClientArea();
}

bool FormCaptions::Set(QLabel* label, const QString& text) {
    if (text == label->text())
        return false;
    label->setText(text);
    FitToCaption(label);
    FitClientArea();
    return true;
}

void FormCaptions::ShowColours(const QColor& face) {
    for (const auto& [label, design] : coloured) {
        const QColor colour = CaptionColour(design, face);
        // On the button face a label is drawn in ButtonText.
        QPalette captions = label->palette();
        captions.setColor(QPalette::WindowText, colour);
        captions.setColor(QPalette::ButtonText, colour);
        if (captions != label->palette())
            label->setPalette(captions);
    }
}

void FormCaptions::FitClientArea() {
    // Scroll rather than clip once the window is smaller than its controls.
    const QRect extent = clientArea->childrenRect();
    clientArea->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}

} // namespace tessomir
