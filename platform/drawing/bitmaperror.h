// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>

// A bitmap that cannot be had: bytes that are not a picture, or a size that cannot be drawn on.
class EBitmapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
