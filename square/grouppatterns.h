// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "groups.h"
#include "patterns.h"
#include "square.h"

#include <vector>

// One group of cells of a list pattern: the pattern's list index, 1 to 17, and its slot.
struct PatternPlace {
    SumPattern pattern = 0;
    int slot = 0;

    bool operator==(const PatternPlace&) const = default;
};

// The groups of cells of the list's patterns that hold exactly the numbers of group `group` in
// this arrangement, in list order and then by slot; empty when the group is none of them. The
// patterns are places and the numbers move, so the answer changes with the arrangement.
std::vector<PatternPlace> patternPlaces(int group, const Arrangement& arrangement);
