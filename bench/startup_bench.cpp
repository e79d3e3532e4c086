// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the program against a bare Qt window of the same size and against a twin of its
// window written with Qt's widgets alone, measured from outside in the X server that DISPLAY
// names (tools/bench-startup.sh makes one): the time from starting the process until the screen
// shows its first paint, and the process's peak memory then. All of them are centred on the
// screen and draw a black frame around the square's grid, so the same few pixels tell each
// paint. The X server reports each change to the screen (its DAMAGE extension, on the root
// window), and the screen is looked at only then: the time taken is that of the change itself,
// not of the next look, and between changes the benchmark sleeps instead of asking the server
// for pixels while the program starts.
//
// Where MQ_BENCH_PANEL_DISPLAY names a second X server, with a window manager and a desktop
// panel on a screen too small for the window at QT_SCALE_FACTOR=1.5, the program's start there at
// that scale, where it must shrink to fit the work area, is set against its start at scale 1 on
// the same screen, where it fits.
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
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <span>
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

template <typename Predicate> bool waitUntil(Predicate predicate) {
    const auto deadline = std::chrono::steady_clock::now() + Timeout;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(PollInterval);
    }
    return true;
}

// Changes to the screen of one X server as it reports them, on a connection of its own.
class ScreenChanges {
public:
    explicit ScreenChanges(const char* display) : connection_(xcb_connect(display, nullptr)) {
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
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
        xcb_damage_create(connection_.get(), xcb_generate_id(connection_.get()), root_,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(connection_.get());
        valid_ = true;
    }

    bool isValid() const { return valid_; }
    xcb_connection_t* connection() const { return connection_.get(); }
    xcb_window_t root() const { return root_; }

    // Forgets the changes reported so far.
    void drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_.get()))
            free(event);
    }

    // Waits for changes of which one at least touches an area that relevant() accepts and after
    // which shown() holds; the moment those changes were reported, or nothing after the timeout.
    // The reports that arrive together are looked at once.
    template <typename Relevant, typename Predicate>
    std::optional<std::chrono::steady_clock::time_point> waitFor(Relevant relevant,
                                                                 Predicate shown) {
        const auto deadline = std::chrono::steady_clock::now() + Timeout;
        pollfd descriptor{xcb_get_file_descriptor(connection_.get()), POLLIN, 0};
        while (true) {
            const auto reported = std::chrono::steady_clock::now();
            bool any = false;
            bool touches = false;
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_.get())) {
                any = true;
                if ((event->response_type & 0x7F) == notifyEvent_) {
                    const auto& notify = *reinterpret_cast<xcb_damage_notify_event_t*>(event);
                    touches = touches || relevant(QRect(notify.area.x, notify.area.y,
                                                        notify.area.width, notify.area.height));
                }
                free(event);
            }
            if (touches && shown())
                return reported;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(connection_.get()) != 0)
                return std::nullopt;
            // Reports read while shown() waited for its answers are looked at first.
            if (!any)
                poll(&descriptor, 1, static_cast<int>(left.count()) + 1);
        }
    }

private:
    struct Disconnect {
        void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
    };

    std::unique_ptr<xcb_connection_t, Disconnect> connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    std::uint8_t notifyEvent_ = 0;
    bool valid_ = false;
};

// How a start's first paint is told on one screen.
class FirstPaint {
public:
    virtual ~FirstPaint() = default;
    // Waits until the previous start's paint is off the screen; false after the timeout.
    virtual bool ready() = 0;
    // The moment the process's first paint reached the screen, or nothing after the timeout.
    virtual std::optional<std::chrono::steady_clock::time_point> waitFor(pid_t pid) = 0;
    // The screen's X display name, or empty for DISPLAY's.
    virtual std::string display() const = 0;
};

// A window centred on DISPLAY's screen without a window manager: the grid's corners where every
// window of the benchmark draws them.
class CentredGrid : public FirstPaint {
public:
    explicit CentredGrid(ScreenChanges& changes) : changes_(changes), corners_(gridCorners()) {}

    bool ready() override {
        // The previous window must be gone, or its pixels would count for this start.
        if (!waitUntil([&] { return !gridShown(corners_); }))
            return false;
        changes_.drain();
        return true;
    }

    std::optional<std::chrono::steady_clock::time_point> waitFor(pid_t) override {
        const std::vector<QRect> areas = cornerAreas(corners_);
        return changes_.waitFor(
            [&](const QRect& changed) {
                return std::any_of(areas.begin(), areas.end(),
                                   [&](const QRect& area) { return area.intersects(changed); });
            },
            [&] { return gridShown(corners_); });
    }

    std::string display() const override { return {}; }

private:
    ScreenChanges& changes_;
    GridCorners corners_;
};

template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&free)>;

template <typename Reply> ReplyPointer<Reply> owned(Reply* reply) {
    return ReplyPointer<Reply>(reply, &free);
}

// The process's window placed by a window manager on a screen with a desktop panel, at whatever
// scale it chose: found by its _NET_WM_PID, painted once the strip down the paint box beside its
// middle line crosses the grid's five lines, as the end-to-end test looks at it, with the window's
// frame inside the work area. A window shown at a scale too large for the work area does not count.
class FittedWindow : public FirstPaint {
public:
    FittedWindow(ScreenChanges& changes, std::string display)
        : changes_(changes), display_(std::move(display)), pidAtom_(atom("_NET_WM_PID")),
          workAreaAtom_(atom("_NET_WORKAREA")), frameAtom_(atom("_NET_FRAME_EXTENTS")) {}

    // The work area as the window manager announces it; empty before it does.
    QRect workArea() {
        const std::vector<std::uint32_t> area = cardinals(changes_.root(), workAreaAtom_, 4);
        return area.size() == 4 ? QRect(static_cast<int>(area[0]), static_cast<int>(area[1]),
                                        static_cast<int>(area[2]), static_cast<int>(area[3]))
                                : QRect();
    }

    QSize screenSize() const {
        const xcb_screen_t* screen =
            xcb_setup_roots_iterator(xcb_get_setup(changes_.connection())).data;
        return {screen->width_in_pixels, screen->height_in_pixels};
    }

    bool ready() override {
        changes_.drain();
        return true;
    }

    std::optional<std::chrono::steady_clock::time_point> waitFor(pid_t pid) override {
        const QRect area = workArea();
        if (area.isEmpty())
            return std::nullopt;
        xcb_window_t window = XCB_WINDOW_NONE;
        // The window may move or be made anew while the program starts: every change counts.
        return changes_.waitFor([](const QRect&) { return true; },
                                [&] { return shown(pid, window, area); });
    }

    std::string display() const override { return display_; }

private:
    xcb_atom_t atom(const char* name) {
        const auto reply = owned(xcb_intern_atom_reply(
            changes_.connection(),
            xcb_intern_atom(changes_.connection(), 0, static_cast<std::uint16_t>(std::strlen(name)),
                            name),
            nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    std::vector<std::uint32_t> cardinals(xcb_window_t window, xcb_atom_t property,
                                         std::uint32_t count) {
        const auto reply =
            owned(xcb_get_property_reply(changes_.connection(),
                                         xcb_get_property(changes_.connection(), 0, window,
                                                          property, XCB_ATOM_CARDINAL, 0, count),
                                         nullptr));
        if (!reply || reply->format != 32)
            return {};
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        return {values, values + xcb_get_property_value_length(reply.get()) / 4};
    }

    // The viewable window that carries the process's id: a child of the root window or, framed
    // by the window manager, a grandchild.
    xcb_window_t findWindow(pid_t pid) {
        xcb_connection_t* connection = changes_.connection();
        std::vector<xcb_window_t> windows;
        const auto top = owned(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, changes_.root()), nullptr));
        if (!top)
            return XCB_WINDOW_NONE;
        const std::span<const xcb_window_t> children(xcb_query_tree_children(top.get()),
                                                     xcb_query_tree_children_length(top.get()));
        windows.assign(children.begin(), children.end());
        for (const xcb_window_t child : children) {
            const auto below =
                owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, child), nullptr));
            if (below)
                windows.insert(windows.end(), xcb_query_tree_children(below.get()),
                               xcb_query_tree_children(below.get()) +
                                   xcb_query_tree_children_length(below.get()));
        }
        for (const xcb_window_t window : windows) {
            const std::vector<std::uint32_t> owner = cardinals(window, pidAtom_, 1);
            if (owner.size() != 1 || owner[0] != static_cast<std::uint32_t>(pid))
                continue;
            const auto attributes = owned(xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, window), nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                return window;
        }
        return XCB_WINDOW_NONE;
    }

    // The window's client area on the screen; empty when it is gone.
    QRect clientArea(xcb_window_t window) {
        xcb_connection_t* connection = changes_.connection();
        const auto geometry = owned(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
        const auto position = owned(xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, changes_.root(), 0, 0),
            nullptr));
        if (!geometry || !position)
            return {};
        return {position->dst_x, position->dst_y, geometry->width, geometry->height};
    }

    bool shown(pid_t pid, xcb_window_t& window, const QRect& area) {
        QRect client = window != XCB_WINDOW_NONE ? clientArea(window) : QRect();
        if (client.isEmpty()) {
            window = findWindow(pid);
            if (window == XCB_WINDOW_NONE)
                return false;
            client = clientArea(window);
        }
        const std::vector<std::uint32_t> frame = cardinals(window, frameAtom_, 4);
        QRect outer = client;
        if (frame.size() == 4)
            outer.adjust(-static_cast<int>(frame[0]), -static_cast<int>(frame[2]),
                         static_cast<int>(frame[1]), static_cast<int>(frame[3]));
        if (client.isEmpty() || !area.contains(outer))
            return false;
        return gridLines(client) == 5;
    }

    // The runs of black pixels down the paint box, 15 logical pixels right of its middle.
    int gridLines(const QRect& client) {
        const double scale = client.width() / static_cast<double>(ClientWidth);
        const int box = client.height();
        const int x = client.right() + 1 - box + box / 2 + static_cast<int>(15 * scale + 0.5);
        xcb_connection_t* connection = changes_.connection();
        const auto image = owned(xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, changes_.root(),
                          static_cast<std::int16_t>(x), static_cast<std::int16_t>(client.y()), 1,
                          static_cast<std::uint16_t>(box), ~0u),
            nullptr));
        if (!image || xcb_get_image_data_length(image.get()) < box * 4)
            return 0;
        const std::uint8_t* pixels = xcb_get_image_data(image.get());
        int runs = 0;
        bool inside = false;
        for (int y = 0; y < box; ++y) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, pixels + 4 * y, 4);
            const bool black = (pixel & 0xFFFFFFu) == 0;
            if (black && !inside)
                ++runs;
            inside = black;
        }
        return runs;
    }

    ScreenChanges& changes_;
    std::string display_;
    xcb_atom_t pidAtom_;
    xcb_atom_t workAreaAtom_;
    xcb_atom_t frameAtom_;
};

// What a start runs, and where.
struct Launch {
    std::string program;
    std::string argument;
    FirstPaint* screen = nullptr;
    // QT_SCALE_FACTOR, or none.
    std::string scale;
};

// The benchmark's own environment, with the launch's display and scale.
std::vector<std::string> environmentFor(const Launch& launch) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        const bool display = entry.starts_with("DISPLAY=");
        if ((display && !launch.screen->display().empty()) || entry.starts_with("QT_SCALE_FACTOR="))
            continue;
        variables.push_back(entry);
    }
    if (!launch.screen->display().empty())
        variables.push_back("DISPLAY=" + launch.screen->display());
    if (!launch.scale.empty())
        variables.push_back("QT_SCALE_FACTOR=" + launch.scale);
    return variables;
}

// One start of the program, until its first paint is on the screen; then it is ended.
Sample startOnce(const Launch& launch) {
    Sample sample;
    if (!launch.screen->ready()) {
        sample.error = "a window already shows the grid";
        return sample;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string path = launch.program;
    std::string arg = launch.argument;
    char* argv[] = {path.data(), arg.empty() ? nullptr : arg.data(), nullptr};
    std::vector<std::string> variables = environmentFor(launch);
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.data(), &actions, nullptr, argv, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        sample.error = "cannot start " + launch.program;
        return sample;
    }

    if (const auto shown = launch.screen->waitFor(pid)) {
        sample.seconds = std::chrono::duration<double>(*shown - start).count();
        sample.peakKiB = peakMemoryKiB(pid);
    } else {
        sample.error = launch.program + " showed no grid in time";
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return sample;
}

void Startup(benchmark::State& state, const Launch& launch) {
    for (auto _ : state) {
        const Sample sample = startOnce(launch);
        if (!sample.error.empty()) {
            state.SkipWithError(sample.error.c_str());
            break;
        }
        state.SetIterationTime(sample.seconds);
        state.counters["peak_MB"] = static_cast<double>(sample.peakKiB) * 1024.0 / 1e6;
    }
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Paired {
    double ratio = 0;
    // The quartiles of the rounds' ratios.
    double lowerRatio = 0;
    double upperRatio = 0;
    double firstMilliseconds = 0;
    double secondMilliseconds = 0;
};

// One start against another in pairs, one right after the other, the order alternating: a slow
// spell of the shared machine then falls on both halves of a pair, where the medians of separate
// runs can meet different spells. The median of the pairs' ratios, the first start's time over
// the second's, and the medians of each; nothing when a start fails.
std::optional<Paired> pairedRounds(const Launch& first, const Launch& second, int rounds) {
    std::vector<double> ratios;
    std::vector<double> firstTimes;
    std::vector<double> secondTimes;
    for (int round = 0; round < rounds; ++round) {
        Sample a;
        Sample b;
        if (round % 2 == 0) {
            b = startOnce(second);
            a = startOnce(first);
        } else {
            a = startOnce(first);
            b = startOnce(second);
        }
        if (!a.error.empty() || !b.error.empty()) {
            std::fprintf(stderr, "%s\n", (a.error.empty() ? b.error : a.error).c_str());
            return std::nullopt;
        }
        ratios.push_back(a.seconds / b.seconds);
        firstTimes.push_back(a.seconds * 1e3);
        secondTimes.push_back(b.seconds * 1e3);
    }
    std::sort(ratios.begin(), ratios.end());
    return Paired{median(ratios), ratios[ratios.size() / 4], ratios[(3 * ratios.size()) / 4],
                  median(firstTimes), median(secondTimes)};
}

void printPaired(const char* what, int rounds, const char* goal, const Paired& paired,
                 const char* first, const char* second) {
    std::printf("%s in %d paired rounds: ratio %.2f (%s; middle half of the rounds %.2f to "
                "%.2f): %s %.1f ms, %s %.1f ms (medians)\n",
                what, rounds, paired.ratio, goal, paired.lowerRatio, paired.upperRatio, first,
                paired.firstMilliseconds, second, paired.secondMilliseconds);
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
    ScreenChanges changes(nullptr);
    if (!changes.isValid()) {
        std::fputs("startup_bench needs an X server with the DAMAGE extension\n", stderr);
        return 2;
    }
    CentredGrid centred(changes);

    struct Subject {
        const char* name;
        Launch launch;
    };
    const Launch bareWindow{MQ_BARE_WINDOW, "", &centred, ""};
    const Launch textWindow{MQ_BARE_WINDOW, "text", &centred, ""};
    const Launch twinWindow{MQ_TWIN_WINDOW, "", &centred, ""};
    const Launch program{MQ_PROGRAM, "", &centred, ""};
    for (const Subject& subject :
         {Subject{"BareWindow", bareWindow}, Subject{"BareWindowWithText", textWindow},
          Subject{"TwinWindow", twinWindow}, Subject{"Program", program}}) {
        benchmark::RegisterBenchmark((std::string("Startup/") + subject.name).c_str(), Startup,
                                     subject.launch)
            ->UseManualTime()
            ->Iterations(1)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    }

    // Defaults that the command line can override: 21 starts of each, the four taking turns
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
    const auto twin = reporter.medians.find("Startup/TwinWindow");
    const auto programMedian = reporter.medians.find("Startup/Program");
    if (bare == reporter.medians.end() || text == reporter.medians.end() ||
        twin == reporter.medians.end() || programMedian == reporter.medians.end())
        return 1;
    const auto& [bareTime, barePeak] = bare->second;
    const auto& [programTime, programPeak] = programMedian->second;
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
    std::printf("twin window: %.1f ms, %.1f MB; program against it: ratio %.2f, %+.1f MB\n",
                twin->second.milliseconds, twin->second.peakMB,
                programTime / twin->second.milliseconds, programPeak - twin->second.peakMB);

    constexpr int Rounds = 41;
    int failed = 0;
    // The window as plain Qt builds it is what the program's own layer must not be slower than.
    if (const std::optional<Paired> paired = pairedRounds(program, twinWindow, Rounds))
        printPaired("program against the twin window", Rounds, "goal <= 1.00, bar <= 1.05", *paired,
                    "program", "twin");
    else
        ++failed;
    // The program's drawing routine draws into an off-screen bitmap and copies that onto the
    // screen in one step; the twin that does the same tells what that bitmap costs.
    const Launch twinThroughBitmap{MQ_TWIN_WINDOW, "bitmap", &centred, ""};
    if (const std::optional<Paired> paired = pairedRounds(program, twinThroughBitmap, Rounds))
        printPaired("program against the twin drawing through a bitmap", Rounds, "for comparison",
                    *paired, "program", "twin");
    else
        ++failed;
    if (const std::optional<Paired> paired = pairedRounds(program, textWindow, Rounds))
        printPaired("program against the text window", Rounds, "goal <= 1.10", *paired, "program",
                    "text window");
    else
        ++failed;

    const QByteArray panelDisplay = qgetenv("MQ_BENCH_PANEL_DISPLAY");
    if (panelDisplay.isEmpty())
        return failed == 0 ? 0 : 1;
    ScreenChanges panelChanges(panelDisplay.constData());
    if (!panelChanges.isValid()) {
        std::fprintf(stderr, "startup_bench: no X server with DAMAGE at %s\n",
                     panelDisplay.constData());
        return 1;
    }
    FittedWindow fitted(panelChanges, panelDisplay.toStdString());
    const QSize screen = fitted.screenSize();
    const QRect area = fitted.workArea();
    const Launch scaled{MQ_PROGRAM, "", &fitted, "1.5"};
    const Launch unscaled{MQ_PROGRAM, "", &fitted, ""};
    if (const std::optional<Paired> paired = pairedRounds(scaled, unscaled, Rounds)) {
        const std::string what = "scaled against unscaled (" + std::to_string(screen.width()) +
                                 " x " + std::to_string(screen.height()) + " with a work area of " +
                                 std::to_string(area.width()) + " x " +
                                 std::to_string(area.height()) + ", QT_SCALE_FACTOR=1.5 against 1)";
        printPaired(what.c_str(), Rounds, "goal <= 1.15", *paired, "scaled", "unscaled");
    } else {
        ++failed;
    }
    // What the larger window costs any Qt program there: the twin, given the scale that the
    // program shrinks itself to on this screen (147 %), against the twin at 100 %.
    const Launch twinScaled{MQ_TWIN_WINDOW, "", &fitted, "1.47"};
    const Launch twinUnscaled{MQ_TWIN_WINDOW, "", &fitted, ""};
    if (const std::optional<Paired> paired = pairedRounds(twinScaled, twinUnscaled, Rounds))
        printPaired("the twin there, QT_SCALE_FACTOR=1.47 against 1", Rounds, "for comparison",
                    *paired, "scaled", "unscaled");
    else
        ++failed;
    return failed == 0 ? 0 : 1;
}
