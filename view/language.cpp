// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language.h"

namespace view {

// Returns the German text itself when no lookup is set, and puts arguments into the numbered
// places of a text.
std::string Language::operator()(const char* context, const char* german) const {
    return lookup_ ? lookup_(context, german) : std::string(german);
}

std::string fill(std::string_view text, const std::vector<std::string>& arguments) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The NUL stands in at the end of the text, so a final "%" is copied as it is.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t argument = static_cast<std::size_t>(next - '1');
        // A place without an argument stays as written: with two arguments, "%3" remains "%3".
        if (text[i] == '%' && next >= '1' && next <= '9' && argument < arguments.size()) {
            filled += arguments[argument];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

} // namespace view
