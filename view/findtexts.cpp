// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "findtexts.h"

namespace view {

std::string runningSumText(const Marking&) {
    return {};
}

std::string verdictText(const Marking&, const Verdict&, int) {
    return {};
}

std::string reviewText(int, bool) {
    return {};
}

std::string foundCountText(int) {
    return {};
}

std::vector<std::string> foundGroupsList(const FoundGroups&) {
    return {};
}

std::string cellSpeech(const Arrangement&, const Marking&, int, int) {
    return {};
}

std::string toggleSpeech(std::uint8_t, const Marking&, const std::optional<Verdict>&, int) {
    return {};
}

std::string verdictSpeech(const Marking&, const Verdict&, int) {
    return {};
}

std::string reviewSpeech(int, bool) {
    return {};
}

std::string marksClearedSpeech() {
    return {};
}

} // namespace view
