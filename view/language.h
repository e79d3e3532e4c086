// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "translatable.h"

#include <string>
#include <string_view>
#include <vector>

namespace view {

// The language in which the texts built here are told. It looks up what to say for one of the
// program's German texts, marked with MQ_TEXT; the window passes Qt's translations. By default
// the German text itself.
class Language {
public:
    // The text for `german` under `context`, UTF-8; both arguments end in a NUL.
    using Lookup = std::string (*)(const char* context, const char* german);

    constexpr Language() = default;
    constexpr explicit Language(Lookup lookup) : lookup_(lookup) {}

    std::string operator()(const char* context, const char* german) const;

private:
    Lookup lookup_ = nullptr;
};

// The text with %1 to %9 replaced by the arguments, in one pass, so that an argument is never
// read as a text with places of its own. A translation puts the places in its language's order.
std::string fill(std::string_view text, const std::vector<std::string>& arguments);

} // namespace view
