// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "groups.h"
#include "patterns.h"
#include "square.h"

#include <optional>

// One group of cells of a list pattern: the pattern's list index, 1 to 17, and its slot.
struct PatternPlace {
    SumPattern pattern = 0;
    int slot = 0;

    bool operator==(const PatternPlace&) const = default;
};

// The group of cells of the list's patterns that holds exactly the numbers of group `group` in
// this arrangement; none when the group is none of them. No two groups of cells of the list are
// the same cells, so a group has at most one. The patterns are places and the numbers move, so
// the answer changes with the arrangement.
std::optional<PatternPlace> patternPlace(int group, const Arrangement& arrangement);
