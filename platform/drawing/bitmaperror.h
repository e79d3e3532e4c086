// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "explainederror.h"

#include <QtGlobal>

#include <string>

// A bitmap that cannot be had: bytes that are not a picture, or a size that cannot be drawn on.
class EBitmapError : public EExplainedError {
public:
    explicit EBitmapError(const std::string& detail)
        : EExplainedError(QT_TRANSLATE_NOOP("errors", "Eine Bitmap kann nicht angelegt werden."),
                          detail) {}
};
