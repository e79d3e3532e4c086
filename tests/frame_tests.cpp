// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The form's outer height on a real X server (tests/e2e/run-frame.sh starts one), with the test
// itself as the window manager: on a connection of its own it frames the form's window, resizes
// the frame, sets and deletes _NET_FRAME_EXTENTS, puts frames into virtual roots and destroys
// a frame while the form still has to read it.
#include "mainwindow.h"
#include "tform.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int ClientWidth = 300;
constexpr int ClientHeight = 200;

xcb_connection_t* qtConnection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The number of the next request Qt's connection will send: a request with a reply, whose reply
// is dropped.
unsigned nextRequest(xcb_connection_t* connection) {
    const unsigned sequence = xcb_get_input_focus(connection).sequence;
    xcb_discard_reply(connection, sequence);
    return sequence + 1;
}

// A window manager of the test's own, on a connection apart from Qt's.
class WindowManager {
public:
    WindowManager() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) == 0)
            root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    ~WindowManager() {
        for (auto it = created_.rbegin(); it != created_.rend(); ++it)
            xcb_destroy_window(connection_, *it);
        xcb_disconnect(connection_);
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool connected() const { return root_ != XCB_WINDOW_NONE; }
    xcb_window_t root() const { return root_; }

    xcb_window_t createWindow(xcb_window_t parent, int width, int height, int border = 0) {
        const xcb_window_t window = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, parent, 0, 0,
                          static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height),
                          static_cast<std::uint16_t>(border), XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_map_window(connection_, window);
        created_.push_back(window);
        return window;
    }
    void reparent(xcb_window_t window, xcb_window_t parent, int x = 0, int y = 0) {
        xcb_reparent_window(connection_, window, parent, static_cast<std::int16_t>(x),
                            static_cast<std::int16_t>(y));
    }
    void resize(xcb_window_t window, int width, int height, int border) {
        const std::uint32_t values[] = {std::uint32_t(width), std::uint32_t(height),
                                        std::uint32_t(border)};
        xcb_configure_window(connection_, window,
                             XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT |
                                 XCB_CONFIG_WINDOW_BORDER_WIDTH,
                             values);
    }
    void destroy(xcb_window_t window) {
        xcb_destroy_window(connection_, window);
        std::erase(created_, window);
    }
    void setExtents(xcb_window_t window, std::uint32_t left, std::uint32_t right, std::uint32_t top,
                    std::uint32_t bottom) {
        const std::uint32_t sides[] = {left, right, top, bottom};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom("_NET_FRAME_EXTENTS"),
                            XCB_ATOM_CARDINAL, 32, 4, sides);
    }
    void deleteProperty(xcb_window_t window, const char* name) {
        xcb_delete_property(connection_, window, atom(name));
    }
    void setWindows(xcb_window_t window, const char* name, std::vector<xcb_window_t> windows) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom(name), XCB_ATOM_WINDOW,
                            32, static_cast<std::uint32_t>(windows.size()), windows.data());
    }
    // Everything asked so far is done in the X server.
    void sync() {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

private:
    xcb_atom_t atom(const char* name) {
        auto* reply = xcb_intern_atom_reply(
            connection_,
            xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return atom;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    std::vector<xcb_window_t> created_;
};

// Qt's warnings while one lives.
class WarningLog {
public:
    WarningLog() { previous_ = qInstallMessageHandler(&WarningLog::keep); }
    ~WarningLog() {
        qInstallMessageHandler(previous_);
        warnings().clear();
    }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    static std::vector<QString>& warnings() {
        static std::vector<QString> kept;
        return kept;
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg)
            warnings().push_back(text);
    }
    QtMessageHandler previous_ = nullptr;
};

class FrameTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "run under an X server with QT_QPA_PLATFORM=xcb";
        ASSERT_TRUE(wm.connected());
        form.setClientSize(ClientWidth, ClientHeight);
        form.OnFrameChange = [this](TObject* Sender) {
            EXPECT_EQ(Sender, &form);
            heightsAtChange.push_back(form.Height());
        };
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        window = static_cast<xcb_window_t>(form.winId());
    }

    // The outer height for a frame that adds that many device pixels to the height.
    int outerHeight(int extent) const {
        return ClientHeight + static_cast<int>(std::lround(extent / form.devicePixelRatioF()));
    }
    int device(int logical) const {
        return static_cast<int>(std::lround(logical * form.devicePixelRatioF()));
    }

    // Waits until the form tells a frame change to that height; true when it did, once.
    bool changesTo(int extent) {
        wm.sync();
        const int expected = outerHeight(extent);
        const bool told = QTest::qWaitFor([&] { return !heightsAtChange.empty(); });
        QCoreApplication::processEvents();
        const bool once = heightsAtChange == std::vector<int>{expected};
        heightsAtChange.clear();
        return told && once && form.Height() == expected;
    }

    WindowManager wm;
    TForm form;
    xcb_window_t window = XCB_WINDOW_NONE;
    std::vector<int> heightsAtChange;
};

TEST_F(FrameTest, FollowsTheFrameWindowAndTheDeclaredExtents) {
    EXPECT_EQ(form.Height(), ClientHeight) << "no window manager: no frame";
    const int width = device(ClientWidth);
    const int height = device(ClientHeight);

    // A frame of 4 pixels at the sides and the bottom and a title bar of 26.
    const xcb_window_t frame = wm.createWindow(wm.root(), width + 8, height + 30);
    wm.reparent(window, frame, 4, 26);
    EXPECT_TRUE(changesTo(30)) << "framed";

    // The frame alone changes: the window neither moves nor resizes.
    wm.resize(frame, width + 8, height + 44, 0);
    EXPECT_TRUE(changesTo(44)) << "a higher title bar";
    wm.resize(frame, width + 8, height + 44, 3);
    EXPECT_TRUE(changesTo(50)) << "a border around the frame";

    // The window manager's own account wins over the frame window's size, until it is deleted.
    wm.setExtents(window, 2, 2, 24, 2);
    EXPECT_TRUE(changesTo(26)) << "_NET_FRAME_EXTENTS set";
    wm.setExtents(window, 2, 2, 30, 2);
    EXPECT_TRUE(changesTo(32)) << "_NET_FRAME_EXTENTS changed";
    wm.deleteProperty(window, "_NET_FRAME_EXTENTS");
    EXPECT_TRUE(changesTo(50)) << "_NET_FRAME_EXTENTS deleted";

    // Unframed again, as when the window manager ends.
    wm.reparent(window, wm.root());
    wm.destroy(frame);
    EXPECT_TRUE(changesTo(0)) << "back on the root";
}

TEST_F(FrameTest, TheFrameIsTheAncestorOnTheRootOrOnAVirtualRoot) {
    const int width = device(ClientWidth);
    const int height = device(ClientHeight);
    enum class Root { Real, NetVirtualRoots, SwmVroot };
    struct Case {
        const char* name;
        Root root;
        bool innerPlate; // the window in a plate inside the frame, as some managers do
    };
    const Case cases[] = {
        {"on the root", Root::Real, false},
        {"plate inside a frame on the root", Root::Real, true},
        {"frame on a _NET_VIRTUAL_ROOTS root", Root::NetVirtualRoots, false},
        {"plate inside a frame on a _NET_VIRTUAL_ROOTS root", Root::NetVirtualRoots, true},
        {"frame on a __SWM_VROOT root", Root::SwmVroot, false},
    };
    int extent = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new extent each time, so that each case is a change the form must tell.
        extent += 10;
        xcb_window_t parent = wm.root();
        if (c.root != Root::Real) {
            // A desktop of the screen's size, as large as no frame is.
            const xcb_window_t desktop = wm.createWindow(wm.root(), 1280, 1024);
            if (c.root == Root::NetVirtualRoots)
                wm.setWindows(wm.root(), "_NET_VIRTUAL_ROOTS", {desktop});
            else
                wm.setWindows(desktop, "__SWM_VROOT", {desktop});
            parent = desktop;
        }
        const xcb_window_t frame = wm.createWindow(parent, width + 6, height + extent);
        xcb_window_t holder = frame;
        if (c.innerPlate)
            holder = wm.createWindow(frame, width, height + extent - 3);
        wm.reparent(window, holder, 3, extent - 3);
        EXPECT_TRUE(changesTo(extent));

        wm.reparent(window, wm.root());
        wm.deleteProperty(wm.root(), "_NET_VIRTUAL_ROOTS");
        if (parent != wm.root())
            wm.destroy(parent);
        else
            wm.destroy(frame);
        EXPECT_TRUE(changesTo(0));
    }
}

TEST_F(FrameTest, AFrameGoneBeforeItIsReadKeepsTheLastFrameAndIsReportedOnce) {
    const int width = device(ClientWidth);
    const int height = device(ClientHeight);
    const xcb_window_t frame = wm.createWindow(wm.root(), width + 8, height + 30);
    wm.reparent(window, frame, 4, 26);
    ASSERT_TRUE(changesTo(30));

    const WarningLog log;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // A window manager restarting: the window goes into a new frame and back before the form
        // has read the new one, which is gone when it does.
        const xcb_window_t passing = wm.createWindow(wm.root(), width + 100, height + 100);
        wm.reparent(window, passing, 50, 50);
        wm.reparent(window, frame, 4, 26);
        wm.destroy(passing);
        // A change the form tells, and then its end: by then it has handled all of the above.
        wm.setExtents(window, 0, 0, 7, 0);
        EXPECT_TRUE(changesTo(7));
        wm.deleteProperty(window, "_NET_FRAME_EXTENTS");
        EXPECT_TRUE(changesTo(30)) << "the frame it had";
    }
    ASSERT_EQ(WarningLog::warnings().size(), 1u);
    EXPECT_TRUE(WarningLog::warnings().front().contains(u"X server"))
        << WarningLog::warnings().front().toStdString();
}

// The outer height and the accessible hit test are read at every paint and every move of a
// screen reader's pointer: neither may wait for the X server.
TEST(FrameReading, TheOuterHeightAndTheHitTestSendNoRequest) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const std::unique_ptr<TForm10> form = showMainWindow();
    ASSERT_NE(form, nullptr);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(form->PB4);
    ASSERT_NE(table, nullptr);
    const QPoint cell = form->PB4->mapToGlobal(QPoint(form->PB4->width() / 2, 100));
    xcb_connection_t* connection = qtConnection();

    const unsigned before = nextRequest(connection);
    bool hit = true;
    for (int i = 0; i < 100; ++i) {
        form->Height();
        hit &= table->childAt(cell.x(), cell.y()) != nullptr;
    }
    EXPECT_EQ(nextRequest(connection), before + 1) << "requests sent between the two probes";
    EXPECT_TRUE(hit) << "the hit test found no cell";
}

// A frame change alone redraws the square for the new outer height.
TEST(FrameReading, TheSquareIsDrawnAgainForANewFrame) {
    WindowManager wm;
    ASSERT_TRUE(wm.connected());
    const std::unique_ptr<TForm10> form = showMainWindow();
    ASSERT_NE(form, nullptr);
    const int before = form->Height();
    // Outer heights of 800 and 1000 device pixels' worth: cell sizes 148 and 185.
    for (const int title : {105, 305}) {
        SCOPED_TRACE(title);
        const int extent = static_cast<int>(std::lround(title * form->devicePixelRatioF()));
        wm.setExtents(static_cast<xcb_window_t>(form->winId()), 0, 0, std::uint32_t(extent), 0);
        wm.sync();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->Height() == 695 + title; }))
            << "height " << form->Height() << " before " << before;
        ASSERT_TRUE(QTest::qWaitFor([&] { return CellSize == expectedCellSize(695 + title); }));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return shownPaintBox(*form) == freshDrawing(*form, 0); }));
    }
}

} // namespace
