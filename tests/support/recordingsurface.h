// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "surface.h"

#include <iomanip>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// A drawing surface that draws nothing: it records every call with its arguments, answers
// text measurements with fixed sizes, and can be told to fail at the n-th call of an operation.
namespace recording {

struct Call {
    std::string op;        // the bitmap's and its canvas's operations by name; the paint
                           // box's canvas prefixes "box."
    std::vector<int> args; // numbers in the order of the operation's parameters
    std::string text;      // the text or font name, where the operation takes one

    bool operator==(const Call&) const = default;
};

// The thrown failure, so a test can tell it from any other exception.
struct DrawingFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Log {
public:
    std::vector<Call> calls;
    int textWidth = 71;
    int textHeight = 65;

    // The n-th call (from 1) of op throws DrawingFailure after it is recorded.
    void failAt(const std::string& op, int n) { failures_[op] = n; }

    void record(Call call) {
        const std::string op = call.op;
        calls.push_back(std::move(call));
        const int count = ++counts_[op];
        if (auto it = failures_.find(op); it != failures_.end() && it->second == count)
            throw DrawingFailure(op + " failed");
    }

    std::vector<Call> only(const std::string& op) const {
        std::vector<Call> matching;
        for (const Call& call : calls)
            if (call.op == op)
                matching.push_back(call);
        return matching;
    }

private:
    std::map<std::string, int> counts_;
    std::map<std::string, int> failures_;
};

class Bitmap;

class Canvas : public view::Canvas {
public:
    Canvas(Log& log, std::string prefix) : log_(log), prefix_(std::move(prefix)) {}

    void setFontName(const std::string& name) override { add("setFontName", {}, name); }
    void setFontSize(int points) override { add("setFontSize", {points}); }
    void setFontStyle(view::FontStyles style) override {
        add("setFontStyle", {static_cast<int>(style)});
    }
    void setFontColor(Color color) override { add("setFontColor", {static_cast<int>(color)}); }
    void setPenWidth(int width) override { add("setPenWidth", {width}); }
    void setPenColor(Color color) override { add("setPenColor", {static_cast<int>(color)}); }
    void setBrushStyle(view::BrushStyle style) override {
        add("setBrushStyle", {static_cast<int>(style)});
    }
    void setBrushColor(Color color) override { add("setBrushColor", {static_cast<int>(color)}); }
    void Rectangle(int x1, int y1, int x2, int y2) override { add("Rectangle", {x1, y1, x2, y2}); }
    int TextHeight(const std::string& text) override {
        add("TextHeight", {}, text);
        return log_.textHeight;
    }
    int TextWidth(const std::string& text) override {
        add("TextWidth", {}, text);
        return log_.textWidth;
    }
    void TextOut(int x, int y, const std::string& text) override { add("TextOut", {x, y}, text); }
    // Records the drawn bitmap's number and size after the position.
    void Draw(int x, int y, view::Bitmap& bitmap) override;

private:
    void add(const std::string& op, std::vector<int> args, std::string text = {}) {
        log_.record({prefix_ + op, std::move(args), std::move(text)});
    }

    Log& log_;
    std::string prefix_;
};

class Bitmap : public view::Bitmap {
public:
    Bitmap(Log& log, int number) : log_(log), number_(number), canvas_(log, "") {}
    ~Bitmap() override { log_.calls.push_back({"release", {number_}, {}}); }

    void setPixelFormat(view::PixelFormat format) override {
        log_.record({"setPixelFormat", {static_cast<int>(format)}, {}});
    }
    void setWidth(int width) override {
        width_ = width;
        log_.record({"setWidth", {width}, {}});
    }
    void setHeight(int height) override {
        height_ = height;
        log_.record({"setHeight", {height}, {}});
    }
    view::Canvas& canvas() override {
        log_.record({"canvas", {}, {}});
        return canvas_;
    }

    int number() const { return number_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    Log& log_;
    int number_;
    int width_ = 0;
    int height_ = 0;
    Canvas canvas_;
};

inline void Canvas::Draw(int x, int y, view::Bitmap& bitmap) {
    const auto& drawn = dynamic_cast<const Bitmap&>(bitmap);
    add("Draw", {x, y, drawn.number(), drawn.width(), drawn.height()});
}

// A paint box of a fixed size; bitmaps it creates are numbered from 1.
class PaintSurface : public view::PaintSurface {
public:
    PaintSurface(int width, int height) : width_(width), height_(height) {}
    // Its canvas refers to its log.
    PaintSurface(const PaintSurface&) = delete;
    PaintSurface& operator=(const PaintSurface&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
    std::unique_ptr<view::Bitmap> createBitmap() override {
        ++created_;
        log.record({"create", {created_}, {}});
        return std::make_unique<Bitmap>(log, created_);
    }
    view::Canvas& canvas() override { return canvas_; }

    Log log;

private:
    int width_;
    int height_;
    int created_ = 0;
    Canvas canvas_{log, "box."};
};

// What a paint left on its bitmap, in the order it was drawn, each figure with the canvas state
// it was drawn in: the canvas's operations played back on a canvas that starts at the
// platform's defaults (pen black and 1 pixel wide, brush solid white, no font chosen).
struct Font {
    std::string name;
    int size = 0;
    int style = 0;
    int color = 0;

    bool operator==(const Font&) const = default;
};

struct Figure {
    enum class Kind { Rectangle, Text };
    Kind kind;
    std::vector<int> at;       // a rectangle's two corners, or a text's top-left corner
    std::string text;          // a text's characters
    std::optional<int> behind; // a rectangle's fill, or what is painted behind a text
    int penWidth = 0;          // a rectangle's outline; 0 for a text
    std::optional<Font> font;  // a text's font
    int penColor = 0;          // a rectangle's outline colour; 0 for a text

    bool operator==(const Figure&) const = default;
};

// Names the figure in a failure message instead of dumping its bytes.
inline void PrintTo(const Figure& figure, std::ostream* os) {
    *os << (figure.kind == Figure::Kind::Rectangle ? "Rectangle(" : "Text(");
    for (std::size_t i = 0; i < figure.at.size(); ++i)
        *os << (i == 0 ? "" : ", ") << figure.at[i];
    *os << ")";
    if (!figure.text.empty())
        *os << " \"" << figure.text << "\"";
    if (figure.behind)
        *os << " on #" << std::hex << std::setw(6) << std::setfill('0') << *figure.behind
            << std::dec;
    if (figure.kind == Figure::Kind::Rectangle)
        *os << " pen " << figure.penWidth << " #" << std::hex << std::setw(6) << std::setfill('0')
            << figure.penColor << std::dec;
    if (figure.font)
        *os << " in " << figure.font->name << " " << figure.font->size << " style "
            << figure.font->style << " colour " << figure.font->color;
}

inline std::vector<Figure> figures(const Log& log) {
    std::vector<Figure> drawn;
    int penWidth = 1;
    int penColor = 0;
    std::optional<int> brush = 0xFFFFFF;
    Font font;
    bool fontChosen = false;
    for (const Call& call : log.calls) {
        if (call.op == "setPenWidth") {
            penWidth = call.args[0];
        } else if (call.op == "setPenColor") {
            penColor = call.args[0];
        } else if (call.op == "setBrushStyle") {
            const bool clear = call.args[0] == static_cast<int>(view::BrushStyle::bsClear);
            brush = clear ? std::nullopt : std::optional<int>(brush.value_or(0xFFFFFF));
        } else if (call.op == "setBrushColor") {
            brush = call.args[0];
        } else if (call.op.rfind("setFont", 0) == 0) {
            fontChosen = true;
            if (call.op == "setFontName")
                font.name = call.text;
            else if (call.op == "setFontSize")
                font.size = call.args[0];
            else if (call.op == "setFontStyle")
                font.style = call.args[0];
            else
                font.color = call.args[0];
        } else if (call.op == "Rectangle") {
            drawn.push_back(
                {Figure::Kind::Rectangle, call.args, {}, brush, penWidth, {}, penColor});
        } else if (call.op == "TextOut") {
            drawn.push_back({Figure::Kind::Text, call.args, call.text, brush, 0,
                             fontChosen ? std::optional<Font>(font) : std::nullopt});
        }
    }
    return drawn;
}

} // namespace recording
