// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tjpegimage.h"

#include <QWidget>

#include <optional>

// Shows a JPEG picture at its top-left corner. With AutoSize it takes the picture's size, known
// from the header alone; the pixels are decompressed on the first paint and kept. Screen readers
// read it as a graphic, named by its accessible name.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent);

    void setAutoSize(bool autoSize);
    void setPicture(TJPEGImage picture);
    const TJPEGImage* picture() const { return picture_ ? &*picture_ : nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToPicture();

    bool autoSize_ = false;
    std::optional<TJPEGImage> picture_;
};
