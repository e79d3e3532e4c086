// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bitmappaintbox.h"
#include "square.h"
#include "squareview.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One whole drawing of the square at the designed size, against what any drawing must do at
// least: make a white 695 × 695 image and copy it onto the screen's image.
namespace {

constexpr int Side = 695;
constexpr int OuterHeight = 724;
constexpr SumPattern FourColumns = 1;

void Baseline(benchmark::State& state) {
    QImage screen(Side, Side, QImage::Format_RGB32);
    for (auto _ : state) {
        QImage image(Side, Side, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&screen);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image);
        painter.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
}

void PaintSquare(benchmark::State& state) {
    ResetSquare();
    BitmapPaintBox box(Side, Side);
    for (auto _ : state) {
        paintSquare(box, OuterHeight, FourColumns);
        benchmark::DoNotOptimize(box.image().constBits());
    }
}

// Prints as usual and keeps each benchmark's real times per iteration, one per repetition, so
// the ratio compares medians and a burst of load on a shared machine weighs less.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times_[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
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

BENCHMARK(Baseline)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(PaintSquare)->Unit(benchmark::kMicrosecond)->Repetitions(5);

int main(int argc, char** argv) {
    // Fonts need a GUI application; the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const std::optional<double> baseline = reporter.median("Baseline");
    const std::optional<double> drawing = reporter.median("PaintSquare");
    if (!baseline || !drawing)
        return 0;
    std::printf("ratio: %.2f (goal <= 1.4): drawing %.1f us, baseline %.1f us (medians)\n",
                *drawing / *baseline, *drawing, *baseline);
    return 0;
}
