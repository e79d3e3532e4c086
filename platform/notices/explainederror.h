// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

// An error that brings the sentence its error box says, so that the handlers can tell the user
// what failed without knowing every kind of error there is. The sentence is German, marked with
// QT_TRANSLATE_NOOP in the context "errors"; what() is the technical detail, often a library's
// own English words.
class EExplainedError : public std::runtime_error {
public:
    EExplainedError(const char* sentence, const std::string& detail)
        : std::runtime_error(detail), sentence_(sentence) {}

    const char* sentence() const noexcept { return sentence_; }

private:
    const char* sentence_;
};
