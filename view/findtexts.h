// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "grouppatterns.h"
#include "groups.h"
#include "language.h"
#include "square.h"

#include <cstdint>
#include <optional>
#include <string>

// What the window writes under the square and tells a screen reader while the learner looks for
// the groups, UTF-8, in the language given (the examples are German, the default). The terms of
// a sum stand in the order they were marked.
namespace view {

// The running sum of one to three marks, "16 + 3 + 2 = 21"; a single mark is just its number,
// "16"; empty when nothing is marked.
std::string runningSumText(const Marking& marking);

// The pattern of the list whose group of cells holds the group in this arrangement, in words:
// "eine der zwei Diagonalen"; none, "kein Muster der Liste".
std::string patternsText(int group, const Arrangement& arrangement, const Language& language = {});

// The verdict on four marks, with the number of groups found now and, for a group, the patterns
// behind it in this arrangement: "16 + 10 + 7 + 1 = 34 · neu gefunden, 12 von 86 · eine der
// zwei Diagonalen", "... · schon gefunden, 12 von 86 · ...", or "16 + 3 + 2 + 12 = 33, nicht 34".
std::string verdictText(const Marking& marking, const Verdict& verdict, int foundCount,
                        const Arrangement& arrangement, const Language& language = {});

// One group shown in the review of all of them, by its place in the fixed order:
// "Gruppe 37 von 86: 1 + 4 + 13 + 16 · gefunden" or "... · noch nicht gefunden".
std::string reviewText(int group, bool found, const Language& language = {});

// One found group shown in the review of the found ones, by its place among them:
// "Gefundene Gruppe 4 von 10: 1 + 4 + 13 + 16", which a screen reader says as it stands. `group`
// is one of `found`.
std::string foundReviewText(int group, const FoundGroups& found, const Language& language = {});

// How many groups are found, "12 von 86 gefunden", or that none is yet.
std::string foundCountText(int foundCount, const Language& language = {});

// The line that keeps the count in sight under the square, "Gefunden: 12 von 86", and with the
// count that a new group has just reached, the praise for it, if any.
std::string progressText(int foundCount, bool justReached, const Language& language = {});

// The word of praise for reaching this many groups found: at 10, 20, 43 (the half) and all 86;
// empty at any other count.
std::string milestoneText(int foundCount, const Language& language = {});

// What a screen reader says after `number` was toggled, given the marking now: the number marked
// or unmarked and the running sum, "11 markiert. 16 + 3 + 11 = 30", a single mark as
// "Summe 16"; after the fourth mark, the verdict with the count and the patterns, and the praise
// where a new group reaches a milestone (`verdict`, `foundCount` and `arrangement` are read
// only then).
std::string toggleSpeech(std::uint8_t number, const Marking& after,
                         const std::optional<Verdict>& verdict, int foundCount,
                         const Arrangement& arrangement, const Language& language = {});

// The verdict as a screen reader says it, in sentences: "16 + 10 + 7 + 1 = 34. Neu gefunden,
// 12 von 86, eine der zwei Diagonalen".
std::string verdictSpeech(const Marking& marking, const Verdict& verdict, int foundCount,
                          const Arrangement& arrangement, const Language& language = {});

// A group revealed in the review of all, in sentences: "Gruppe 37 von 86: 1 + 4 + 13 + 16.
// Gefunden".
std::string reviewSpeech(int group, bool found, const Language& language = {});

// What a screen reader says when all marks are cleared.
std::string marksClearedSpeech(const Language& language = {});

} // namespace view
