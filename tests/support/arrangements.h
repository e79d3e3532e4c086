// SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "square.h"
#include "symmetry.h"

#include <vector>

// The eight arrangements the operations reach from the start: the four turns, each also
// mirrored. Leaves Square at the starting arrangement.
inline std::vector<Arrangement> reachableArrangements() {
    ResetSquare();
    std::vector<Arrangement> arrangements;
    for (int mirrored = 0; mirrored < 2; ++mirrored) {
        for (int turn = 0; turn < 4; ++turn) {
            arrangements.push_back(Square);
            RotateQuarterTurn();
        }
        FlipTopBottom();
    }
    return arrangements;
}
