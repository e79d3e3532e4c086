// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tcontrol.h"

// A plain container in one colour, with no caption, bevel or border. It lays out its aligned
// children.
class TPanel : public TAlignedControl {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent);

    void setColor(Color color);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
