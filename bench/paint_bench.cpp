// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patterns.h"
#include "square.h"
#include "squareview.h"
#include "surface.h"
#include "tbitmap.h"
#include "tcanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One whole drawing of the square at the designed size, up to the screen's image, at device
// pixel ratio 1 and 2; against what any drawing must do at least (make a white image and copy
// it onto the screen's image) and against a plain Qt drawing of the same picture with one
// painter, also with the learner's marks and verdict. Every one ends with the copy that the
// paint box's paint event makes.
namespace {

constexpr int Side = 695;
constexpr int OuterHeight = 724;
constexpr SumPattern FourColumns = 1;

qreal ratioOf(const benchmark::State& state) {
    return static_cast<qreal>(state.range(0));
}

int deviceSide(qreal ratio) {
    return static_cast<int>(std::ceil(Side * ratio));
}

// The screen's image of the paint box, as the window system's backing store holds it.
QImage screenImage(qreal ratio) {
    QImage screen(deviceSide(ratio), deviceSide(ratio), QImage::Format_RGB32);
    screen.setDevicePixelRatio(ratio);
    return screen;
}

// What the paint event does: the picture device pixel for device pixel onto the screen.
void copyToScreen(QImage& screen, const QImage& picture, qreal ratio) {
    QPainter painter(&screen);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(picture.size()) / ratio), picture);
}

void Floor(benchmark::State& state) {
    const qreal ratio = ratioOf(state);
    QImage screen = screenImage(ratio);
    for (auto _ : state) {
        QImage image(deviceSide(ratio), deviceSide(ratio), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        copyToScreen(screen, image, ratio);
        benchmark::DoNotOptimize(screen.constBits());
    }
}

// What the learner sees after finding a group: four numbers marked in the colour of a new
// group, the verdict with the pattern behind it and the count line under the square.
view::SquareOverlay foundGroup() {
    view::SquareOverlay overlay{
        {16, 3, 2, 13},
        std::nullopt,
        "16 + 3 + 2 + 13 = 34 · neu gefunden, 12 von 86 · eine der vier Reihen"};
    overlay.progress = "Gefunden: 12 von 86";
    overlay.markColor = view::verdictColor(VerdictKind::NewGroup);
    return overlay;
}

QColor toQColor(Color color) {
    return {static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
            static_cast<int>(color >> 16)};
}

// The same picture as a Qt program would draw it: one painter, the fills, outlines and marks in
// device pixels, the numbers and the line of text in logical ones.
class PlainDrawing {
public:
    explicit PlainDrawing(qreal ratio)
        : ratio_(ratio), pixel_(static_cast<int>(std::ceil(ratio))),
          cell_(view::cellSizeForOuterHeight(OuterHeight)), origin_(view::gridOrigin(Side, cell_)),
          numbers_(QStringLiteral("Verdana")), text_(QStringLiteral("Verdana")) {
        numbers_.setStyleHint(QFont::SansSerif);
        numbers_.setPixelSize(53);
        numbers_.setBold(true);
        text_.setStyleHint(QFont::SansSerif);
    }

    void draw(QImage& screen, const view::SquareOverlay& overlay) const {
        QImage image(deviceSide(ratio_), deviceSide(ratio_), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setPen(Qt::black);
            painter.setFont(numbers_);
            const QFontMetrics metrics(numbers_, &image);
            const view::CellFrames frames = view::cellFrames(cell_);
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 4; ++r) {
                    const int left = origin_ + c * cell_;
                    const int top = origin_ + r * cell_;
                    painter.resetTransform();
                    if (const CellColorSlot slot = PatternCellSlot(FourColumns, c, r)) {
                        const Color color = PatternColors[*slot];
                        const QRect cell = deviceRect(left, top, cell_);
                        painter.fillRect(cell, toQColor(color));
                    }
                    outline(painter, deviceRect(left, top, cell_), 2, Qt::black);
                    const std::uint8_t number = CellValue(c, r);
                    if (std::find(overlay.marked.begin(), overlay.marked.end(), number) !=
                        overlay.marked.end())
                        outline(painter,
                                deviceRect(left + frames.markInset, top + frames.markInset,
                                           cell_ - 2 * frames.markInset),
                                frames.markWidth, toQColor(overlay.markColor));
                    const QString text = QString::number(number);
                    painter.setTransform(QTransform::fromScale(ratio_, ratio_));
                    painter.drawText(left + cell_ / 2 - metrics.horizontalAdvance(text) / 2,
                                     top + cell_ / 2 - metrics.height() / 2 + metrics.ascent(),
                                     text);
                }
            if (!overlay.text.empty() || !overlay.progress.empty()) {
                // The same lines in the same places as the program's, measured in Qt's metrics.
                QFont font = text_;
                int points = 0;
                std::optional<QFontMetrics> metrics;
                // Metrics made anew only where the size changes, as any Qt program keeps them.
                const auto sized = [&](int size) -> const QFontMetrics& {
                    if (size != points) {
                        points = size;
                        font.setPixelSize(qRound(size * 96 / 72.0));
                        metrics.emplace(font, &image);
                    }
                    return *metrics;
                };
                const auto measure = [&](const std::string& text, int size) {
                    const QFontMetrics& at = sized(size);
                    return view::TextExtent{at.horizontalAdvance(QString::fromStdString(text)),
                                            at.height()};
                };
                const view::OverlayLayout layout = view::overlayLayout(
                    view::GridGeometry(Side, Side, cell_), Side, Side,
                    {overlay.text, overlay.progress}, overlay.fontSize, measure);
                sized(layout.fontSize);
                painter.setTransform(QTransform::fromScale(ratio_, ratio_));
                painter.setFont(font);
                for (const view::OverlayLine& line : layout.lines)
                    painter.drawText(line.x, line.y + metrics->ascent(),
                                     QString::fromStdString(line.text));
            }
        }
        copyToScreen(screen, image, ratio_);
    }

private:
    int device(int x) const { return static_cast<int>(std::floor(x * ratio_ + 0.5)); }

    // A figure of size + 1 logical pixels from (left, top), as the cells share their lines.
    QRect deviceRect(int left, int top, int size) const {
        const int x = device(left);
        const int y = device(top);
        return {x, y, device(left + size) + pixel_ - x, device(top + size) + pixel_ - y};
    }

    // An outline of that many logical pixels inside the figure.
    void outline(QPainter& painter, const QRect& figure, int width, const QColor& color) const {
        const int pen = std::max(pixel_, device(width));
        painter.fillRect(figure.x(), figure.y(), figure.width(), pen, color);
        painter.fillRect(figure.x(), figure.bottom() + 1 - pen, figure.width(), pen, color);
        painter.fillRect(figure.x(), figure.y(), pen, figure.height(), color);
        painter.fillRect(figure.right() + 1 - pen, figure.y(), pen, figure.height(), color);
    }

    qreal ratio_;
    int pixel_;
    int cell_;
    int origin_;
    QFont numbers_;
    QFont text_;
};

void drawPlainly(benchmark::State& state, const view::SquareOverlay& overlay) {
    const qreal ratio = ratioOf(state);
    QImage screen = screenImage(ratio);
    ResetSquare();
    const PlainDrawing drawing(ratio);
    for (auto _ : state) {
        drawing.draw(screen, overlay);
        benchmark::DoNotOptimize(screen.constBits());
    }
}

void PlainQt(benchmark::State& state) {
    drawPlainly(state, {});
}

// The plain drawing with the same marks and verdict as the learner's.
void PlainFinding(benchmark::State& state) {
    drawPlainly(state, foundGroup());
}

// The paint box as the window has it, without the widget: its canvas takes the finished bitmap
// over, its paint event copies that picture onto the screen, and then it holds none.
class ShowingPaintBox : public view::PaintSurface {
public:
    explicit ShowingPaintBox(qreal ratio) : canvas_(picture_, ratio) {
        canvas_.setDeviceSize(QSize(deviceSide(ratio), deviceSide(ratio)));
    }

    int width() const override { return Side; }
    int height() const override { return Side; }
    std::unique_ptr<view::Bitmap> createBitmap() override {
        return std::make_unique<TBitmap>(canvas_.devicePixels().ratio());
    }
    TCanvas& canvas() override { return canvas_; }

    void paintEvent(QImage& screen) {
        canvas_.finish();
        copyToScreen(screen, picture_, canvas_.devicePixels().ratio());
        picture_ = QImage();
    }

private:
    QImage picture_;
    TCanvas canvas_;
};

// The program's drawing: paintSquare into the paint box, then its paint event.
void drawAsTheProgram(benchmark::State& state, const view::SquareOverlay& overlay) {
    const qreal ratio = ratioOf(state);
    QImage screen = screenImage(ratio);
    ResetSquare();
    ShowingPaintBox box(ratio);
    for (auto _ : state) {
        paintSquare(box, OuterHeight, FourColumns, overlay);
        box.paintEvent(screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}

void PaintSquare(benchmark::State& state) {
    drawAsTheProgram(state, {});
}

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The same drawing as the learner sees it after finding a group.
void PaintFinding(benchmark::State& state) {
    drawAsTheProgram(state, foundGroup());
}

struct Paired {
    double ratio = 0;
    double learnerMicroseconds = 0;
    double plainMicroseconds = 0;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The learner's drawing after finding a group against the plain drawing of the same picture,
// measured in pairs of short batches run one right after the other, the order alternating: a
// change of load on the shared machine then falls on both halves of a pair alike, where separate
// repetitions seconds apart can meet different loads. The median of the pairs' ratios of thread
// CPU time, and the median time of one drawing of each.
Paired pairedFindingRatio(qreal ratio) {
    constexpr int Rounds = 41;
    constexpr int Batch = 8;
    QImage screen = screenImage(ratio);
    ResetSquare();
    ShowingPaintBox box(ratio);
    const PlainDrawing plain(ratio);
    const view::SquareOverlay finding = foundGroup();
    const auto timed = [&](auto draw) {
        const double start = threadSeconds();
        for (int i = 0; i < Batch; ++i)
            draw();
        benchmark::DoNotOptimize(screen.constBits());
        return (threadSeconds() - start) / Batch;
    };
    const auto learner = [&] {
        return timed([&] {
            paintSquare(box, OuterHeight, FourColumns, finding);
            box.paintEvent(screen);
        });
    };
    const auto twin = [&] { return timed([&] { plain.draw(screen, finding); }); };
    // Fonts, glyphs and the heap settle first.
    learner();
    twin();
    std::vector<double> ratios;
    std::vector<double> learnerTimes;
    std::vector<double> plainTimes;
    for (int round = 0; round < Rounds; ++round) {
        double learnerTime = 0;
        double plainTime = 0;
        if (round % 2 == 0) {
            learnerTime = learner();
            plainTime = twin();
        } else {
            plainTime = twin();
            learnerTime = learner();
        }
        ratios.push_back(learnerTime / plainTime);
        learnerTimes.push_back(learnerTime * 1e6);
        plainTimes.push_back(plainTime * 1e6);
    }
    return {median(ratios), median(learnerTimes), median(plainTimes)};
}

// The pixels in which the plain drawing of the learner's picture differs from the learner's
// drawing: the ratio compares like work only where they show the same.
qsizetype differingPixels(qreal ratio) {
    ResetSquare();
    QImage learner = screenImage(ratio);
    QImage plain = screenImage(ratio);
    learner.fill(Qt::black);
    plain.fill(Qt::black);
    ShowingPaintBox box(ratio);
    paintSquare(box, OuterHeight, FourColumns, foundGroup());
    box.paintEvent(learner);
    PlainDrawing(ratio).draw(plain, foundGroup());
    qsizetype differing = 0;
    for (int y = 0; y < learner.height(); ++y)
        for (int x = 0; x < learner.width(); ++x)
            differing += learner.pixel(x, y) != plain.pixel(x, y) ? 1 : 0;
    return differing;
}

// Prints as usual and keeps each benchmark's CPU times per iteration, one per repetition, so
// the ratios compare medians, and time spent waiting for the shared machine counts for nothing.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times_[run.run_name.function_name + "/" + run.run_name.args].push_back(
                    run.GetAdjustedCPUTime());
        ConsoleReporter::ReportRuns(runs);
    }

    std::optional<double> median(const std::string& name) const {
        const auto found = times_.find(name);
        if (found == times_.end() || found->second.empty())
            return std::nullopt;
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        const std::size_t middle = times.size() / 2;
        return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    }

private:
    std::map<std::string, std::vector<double>> times_;
};

} // namespace

BENCHMARK(Floor)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainQt)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainFinding)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintSquare)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintFinding)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Fonts need a GUI application; the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // Repetitions of all of them interleaved at random, so that a change of load on a shared
    // machine falls on all of them alike; arguments given on the command line come later and win.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string repetitions = "--benchmark_repetitions=9";
    args.insert(args.begin() + 1, {interleave.data(), repetitions.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    for (const char* ratio : {"1", "2"}) {
        const std::string arg = std::string("/") + ratio;
        const std::optional<double> floor = reporter.median("Floor" + arg);
        const std::optional<double> plain = reporter.median("PlainQt" + arg);
        const std::optional<double> drawing = reporter.median("PaintSquare" + arg);
        if (!floor || !plain || !drawing)
            continue;
        std::printf("device pixel ratio %s: %.2f x the plain Qt drawing (goal <= 1.05), "
                    "%.2f x the floor; drawing %.1f us, plain %.1f us, floor %.1f us "
                    "(CPU, medians)\n",
                    ratio, *drawing / *plain, *drawing / *floor, *drawing, *plain, *floor);
        if (const std::optional<double> finding = reporter.median("PaintFinding" + arg)) {
            const Paired paired = pairedFindingRatio(std::stod(ratio));
            std::printf("device pixel ratio %s: four marks and the verdict %.2f x the plain "
                        "drawing of them (goal <= 1.05; paired rounds: learner %.1f us, plain "
                        "%.1f us; %lld pixels differ); %.1f us (CPU, median)\n",
                        ratio, paired.ratio, paired.learnerMicroseconds, paired.plainMicroseconds,
                        static_cast<long long>(differingPixels(std::stod(ratio))), *finding);
        }
    }
    return 0;
}
