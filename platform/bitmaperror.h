#pragma once

#include <stdexcept>

// A bitmap that cannot be had: bytes that are not a picture this program can read, or a size
// that cannot be drawn on.
class EBitmapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
