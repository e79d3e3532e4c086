// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Colours as $00BBGGRR: blue in the high byte, red in the low byte.
using Color = std::uint32_t;

inline constexpr Color clBlack = 0x000000;
inline constexpr Color clNavy = 0x800000;
inline constexpr Color clWhite = 0xFFFFFF;
