// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Each operation copies Square whole into ScratchSquare and then writes all sixteen cells of
// Square from that copy, so no cell is read after it has been overwritten.

// Mirror in the horizontal centre line: new (c, r) takes old (c, 3 - r).
void FlipTopBottom();
// Mirror in the vertical centre line: new (c, r) takes old (3 - c, r).
void FlipLeftRight();
// A quarter turn counter-clockwise: new (c, r) takes old (3 - r, c).
void RotateQuarterTurn();
// Mirror in the diagonal from top left to bottom right: new (c, r) takes old (r, c).
void MirrorMainDiagonal();
// Mirror in the diagonal from top right to bottom left: new (c, r) takes old (3 - r, 3 - c).
void MirrorAntiDiagonal();
