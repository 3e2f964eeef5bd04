// SPDX-FileCopyrightText: The Tessomir developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// The canonical texts of the six bound fields. Each bound is normalised alone;
// a low bound above its high bound stays as typed.
namespace habitability::numbers {

// Rounds up to the next gravity step ("0.125" -> "0.13"); "1.00" when the text
// does not convert or lies above 8.
std::string NormaliseGravityBound(std::string_view text);
// Rounds down to a multiple of 4 within -200..200; "0" when it does not convert.
std::string NormaliseTemperatureBound(std::string_view text);
// Clamps to 0..100; "50" when it does not convert.
std::string NormaliseRadiationBound(std::string_view text);

} // namespace habitability::numbers
