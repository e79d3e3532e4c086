// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "patterns.h"
#include "squareaccessible.h"
#include "texts.h"
#include "tform10.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The program's memory over 10,000 paints of the square: the real window on the offscreen
// platform, its paint box repainted through OnPaint, the resident set size read from
// /proc/self/status every 1,000 paints. The baseline is a bare widget of the paint box's size
// that makes and shows a white image of that size at each paint, in the same run.
namespace {

constexpr int Paints = 10000;
constexpr int SampleEvery = 1000;
constexpr int WarmUp = 100;
constexpr int Side = 695;

// The resident set size in KiB.
long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

class BareBox : public QWidget {
public:
    BareBox() { setFixedSize(Side, Side); }

protected:
    void paintEvent(QPaintEvent*) override {
        QImage image(Side, Side, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter(this).drawImage(0, 0, image);
    }
};

// The samples of each benchmark, by its name, for the summary after the run.
std::map<std::string, std::vector<long>> samples;

// Repaints the widget Paints times after a warm-up; `before` runs ahead of every paint.
template <class Before>
void measure(benchmark::State& state, const std::string& name, QWidget& widget, Before before) {
    if (!QTest::qWaitForWindowExposed(widget.window())) {
        state.SkipWithError("the window was never shown");
        return;
    }
    for (int i = 0; i < WarmUp; ++i)
        widget.repaint();
    std::vector<long>& rss = samples[name];
    rss = {residentKiB()};
    for (auto _ : state) {
        for (int paint = 1; paint <= Paints; ++paint) {
            before(paint);
            widget.repaint();
            if (paint % SampleEvery == 0) {
                state.PauseTiming();
                rss.push_back(residentKiB());
                state.ResumeTiming();
            }
        }
    }
    state.counters["rss_start_KiB"] = static_cast<double>(rss.front());
    state.counters["rss_end_KiB"] = static_cast<double>(rss.back());
    state.counters["growth_KiB"] = static_cast<double>(rss.back() - rss.front());
    state.counters["paints"] = Paints;
}

void Baseline(benchmark::State& state) {
    BareBox box;
    box.show();
    measure(state, "Baseline", box, [](int) {});
}

void WindowPaints(benchmark::State& state) {
    TForm10 form;
    form.show();
    // Each paint draws another pattern, so the cells' fills and texts change between paints.
    measure(state, "WindowPaints", *form.PB4,
            [&](int paint) { form.LB7->setItemIndex(paint % PatternCount); });
}

} // namespace

BENCHMARK(Baseline)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowPaints)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installAccessibility();
    QApplication::setApplicationDisplayName(QString::fromUtf8(texts::Title));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const auto& [name, rss] : samples) {
        if (rss.size() < 2 || rss.front() <= 0)
            continue;
        std::printf("%s: resident KiB every %d paints:", name.c_str(), SampleEvery);
        for (const long kib : rss)
            std::printf(" %ld", kib);
        std::printf("\n  end / start: %.3f, growth %ld KiB over %d paints (%.1f bytes a paint)\n",
                    static_cast<double>(rss.back()) / rss.front(), rss.back() - rss.front(), Paints,
                    1024.0 * (rss.back() - rss.front()) / Paints);
    }
    return 0;
}
