// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "groups.h"

const std::array<NumberGroup, GroupCount>& SumGroups() {
    static const std::array<NumberGroup, GroupCount> groups{};
    return groups;
}

std::optional<int> groupIndex(NumberGroup) {
    return std::nullopt;
}

std::optional<int> stepGroup(const FoundGroups&, std::optional<int>, int) {
    return std::nullopt;
}

Marking Marking::ofGroup(int) {
    return {};
}

void Marking::toggle(std::uint8_t) {}

void Marking::clear() {
    marked_.clear();
}

bool Marking::isMarked(std::uint8_t) const {
    return false;
}

int Marking::sum() const {
    return 0;
}

std::optional<Verdict> Marking::verdict(const FoundGroups&) const {
    return std::nullopt;
}
