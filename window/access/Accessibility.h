// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

class QSlider;

namespace tessomir::access {

// What a screen reader is told of the windows beyond what Qt tells it by
// itself: the program's own windows as frames with their titles (Qt makes a
// plain widget a filler), and the planet's sliders' values as their readouts
// ("1.40g", not the step 60).

// Installs the accessible interfaces of both; once is enough, and more do no
// harm.
void InstallAccessibility();

// Makes slider one of the planet's, for parameter (0 gravity, 1 temperature,
// 2 radiation): its value is read as its readout, and in the parameter's own
// unit. Before a screen reader first asks for it.
void MarkPlanetSlider(QSlider* slider, int parameter);

} // namespace tessomir::access
