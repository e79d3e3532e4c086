// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the program against a bare Qt window of the same size, measured from outside in
// the X server that DISPLAY names (tools/bench-startup.sh makes one): the time from starting
// the process until the screen shows its first paint, and the process's peak memory then.
// Both windows are centred on the screen and draw a black frame around the square's grid, so
// the same few pixels tell either paint. The X server reports each change to the screen (its
// DAMAGE extension, on the root window), and the corners are looked at only then: the time
// taken is that of the change itself, not of the next look, and between changes the benchmark
// sleeps instead of asking the server for pixels while the program starts.
#include "squareview.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <xcb/damage.h>
#include <xcb/xcb.h>

extern char** environ;

namespace {

constexpr int ClientWidth = 1008;
constexpr int ClientHeight = 695;
constexpr int PaintBoxLeft = 313;
constexpr auto Timeout = std::chrono::seconds(20);
constexpr auto PollInterval = std::chrono::milliseconds(2);

// The grid's top-left and bottom-right corners on the screen, for a window centred on it with
// no window manager, whose outer height is therefore the client height.
struct GridCorners {
    QPoint topLeft;
    QPoint bottomRight;
};

GridCorners gridCorners() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int cellSize = view::cellSizeForOuterHeight(ClientHeight);
    const int origin = view::gridOrigin(ClientHeight, cellSize);
    const QPoint grid(std::max(0, (screen.width() - ClientWidth) / 2) + PaintBoxLeft + origin,
                      std::max(0, (screen.height() - ClientHeight) / 2) + origin);
    return {grid, grid + QPoint(4 * cellSize, 4 * cellSize)};
}

bool isColor(const QImage& image, int x, int y, QRgb color) {
    return (image.pixel(x, y) & 0xFFFFFFu) == (color & 0xFFFFFFu);
}

// The two squares of the screen that tell the grid: one at each outer corner of its frame.
std::vector<QRect> cornerAreas(const GridCorners& corners) {
    return {QRect(corners.topLeft - QPoint(1, 1), QSize(8, 8)),
            QRect(corners.bottomRight - QPoint(6, 6), QSize(8, 8))};
}

QImage grab(const QRect& area) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

// True when both corners show the grid's black frame with white outside and inside it.
bool gridShown(const GridCorners& corners) {
    const std::vector<QRect> areas = cornerAreas(corners);
    const QImage topLeft = grab(areas[0]);
    const QImage bottomRight = grab(areas[1]);
    if (topLeft.size() != QSize(8, 8) || bottomRight.size() != QSize(8, 8))
        return false;
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    return isColor(topLeft, 0, 0, white) && isColor(topLeft, 1, 1, black) &&
           isColor(topLeft, 7, 7, white) && isColor(bottomRight, 7, 7, white) &&
           isColor(bottomRight, 6, 6, black) && isColor(bottomRight, 0, 0, white);
}

// The process's peak resident memory so far, in KiB; 0 when it cannot be read.
long peakMemoryKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

struct Sample {
    double seconds = 0;
    long peakKiB = 0;
    std::string error;
};

template <typename Predicate> bool waitFor(Predicate predicate) {
    const auto deadline = std::chrono::steady_clock::now() + Timeout;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(PollInterval);
    }
    return true;
}

// Changes to the screen as the X server reports them, on a connection of its own.
class ScreenChanges {
public:
    ScreenChanges() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_.get()) != 0)
            return;
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_.get(), &xcb_damage_id);
        if (damage == nullptr || damage->present == 0)
            return;
        // The extension refuses every other request until its version was asked.
        free(xcb_damage_query_version_reply(
            connection_.get(), xcb_damage_query_version(connection_.get(), 1, 1), nullptr));
        notifyEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        const xcb_window_t root =
            xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
        xcb_damage_create(connection_.get(), xcb_generate_id(connection_.get()), root,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(connection_.get());
        valid_ = true;
    }

    bool isValid() const { return valid_; }

    // Forgets the changes reported so far.
    void drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_.get()))
            free(event);
    }

    // Waits for a change that touches one of the areas and after which shown() holds; the
    // moment that change was reported, or nothing after the timeout.
    template <typename Predicate>
    std::optional<std::chrono::steady_clock::time_point> waitFor(const std::vector<QRect>& areas,
                                                                 Predicate shown) {
        const auto deadline = std::chrono::steady_clock::now() + Timeout;
        pollfd descriptor{xcb_get_file_descriptor(connection_.get()), POLLIN, 0};
        while (true) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_.get())) {
                const auto reported = std::chrono::steady_clock::now();
                const bool touches =
                    (event->response_type & 0x7F) == notifyEvent_ &&
                    touchesAny(areas, *reinterpret_cast<xcb_damage_notify_event_t*>(event));
                free(event);
                if (touches && shown())
                    return reported;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(connection_.get()) != 0)
                return std::nullopt;
            poll(&descriptor, 1, static_cast<int>(left.count()) + 1);
        }
    }

private:
    struct Disconnect {
        void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
    };

    static bool touchesAny(const std::vector<QRect>& areas,
                           const xcb_damage_notify_event_t& event) {
        const QRect changed(event.area.x, event.area.y, event.area.width, event.area.height);
        return std::any_of(areas.begin(), areas.end(),
                           [&](const QRect& area) { return area.intersects(changed); });
    }

    std::unique_ptr<xcb_connection_t, Disconnect> connection_;
    std::uint8_t notifyEvent_ = 0;
    bool valid_ = false;
};

// One start of the program, until its first paint is on the screen; then it is ended.
Sample startOnce(ScreenChanges& changes, const std::string& program, const std::string& argument) {
    Sample sample;
    const GridCorners corners = gridCorners();
    // The previous window must be gone, or its pixels would count for this start.
    if (!waitFor([&] { return !gridShown(corners); })) {
        sample.error = "a window already shows the grid";
        return sample;
    }
    changes.drain();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string path = program;
    std::string arg = argument;
    char* argv[] = {path.data(), arg.empty() ? nullptr : arg.data(), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.data(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        sample.error = "cannot start " + program;
        return sample;
    }

    if (const auto shown =
            changes.waitFor(cornerAreas(corners), [&] { return gridShown(corners); })) {
        sample.seconds = std::chrono::duration<double>(*shown - start).count();
        sample.peakKiB = peakMemoryKiB(pid);
    } else {
        sample.error = program + " showed no grid in time";
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return sample;
}

void Startup(benchmark::State& state, ScreenChanges* changes, const std::string& program,
             const std::string& argument) {
    for (auto _ : state) {
        const Sample sample = startOnce(*changes, program, argument);
        if (!sample.error.empty()) {
            state.SkipWithError(sample.error.c_str());
            break;
        }
        state.SetIterationTime(sample.seconds);
        state.counters["peak_MB"] = static_cast<double>(sample.peakKiB) * 1024.0 / 1e6;
    }
}

// The program's start against the text window's in pairs, one right after the other, the order
// alternating: a slow spell of the shared machine then falls on both halves of a pair, where
// the medians of separate runs can meet different spells. The median of the pairs' ratios, or
// nothing when a start fails.
std::optional<double> pairedRatio(ScreenChanges& changes, int rounds) {
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        Sample text;
        Sample program;
        if (round % 2 == 0) {
            text = startOnce(changes, MQ_BARE_WINDOW, "text");
            program = startOnce(changes, MQ_PROGRAM, "");
        } else {
            program = startOnce(changes, MQ_PROGRAM, "");
            text = startOnce(changes, MQ_BARE_WINDOW, "text");
        }
        if (!text.error.empty() || !program.error.empty())
            return std::nullopt;
        ratios.push_back(program.seconds / text.seconds);
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 2];
}

// Prints as usual and keeps each benchmark's median time and peak memory for the ratios.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    struct Median {
        double milliseconds = 0;
        double peakMB = 0;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median" ||
                run.error_occurred)
                continue;
            const auto peak = run.counters.find("peak_MB");
            medians[run.run_name.function_name] = {
                run.GetAdjustedRealTime(), peak == run.counters.end() ? 0.0 : peak->second.value};
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, Median> medians;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("startup_bench needs an X server: run tools/bench-startup.sh\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    ScreenChanges changes;
    if (!changes.isValid()) {
        std::fputs("startup_bench needs an X server with the DAMAGE extension\n", stderr);
        return 2;
    }

    struct Subject {
        const char* name;
        const char* program;
        const char* argument;
    };
    for (const Subject& subject : {Subject{"BareWindow", MQ_BARE_WINDOW, ""},
                                   Subject{"BareWindowWithText", MQ_BARE_WINDOW, "text"},
                                   Subject{"Program", MQ_PROGRAM, ""}}) {
        benchmark::RegisterBenchmark((std::string("Startup/") + subject.name).c_str(), Startup,
                                     &changes, std::string(subject.program),
                                     std::string(subject.argument))
            ->UseManualTime()
            ->Iterations(1)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    }

    // Defaults that the command line can override: 21 starts of each, the three taking turns
    // so that a slow spell of the machine falls on all alike.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string repetitions = "--benchmark_repetitions=21";
    std::vector<char*> args{argv[0], interleave.data(), repetitions.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto bare = reporter.medians.find("Startup/BareWindow");
    const auto text = reporter.medians.find("Startup/BareWindowWithText");
    const auto program = reporter.medians.find("Startup/Program");
    if (bare == reporter.medians.end() || text == reporter.medians.end() ||
        program == reporter.medians.end())
        return 1;
    const auto& [bareTime, barePeak] = bare->second;
    const auto& [programTime, programPeak] = program->second;
    std::printf("time to first paint: ratio %.2f (goal <= 1.2): program %.1f ms, bare window "
                "%.1f ms\n",
                programTime / bareTime, programTime, bareTime);
    std::printf("peak memory: %+.1f MB (goal <= +10 MB): program %.1f MB, bare window %.1f MB, "
                "ratio %.2f\n",
                programPeak - barePeak, programPeak, barePeak, programPeak / barePeak);
    // The program draws text, so its fair baseline is a bare window that draws a line of text
    // too: the font system's start is in both.
    std::printf("bare window with one line of text: %.1f ms, %.1f MB; program against it: ratio "
                "%.2f (goal <= 1.10), %+.1f MB\n",
                text->second.milliseconds, text->second.peakMB,
                programTime / text->second.milliseconds, programPeak - text->second.peakMB);
    constexpr int Rounds = 41;
    if (const std::optional<double> paired = pairedRatio(changes, Rounds))
        std::printf("program against the text window in %d paired rounds: ratio %.2f (goal <= "
                    "1.10)\n",
                    Rounds, *paired);
    return 0;
}
