// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "handlers.h"
#include "tform.h"
#include "timage.h"
#include "tlabel.h"
#include "tlistbox.h"
#include "tpaintbox.h"
#include "tpanel.h"
#include "tspeedbutton.h"

#include <optional>

// The main window: the engraving, the heading, the five symmetry buttons and the list of sum
// patterns on the left, the square on the right. It only wires the controls to the program.
class TForm10 : public TForm {
    Q_OBJECT

public:
    TForm10();

    TPanel* P8;
    TPanel* quembel;
    TPanel* P29;
    TImage* I5;
    TLabel* L48;
    TLabel* L32;
    TSpeedButton* S24;
    TSpeedButton* S26;
    TSpeedButton* S8;
    TLabel* L16;
    TListBox* LB7;
    TPaintBox* PB4;
    TSpeedButton* S9;
    TSpeedButton* S10;

    void FormShow(TObject* Sender);
    void S24C(TObject* Sender);
    void S26C(TObject* Sender);
    void Sp8C(TObject* Sender);
    void Sp9C(TObject* Sender);
    void S10C(TObject* Sender);
    void PB4P(TObject* Sender);
    void FormFrameChange(TObject* Sender);

private:
    // The outer height that the last finished drawing of the square was made for.
    std::optional<int> drawnHeight_;
};
