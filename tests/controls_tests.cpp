// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bitmaperror.h"
#include "errorboxes.h"
#include "handlers.h"
#include "keyboardsearch.h"
#include "messageboxes.h"
#include "screenfit.h"
#include "tbitmap.h"
#include "tcontrol.h"
#include "tform.h"
#include "timage.h"
#include "tjpegimage.h"
#include "tlabel.h"
#include "tlistbox.h"
#include "tpaintbox.h"
#include "tpanel.h"
#include "tspeedbutton.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr QRgb Panel = 0xFFF0F0F0;

// A shown top-level window on the offscreen platform, made active so the keyboard reaches it.
class Window {
public:
    Window() {
        widget.resize(400, 400);
        setBackgroundColor(widget, 0xF0F0F0);
    }
    void show() {
        widget.show();
        widget.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }
    QWidget widget;
};

// ---------------------------------------------------------------------------------------------
// List box

// Eighteen entries, like the pattern list, each with its own first letter.
const QStringList Entries = {"Anton",  "Berta",    "Cäsar", "Dora",   "Emil",     "Friedrich",
                             "Gustav", "Heinrich", "Ida",   "Julius", "Kaufmann", "Ludwig",
                             "Martha", "Nordpol",  "Otto",  "Paula",  "Quelle",   "Richard"};

class ListBoxTest : public testing::Test {
protected:
    void SetUp() override {
        list = new TListBox(&window.widget);
        list->setGeometry(24, 40, 265, 256);
        list->addItems(Entries);
        list->setItemHeight(14);
        list->setIntegralHeight(true);
        list->OnClick = [this](TObject* Sender) {
            EXPECT_EQ(Sender, list);
            // The selection has already changed when the handler runs.
            clicks.push_back(list->ItemIndex());
        };
        window.show();
        list->setFocus();
    }

    QPoint rowCentre(int row) const { return list->visualItemRect(list->item(row)).center(); }

    Window window;
    TListBox* list = nullptr;
    std::vector<int> clicks;
};

TEST_F(ListBoxTest, SettingItemIndexFromCodeRaisesNothing) {
    EXPECT_EQ(list->ItemIndex(), -1);
    for (int index : {0, 5, 17, -1, 3}) {
        list->setItemIndex(index);
        EXPECT_EQ(list->ItemIndex(), index);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ListBoxTest, MouseClickOnAnEntrySelectsItAndRaisesOnClickOnce) {
    list->setItemIndex(0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(6));
    EXPECT_EQ(clicks, std::vector<int>{6});
    // Clicking the selected entry again is a selection too, and keeps it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(6));
    EXPECT_EQ(clicks, (std::vector<int>{6, 6}));
    // A control-click cannot clear the selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(6));
    EXPECT_EQ(list->ItemIndex(), 6);
    // The right button selects nothing.
    const std::size_t before = clicks.size();
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, rowCentre(9));
    EXPECT_EQ(list->ItemIndex(), 6);
    EXPECT_EQ(clicks.size(), before);
}

// Whoever follows the user's choices beside the handler hears of each one after it: the mouse,
// the selected entry clicked again and the keyboard, but not a selection from code.
TEST_F(ListBoxTest, EachChoiceIsToldAfterItsHandlerHasRun) {
    std::vector<std::string> told;
    list->OnClick = [&](TObject*) {
        told.push_back("OnClick " + std::to_string(list->ItemIndex()));
    };
    QObject::connect(list, &TListBox::chosen,
                     [&] { told.push_back("chosen " + std::to_string(list->ItemIndex())); });
    list->setItemIndex(2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(6));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(6));
    QTest::keyClick(list, Qt::Key_Down);
    list->setItemIndex(9);
    EXPECT_EQ(told, (std::vector<std::string>{"OnClick 6", "chosen 6", "OnClick 6", "chosen 6",
                                              "OnClick 7", "chosen 7"}));
}

TEST_F(ListBoxTest, KeyboardSelectionsRaiseOnClick) {
    struct Case {
        int start;
        Qt::Key key;
        int expected;
    };
    const Case cases[] = {
        {0, Qt::Key_Down, 1}, {5, Qt::Key_Up, 4},        {9, Qt::Key_Home, 0},
        {3, Qt::Key_End, 17}, {0, Qt::Key_PageDown, 17}, {17, Qt::Key_PageUp, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.start << " key " << c.key);
        list->setItemIndex(c.start);
        clicks.clear();
        QTest::keyClick(list, c.key);
        EXPECT_EQ(list->ItemIndex(), c.expected);
        EXPECT_EQ(clicks, std::vector<int>{c.expected});
    }
}

TEST_F(ListBoxTest, TypingSelectsTheNextEntryThatBeginsWithTheLettersTyped) {
    struct Case {
        int start;
        const char* letters;
        bool joined; // every letter after the first joins the search
        std::vector<int> clicks;
    };
    const Case cases[] = {
        {0, "m", false, {12}},
        {12, "m", false, {}}, // the only entry with M is selected already
        {0, "r", false, {17}},
        {17, "a", false, {0}}, // the search wraps round to the top
        {0, "x", false, {}},
        {0, "no", true, {13}},      // "No" is still Nordpol
        {0, "no", false, {13, 14}}, // a new search for "o" finds Otto
        {0, "nx", true, {13}},      // "Nx" begins no entry: the selection stays
    };
    KeyboardSearch search;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.start << " typing " << c.letters
                                        << (c.joined ? " together" : " apart"));
        list->setItemIndex(c.start);
        clicks.clear();
        for (const char* letter = c.letters; *letter != '\0'; ++letter) {
            if (letter == c.letters || !c.joined)
                search.startWith(list, *letter);
            else
                search.add(list, *letter);
        }
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(list->ItemIndex(), c.clicks.empty() ? c.start : c.clicks.back());
    }
}

// Space is how many keyboard and screen-reader users select: it keeps the current entry instead
// of searching for the entry that begins with a blank, yet belongs to a search that has begun.
TEST_F(ListBoxTest, SpaceKeepsTheCurrentEntryAndJoinsASearchBegun) {
    list->clear();
    list->addItems(
        {" ", "vier Spalten", "vier Reihen", "zwei Diagonalen", "zwei Quadraten", "vier Quadrate"});
    struct Case {
        int start;
        const char* letters;
        std::vector<int> clicks;
    };
    const Case cases[] = {
        {3, " ", {}},          {0, " ", {}},   {2, "  ", {}},
        {1, "zwei q", {3, 4}}, // "zwei q" is "zwei Quadraten", where "zweiq" would be nothing
        {4, "vier r", {5, 2}}, {4, "z ", {3}}, // after "z", the blank is part of the search: "z "
                                               // begins no entry
    };
    KeyboardSearch search;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.start << " typing '" << c.letters << "'");
        list->setItemIndex(c.start);
        clicks.clear();
        search.startWith(list, c.letters[0]);
        for (const char* letter = c.letters + 1; *letter != '\0'; ++letter)
            search.add(list, *letter);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(list->ItemIndex(), c.clicks.empty() ? c.start : c.clicks.back());
    }
}

TEST_F(ListBoxTest, KeyThatDoesNotMoveTheSelectionRaisesNothing) {
    for (const auto& [start, key] :
         {std::pair{0, Qt::Key_Up}, std::pair{17, Qt::Key_Down}, std::pair{0, Qt::Key_Home}}) {
        list->setItemIndex(start);
        QTest::keyClick(list, key);
        EXPECT_EQ(list->ItemIndex(), start);
    }
    EXPECT_TRUE(clicks.empty());
}

// The entry as a screen reader reaches it.
QAccessibleActionInterface* entryActions(TListBox* list, int row) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    QAccessibleInterface* entry = iface != nullptr ? iface->child(row) : nullptr;
    return entry != nullptr ? entry->actionInterface() : nullptr;
}

TEST_F(ListBoxTest, SelectionsFromElsewhereRaiseOnClickOnceAndTheFocusFollows) {
    list->setItemIndex(2);
    // A screen reader's toggle: Qt clears the selection, then selects the entry.
    QAccessibleActionInterface* toggle7 = entryActions(list, 7);
    ASSERT_NE(toggle7, nullptr);
    toggle7->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(list->ItemIndex(), 7);
    EXPECT_EQ(list->currentRow(), 7);
    EXPECT_EQ(clicks, std::vector<int>{7});

    // Toggling the selected entry cannot clear the only selection.
    toggle7->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(list->ItemIndex(), 7);

    list->selectionModel()->select(list->model()->index(4, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(list->currentRow(), 4);
    EXPECT_EQ(clicks, (std::vector<int>{7, 4}));

    // Cleared and left so, the selection comes back once the event is done, and raises nothing.
    list->clearSelection();
    QCoreApplication::processEvents();
    EXPECT_EQ(list->ItemIndex(), 4);
    EXPECT_EQ(clicks, (std::vector<int>{7, 4}));
    EXPECT_EQ(QApplication::focusWidget(), list);
}

TEST_F(ListBoxTest, EighteenRowsOfFourteenPixelsFitWithoutScrollBar) {
    EXPECT_EQ(list->height(), 256);
    EXPECT_EQ(list->viewport()->height(), 256 - 2 * 2);
    for (int row = 0; row < Entries.size(); ++row) {
        const QRect rect = list->visualItemRect(list->item(row));
        EXPECT_EQ(rect.height(), 14) << row;
        EXPECT_EQ(rect.top(), 14 * row) << row;
        EXPECT_TRUE(list->viewport()->rect().contains(rect)) << row;
    }
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

TEST_F(ListBoxTest, IntegralHeightShowsWholeRowsOnly) {
    // Inside a 2-pixel edge at top and bottom, rows of 14 pixels.
    for (const auto& [asked, shown] :
         {std::pair{256, 256}, std::pair{269, 256}, std::pair{270, 270}, std::pair{100, 88}}) {
        list->resize(265, asked);
        EXPECT_EQ(list->height(), shown) << asked;
    }
}

// ---------------------------------------------------------------------------------------------
// Speed button

// An 18 × 18 glyph, transparent but for a 2 × 2 red block at its top-left corner.
QImage markedGlyph() {
    QImage glyph(18, 18, QImage::Format_ARGB32);
    glyph.fill(Qt::transparent);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            glyph.setPixel(x, y, qRgb(255, 0, 0));
    return glyph;
}

class SpeedButtonTest : public testing::Test {
protected:
    void SetUp() override {
        panel = new TPanel(&window.widget);
        panel->setGeometry(0, 0, 200, 200);
        panel->setColor(0xF0F0F0);
        button = new TSpeedButton(panel);
        button->setGeometry(50, 60, 23, 23);
        button->setGlyph(markedGlyph());
        button->OnClick = [this](TObject* Sender) {
            EXPECT_EQ(Sender, button);
            ++clicks;
        };
        list = new TListBox(&window.widget);
        list->setGeometry(220, 10, 100, 100);
        list->addItems({"a", "b"});
        window.show();
        list->setFocus();
    }

    // The button as it stands on its panel: what shows around and through the glyph included.
    QImage onPanel() const {
        return panel->grab(button->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    Window window;
    TPanel* panel = nullptr;
    TSpeedButton* button = nullptr;
    TListBox* list = nullptr;
    int clicks = 0;
};

TEST_F(SpeedButtonTest, ClickRaisesOnClickAndLeavesTheFocusWhereItWas) {
    ASSERT_EQ(QApplication::focusWidget(), list);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(QApplication::focusWidget(), list);
}

TEST_F(SpeedButtonTest, DoubleClickIsTwoClicks) {
    // Through the window, as the window system sends it: press, release, press (which Qt also
    // reports as a double click), release.
    const QPoint centre = button->mapTo(&window.widget, button->rect().center());
    QTest::mouseDClick(window.widget.windowHandle(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(clicks, 2);
}

TEST_F(SpeedButtonTest, EveryScreenReaderPressClicksAtOnce) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_FALSE(iface->state().focusable);
    QAccessibleActionInterface* actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    for (int press = 1; press <= 4; ++press) {
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(clicks, press) << "not at once";
        // A click still to come would hold the button down until it comes.
        EXPECT_FALSE(button->isDown()) << "a late click pending";
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(QApplication::focusWidget(), list);
}

TEST_F(SpeedButtonTest, ShortcutClicksAtOnceAndIsThePressKey) {
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(button)->actionInterface();
    EXPECT_TRUE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()).isEmpty());
    button->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{QKeySequence(Qt::CTRL | Qt::Key_W).toString(QKeySequence::NativeText)});

    // While another control has the focus, each press is one click, at once.
    for (int press = 1; press <= 4; ++press) {
        QTest::keyClick(list, Qt::Key_W, Qt::ControlModifier);
        EXPECT_EQ(clicks, press);
        // A click still to come would hold the button down until it comes.
        EXPECT_FALSE(button->isDown()) << "a late click pending";
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(QApplication::focusWidget(), list);
}

TEST_F(SpeedButtonTest, ReleasingOutsideTheButtonIsNoClick) {
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(150, 150));
    EXPECT_EQ(clicks, 0);
}

TEST_F(SpeedButtonTest, GlyphCentredWithoutItsTransparentPixelsAndMovedWhileHeld) {
    // Centred: (23 - 18) / 2 = 2 on each side.
    const QImage idle = onPanel();
    EXPECT_EQ(idle.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(idle.pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_EQ(idle.pixel(4, 4), Panel);
    EXPECT_EQ(idle.pixel(11, 11), Panel);

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(11, 11));
    const QImage held = onPanel();
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(11, 11));

    // One pixel right and down.
    EXPECT_EQ(held.pixel(2, 2), Panel);
    EXPECT_EQ(held.pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_EQ(held.pixel(4, 4), qRgb(255, 0, 0));
    // A sunken edge: darker at the top and left than at the bottom and right.
    EXPECT_LT(qGray(held.pixel(0, 11)), qGray(held.pixel(22, 11)));
    EXPECT_LT(qGray(held.pixel(11, 0)), qGray(held.pixel(11, 22)));
    EXPECT_EQ(clicks, 1);
}

TEST_F(SpeedButtonTest, RaisedEdgeOnlyWhileTheMouseIsOver) {
    const QPoint away = panel->mapTo(&window.widget, QPoint(150, 150));
    const QPoint over = button->mapTo(&window.widget, QPoint(11, 11));
    QTest::mouseMove(window.widget.windowHandle(), away);
    const QImage idle = onPanel();
    EXPECT_EQ(idle.pixel(0, 11), Panel);
    EXPECT_EQ(idle.pixel(22, 11), Panel);

    QTest::mouseMove(window.widget.windowHandle(), over);
    const QImage hovered = onPanel();
    // Lighter at the top and left than at the bottom and right.
    EXPECT_GT(qGray(hovered.pixel(0, 11)), qGray(hovered.pixel(22, 11)));
    EXPECT_GT(qGray(hovered.pixel(11, 0)), qGray(hovered.pixel(11, 22)));
    EXPECT_NE(hovered.pixel(22, 11), Panel);

    QTest::mouseMove(window.widget.windowHandle(), away);
    EXPECT_EQ(onPanel().pixel(22, 11), Panel);
}

// ---------------------------------------------------------------------------------------------
// Paint box

class PaintBoxTest : public testing::Test {
protected:
    void SetUp() override {
        box = new TPaintBox(&window.widget);
        box->setGeometry(100, 50, 60, 40);
        box->OnPaint = [this](TObject*) { ++paints; };
        box->installEventFilter(&paintCounter);
        window.show();
        QCoreApplication::processEvents();
    }

    // A bitmap of the box's size, filled with one colour.
    std::unique_ptr<view::Bitmap> filledBitmap(Color color) {
        std::unique_ptr<view::Bitmap> bitmap = box->createBitmap();
        bitmap->setPixelFormat(view::PixelFormat::pf32bit);
        bitmap->setWidth(box->width());
        bitmap->setHeight(box->height());
        view::Canvas& canvas = bitmap->canvas();
        canvas.setBrushColor(color);
        canvas.setPenWidth(1);
        canvas.Rectangle(0, 0, box->width(), box->height());
        return bitmap;
    }

    // What the window system shows of the box now.
    QImage onScreen() const {
        const QPoint at = box->mapTo(&window.widget, QPoint(0, 0));
        return window.widget.screen()
            ->grabWindow(window.widget.winId(), at.x(), at.y(), box->width(), box->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    struct PaintCounter : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            count += event->type() == QEvent::Paint;
            return false;
        }
        int count = 0;
    };

    Window window;
    TPaintBox* box = nullptr;
    PaintCounter paintCounter;
    int paints = 0;
};

TEST_F(PaintBoxTest, PaintEventRunsOnPaint) {
    const int before = paints;
    box->repaint();
    EXPECT_EQ(paints, before + 1);
}

TEST_F(PaintBoxTest, DrawOutsideAPaintEventShowsThePictureAtOnceWithoutOnPaint) {
    const int onPaintBefore = paints;
    const int paintEventsBefore = paintCounter.count;
    const std::unique_ptr<view::Bitmap> bitmap = filledBitmap(0x00FF0000); // blue

    box->canvas().Draw(0, 0, *bitmap);

    // Shown before any event is processed: a synchronous repaint, not a deferred update.
    EXPECT_EQ(paintCounter.count, paintEventsBefore + 1);
    const QImage shown = onScreen();
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 0)); // the rectangle's outline
    EXPECT_EQ(shown.pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(30, 20), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(58, 38), qRgb(0, 0, 255));
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, onPaintBefore);
}

TEST_F(PaintBoxTest, DrawInsideOnPaintIsWhatThePaintShows) {
    const std::unique_ptr<view::Bitmap> bitmap = filledBitmap(0x000000FF); // red
    const int paintEventsBefore = paintCounter.count;
    box->OnPaint = [&](TObject*) {
        ++paints;
        box->canvas().Draw(0, 0, *bitmap);
    };
    box->repaint();
    EXPECT_EQ(paintCounter.count, paintEventsBefore + 1);
    EXPECT_EQ(onScreen().pixel(30, 20), qRgb(255, 0, 0));
}

// Each paint draws afresh and the box holds no earlier picture: when that drawing fails,
// nothing reaches the box and its parent's ground shows.
TEST_F(PaintBoxTest, FailedDrawingInAPaintShowsTheGround) {
    const std::unique_ptr<view::Bitmap> bitmap = filledBitmap(0x00FF0000); // blue
    box->canvas().Draw(0, 0, *bitmap);
    ASSERT_EQ(onScreen().pixel(30, 20), qRgb(0, 0, 255));

    box->OnPaint = [](TObject*) { throw std::runtime_error("kein Zeichenkontext"); };
    EXPECT_EQ(answerErrorBoxes([&] { box->repaint(); }).size(), 1u);
    EXPECT_EQ(onScreen().pixel(30, 20), Panel);
}

// Where a drawing covers only a part of the box, the parent's ground shows around that part, not
// what the box showed there before.
TEST_F(PaintBoxTest, APartialDrawingShowsTheGroundAroundIt) {
    const std::unique_ptr<view::Bitmap> whole = filledBitmap(0x00FF0000); // blue
    box->canvas().Draw(0, 0, *whole);
    ASSERT_EQ(onScreen().pixel(50, 30), qRgb(0, 0, 255));

    std::unique_ptr<view::Bitmap> part = box->createBitmap();
    part->setPixelFormat(view::PixelFormat::pf32bit);
    part->setWidth(20);
    part->setHeight(10);
    part->canvas().setBrushColor(0x000000FF); // red
    part->canvas().Rectangle(0, 0, 20, 10);
    box->canvas().Draw(5, 5, *part);
    const QImage shown = onScreen();
    EXPECT_EQ(shown.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(50, 30), Panel);
    EXPECT_EQ(shown.pixel(2, 2), Panel);
}

// Presses of each button with where they were, a double click as one press; the context menu
// asked for by the right button with its place, and by the Menu key and Shift+F10 with none.
TEST_F(PaintBoxTest, ReportsPressesAndContextMenuRequests) {
    std::vector<std::vector<int>> presses;
    std::vector<std::pair<int, int>> menus;
    box->OnMouseDown = [&](TObject* Sender, TMouseButton Button, int X, int Y) {
        EXPECT_EQ(Sender, box);
        presses.push_back({static_cast<int>(Button), X, Y});
    };
    box->OnContextPopup = [&](TObject*, int X, int Y) { menus.push_back({X, Y}); };

    const QPoint inWindow = box->mapTo(&window.widget, QPoint(7, 9));
    QTest::mouseClick(window.widget.windowHandle(), Qt::LeftButton, {}, inWindow);
    QTest::mouseDClick(window.widget.windowHandle(), Qt::LeftButton, {}, inWindow);
    QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(1, 2));
    QTest::mouseClick(window.widget.windowHandle(), Qt::RightButton, {}, inWindow);
    EXPECT_EQ(presses, (std::vector<std::vector<int>>{
                           {mbLeft, 7, 9}, {mbLeft, 7, 9}, {mbMiddle, 1, 2}, {mbRight, 7, 9}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menus.empty(); }, 5000));
    EXPECT_EQ(menus, (std::vector<std::pair<int, int>>{{7, 9}}));

    QTest::keyClick(box, Qt::Key_Menu);
    QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(menus, (std::vector<std::pair<int, int>>{{7, 9}, {-1, -1}, {-1, -1}}));
}

// A key the program handles goes no further; any other goes on to the parent, as if the box
// took no keys.
TEST_F(PaintBoxTest, KeysTheProgramLeavesGoOnToTheParent) {
    struct KeyLog : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress)
                keys.push_back(static_cast<QKeyEvent*>(event)->key());
            return false;
        }
        std::vector<int> keys;
    } parentKeys;
    window.widget.installEventFilter(&parentKeys);
    std::vector<int> seen;
    box->OnKeyDown = [&](TObject*, int& Key) {
        seen.push_back(Key);
        if (Key == Qt::Key_Space)
            Key = 0;
    };
    box->setFocusPolicy(Qt::TabFocus);
    QTest::keyClick(box, Qt::Key_Space);
    QTest::keyClick(box, Qt::Key_A);
    EXPECT_EQ(seen, (std::vector<int>{Qt::Key_Space, Qt::Key_A}));
    EXPECT_EQ(parentKeys.keys, std::vector<int>{Qt::Key_A});
}

// The fault is not mended while the box is open: each later paint that meets it shows the box
// again, one box each time, and the ground shows until the fault is mended.
TEST_F(PaintBoxTest, AFailureThatPersistsAfterOkShowsItsBoxAgainAtEachLaterPaint) {
    const std::unique_ptr<view::Bitmap> bitmap = filledBitmap(0x00FF0000); // blue
    bool failing = true;
    int failures = 0;
    box->OnPaint = [&](TObject*) {
        if (failing) {
            ++failures;
            throw std::runtime_error("kein Zeichenkontext");
        }
        box->canvas().Draw(0, 0, *bitmap);
    };
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        const int failuresBefore = failures;
        const std::vector<SeenErrorBox> seen = answerErrorBoxes([&] { box->repaint(); });
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].text.endsWith(QStringLiteral("kein Zeichenkontext")));
        EXPECT_GT(failures, failuresBefore);
        EXPECT_EQ(onScreen().pixel(30, 20), Panel);
    }
    failing = false;
    box->repaint();
    EXPECT_EQ(onScreen().pixel(30, 20), qRgb(0, 0, 255));
}

// ---------------------------------------------------------------------------------------------
// Errors in handlers

TEST(HandlerErrors, ThrowingHandlerShowsOneErrorBoxAndTheProgramGoesOn) {
    QGuiApplication::setApplicationDisplayName("Quembels Test");
    Window window;
    auto* button = new TSpeedButton(&window.widget);
    button->setGeometry(10, 10, 23, 23);
    int calls = 0;
    button->OnClick = [&](TObject*) {
        ++calls;
        throw std::runtime_error("Zeichnen misslungen: ä");
    };
    window.show();

    const std::vector<SeenErrorBox> seen = answerErrorBoxes([&] {
        QTest::mouseClick(button, Qt::LeftButton);
        // The handler has ended; the box comes after the event.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "Quembels Test");
    EXPECT_EQ(seen[0].text, QString::fromUtf8("Ein unerwarteter Fehler ist aufgetreten.\n\n"
                                              "Technische Angabe: Zeichnen misslungen: ä"));
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(seen[0].okOnly);

    // The program goes on: the next click reaches the handler and gives the next box.
    EXPECT_EQ(answerErrorBoxes([&] { QTest::mouseClick(button, Qt::LeftButton); }).size(), 1u);
    EXPECT_EQ(calls, 2);
}

// The box speaks German whatever failed; the error's own words follow as the technical detail.
TEST(HandlerErrors, EachKindOfFailureHasItsGermanSentence) {
    struct Case {
        std::function<void()> fail;
        QString text;
    };
    const std::vector<Case> cases = {
        {[] { throw EBitmapError("Eine Bitmap von 9 × 9 Pixeln ist zu groß zum Zeichnen."); },
         QString::fromUtf8("Eine Bitmap kann nicht angelegt werden.\n\nTechnische Angabe: Eine "
                           "Bitmap von 9 × 9 Pixeln ist zu groß zum Zeichnen.")},
        {[] { TJPEGImage(QByteArray("not a JPEG picture")).image(); },
         QStringLiteral("Ein JPEG-Bild kann nicht entpackt werden.\n\nTechnische Angabe: ")},
        {[] { throw std::bad_alloc(); }, QStringLiteral("Der Arbeitsspeicher reicht nicht aus.")},
        {[] { throw std::invalid_argument("TCanvas::Draw needs a TBitmap"); },
         QStringLiteral("Ein unerwarteter Fehler ist aufgetreten.\n\nTechnische Angabe: "
                        "TCanvas::Draw needs a TBitmap")},
        {[] { throw 42; }, QStringLiteral("Ein unbekannter Fehler ist aufgetreten.")},
    };
    for (const Case& c : cases) {
        const std::vector<SeenErrorBox> seen = answerErrorBoxes([&] { runGuarded(c.fail); });
        ASSERT_EQ(seen.size(), 1u) << c.text.toStdString();
        // libjpeg's own words are its business: only that they follow is checked.
        if (c.text.endsWith(QStringLiteral("Angabe: ")))
            EXPECT_TRUE(seen[0].text.startsWith(c.text) && seen[0].text.size() > c.text.size())
                << seen[0].text.toStdString();
        else
            EXPECT_EQ(seen[0].text, c.text);
    }
}

TEST(HandlerErrors, ABurstOfFailuresShowsOneBox) {
    Window window;
    auto* box = new TPaintBox(&window.widget);
    box->setGeometry(0, 0, 50, 50);
    bool failing = true;
    int failures = 0;
    box->OnPaint = [&](TObject*) {
        if (failing) {
            ++failures;
            throw std::runtime_error("kein Zeichenkontext");
        }
    };
    window.show();
    // Mended while the box is open, so that the paints after it succeed.
    const std::vector<SeenErrorBox> seen = answerErrorBoxes(
        [&] {
            for (int i = 0; i < 5; ++i)
                box->repaint();
        },
        [&] { failing = false; });
    EXPECT_GE(failures, 5);
    EXPECT_EQ(seen.size(), 1u);
}

// Errors raised while a box is open are not lost: each different one gets its box after it,
// one box at a time, and one that is already open or waiting is not shown twice.
TEST(HandlerErrors, ErrorsWhileABoxIsOpenFollowItOneAtATime) {
    const auto fail = [](const char* what) {
        runGuarded([what] { throw std::runtime_error(what); });
    };
    const auto openBoxes = [] {
        int open = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            open += widget->isVisible() && widget->objectName() == HandlerErrorBoxName ? 1 : 0;
        return open;
    };
    bool raised = false;
    std::vector<int> openAtOnce;
    const std::vector<SeenErrorBox> seen = answerErrorBoxes([&] { fail("erster"); },
                                                            [&] {
                                                                openAtOnce.push_back(openBoxes());
                                                                if (std::exchange(raised, true))
                                                                    return;
                                                                fail("zweiter");
                                                                fail("erster");
                                                                fail("zweiter");
                                                                fail("dritter");
                                                            });
    std::vector<std::string> details;
    for (const SeenErrorBox& box : seen)
        details.push_back(box.text.section(QStringLiteral("Technische Angabe: "), 1).toStdString());
    EXPECT_EQ(details, (std::vector<std::string>{"erster", "zweiter", "dritter"}));
    EXPECT_EQ(openAtOnce, (std::vector<int>{1, 1, 1}));
}

// A flood of different errors does not keep the user answering boxes: the first few are shown,
// in the order they came, and the rest only written to standard error.
TEST(HandlerErrors, AFloodOfDifferentErrorsShowsOnlyTheFirstFew) {
    constexpr int Errors = 40;
    const std::vector<SeenErrorBox> seen = answerErrorBoxes([] {
        for (int i = 0; i < Errors; ++i)
            runGuarded([i] { throw std::runtime_error("Fehler " + std::to_string(i)); });
    });
    ASSERT_GE(seen.size(), 2u);
    EXPECT_LE(seen.size(), 10u);
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_TRUE(seen[i].text.endsWith(QStringLiteral("Fehler %1").arg(i))) << i;
}

// ---------------------------------------------------------------------------------------------
// Notices and error boxes in one queue

// Puts a notice over the window or an error box in the queue.
void queueBox(QWidget& window, BoxKind kind, const QString& text) {
    if (kind == BoxKind::Notice)
        showNotice(&window, text);
    else
        showErrorBox(text);
}

const QStringList QueuedBoxNames = {QString::fromLatin1(NoticeBoxName),
                                    QString::fromLatin1(HandlerErrorBoxName)};

// Whatever kind is open, the other kind waits for it and follows, in the order they came; a
// text of the same kind that is open or waiting already is not shown again. Each kind keeps its
// icon and its object name, and every box comes only after the event that raised it.
TEST(MessageBoxQueue, NoticesAndErrorsWaitForTheOpenBoxInTheOrderTheyCame) {
    struct Queued {
        BoxKind kind;
        const char* text;
    };
    struct Case {
        const char* what;
        Queued first;
        std::vector<Queued> whileOpen;
        std::vector<Queued> shown;
    };
    const Case cases[] = {
        {"an error while a notice is open",
         {BoxKind::Notice, "Hinweis 1"},
         {{BoxKind::Error, "Fehler 1"},
          {BoxKind::Notice, "Hinweis 1"},
          {BoxKind::Notice, "Hinweis 2"},
          {BoxKind::Error, "Fehler 1"}},
         {{BoxKind::Notice, "Hinweis 1"},
          {BoxKind::Error, "Fehler 1"},
          {BoxKind::Notice, "Hinweis 2"}}},
        {"a notice while an error is open",
         {BoxKind::Error, "Fehler 1"},
         {{BoxKind::Notice, "Hinweis 1"},
          {BoxKind::Error, "Fehler 1"},
          {BoxKind::Error, "Fehler 2"},
          {BoxKind::Notice, "Hinweis 1"}},
         {{BoxKind::Error, "Fehler 1"},
          {BoxKind::Notice, "Hinweis 1"},
          {BoxKind::Error, "Fehler 2"}}},
    };
    QGuiApplication::setApplicationDisplayName("Quembels Test");
    Window window;
    window.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool raised = false;
        std::vector<int> openAtOnce;
        const std::vector<SeenErrorBox> seen = answerBoxes(
            QueuedBoxNames,
            [&] {
                queueBox(window.widget, c.first.kind, QString::fromUtf8(c.first.text));
                EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a box during the event";
            },
            [&] {
                int open = 0;
                for (QWidget* widget : QApplication::topLevelWidgets())
                    open += widget->isVisible() && QueuedBoxNames.contains(widget->objectName());
                openAtOnce.push_back(open);
                if (std::exchange(raised, true))
                    return;
                for (const Queued& queued : c.whileOpen)
                    queueBox(window.widget, queued.kind, QString::fromUtf8(queued.text));
            });
        ASSERT_EQ(seen.size(), c.shown.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const bool notice = c.shown[i].kind == BoxKind::Notice;
            EXPECT_EQ(seen[i].text, QString::fromUtf8(c.shown[i].text)) << i;
            EXPECT_EQ(seen[i].name, notice ? NoticeBoxName : HandlerErrorBoxName) << i;
            EXPECT_EQ(seen[i].icon, notice ? QMessageBox::Information : QMessageBox::Critical) << i;
            EXPECT_EQ(seen[i].title, "Quembels Test") << i;
            EXPECT_TRUE(seen[i].okOnly) << i;
        }
        EXPECT_EQ(openAtOnce, std::vector<int>(c.shown.size(), 1));
    }
}

// A notice waits for the boxes before it; when its window has closed meanwhile, there is no one
// to tell, and the box after it comes in its place.
TEST(MessageBoxQueue, ANoticeWhoseWindowHasClosedIsLeftOut) {
    Window window;
    window.show();
    auto closing = std::make_unique<QWidget>();
    const std::vector<SeenErrorBox> seen = answerBoxes(QueuedBoxNames, [&] {
        showNotice(closing.get(), QStringLiteral("für ein geschlossenes Fenster"));
        showNotice(&window.widget, QStringLiteral("für das offene Fenster"));
        closing.reset();
    });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, QStringLiteral("für das offene Fenster"));
}

// A box that cannot be shown (it throws) neither stops the boxes waiting behind it, of either
// kind, nor mutes the ones after it.
TEST(MessageBoxQueue, ABoxThatThrowsLeavesTheOthersToShow) {
    Window window;
    window.show();
    std::vector<std::pair<BoxKind, QString>> tried;
    setMessageBoxPresenter([&](BoxKind kind, const QString& text) {
        tried.emplace_back(kind, text);
        throw std::bad_alloc();
    });
    struct Restore {
        ~Restore() { setMessageBoxPresenter({}); }
    } restore;
    runGuarded([] { throw std::runtime_error("erster"); });
    showNotice(&window.widget, QStringLiteral("zweiter"));
    runGuarded([] { throw std::runtime_error("dritter"); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return tried.size() == 3; }, 5000)) << tried.size();
    EXPECT_EQ(tried[0].first, BoxKind::Error);
    EXPECT_TRUE(tried[0].second.endsWith(QStringLiteral("erster")));
    EXPECT_EQ(tried[1], std::make_pair(BoxKind::Notice, QStringLiteral("zweiter")));
    EXPECT_EQ(tried[2].first, BoxKind::Error);
    EXPECT_TRUE(tried[2].second.endsWith(QStringLiteral("dritter")));

    setMessageBoxPresenter({});
    const std::vector<SeenErrorBox> seen = answerBoxes(QueuedBoxNames, [&] {
        runGuarded([] { throw std::runtime_error("vierter"); });
        showNotice(&window.widget, QStringLiteral("fünfter"));
    });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].text.endsWith(QStringLiteral("vierter")));
    EXPECT_EQ(seen[1].text, QStringLiteral("fünfter"));
    EXPECT_EQ(tried.size(), 3u);
}

// ---------------------------------------------------------------------------------------------
// Form, panels, labels, image

TEST(FormPlacement, CentredOnTheScreenByItsOuterSizeAndNeverOffItsTopLeft) {
    struct Case {
        QRect screen;
        QSize outer;
        QPoint expected;
    };
    const Case cases[] = {
        {{0, 0, 1280, 1024}, {1016, 726}, {(1280 - 1016) / 2, (1024 - 726) / 2}},
        {{0, 0, 1017, 727}, {1016, 726}, {0, 0}}, // halves truncate
        {{0, 0, 800, 600}, {1016, 726}, {0, 0}},
        {{0, 0, 1280, 700}, {1016, 726}, {132, 0}},
        {{1920, 0, 1280, 1024}, {1016, 726}, {1920 + 132, 149}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centredPosition(c.screen, c.outer), c.expected)
            << c.screen.x() << "," << c.screen.width();
}

TEST(FormPlacement, InTheFreeAreaWhereCentringOnTheScreenWouldReachUnderAPanel) {
    struct Case {
        const char* what;
        QRect screen;
        QRect available;
        QSize outer;
        QPoint expected;
    };
    const QRect laptop(0, 0, 1366, 768);
    const QRect fullHd(0, 0, 1920, 1080);
    const Case cases[] = {
        // Clear of every panel: centred on the whole screen, as without panels.
        {"no panel", laptop, laptop, {1010, 716}, {178, 26}},
        {"bottom panel out of reach", fullHd, {0, 0, 1920, 1036}, {1010, 716}, {455, 182}},
        {"no free area known", laptop, {}, {1010, 716}, {178, 26}},
        // The frame would end 18 pixels under a 44-pixel bottom panel, or start under a top one.
        {"bottom panel", laptop, {0, 0, 1366, 724}, {1010, 716}, {178, 4}},
        {"top panel", laptop, {0, 32, 1366, 736}, {1010, 716}, {178, 42}},
        {"left panel", laptop, {48, 0, 1318, 768}, {1300, 700}, {57, 34}},
        // Larger than the free area: its top-left edge, so the title bar can be reached.
        {"too large", laptop, {0, 32, 1366, 736}, {1400, 800}, {0, 32}},
        {"second screen", {1920, 0, 1366, 768}, {1920, 0, 1366, 724}, {1010, 716}, {2098, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placedPosition(c.screen, c.available, c.outer), c.expected) << c.what;
}

TEST(FormFit, ShrunkToTheLargestHundredthOfARatioAtWhichTheWholeFrameFitsButNotBelowOne) {
    struct Case {
        const char* what;
        QSize available; // logical pixels at the ratio
        double ratio;
        QSize frame; // device pixels
        std::optional<double> expected;
    };
    const QSize client(1008, 695);
    const Case cases[] = {
        {"fits with room to spare", {1280, 1024}, 1, {2, 21}, std::nullopt},
        {"fits to the pixel", {1010, 716}, 1, {2, 21}, std::nullopt},
        {"fits at 2", {1200, 800}, 2, {4, 42}, std::nullopt},
        // 1080 device pixels at 1.5 less a 32-pixel panel are 699 logical ones, 1048 device
        // pixels; 1048 - 21 = 1027 hold 695 logical pixels at up to 1.477.
        {"150 % with a top panel", {1280, 699}, 1.5, {2, 21}, 1.47},
        // 683 logical pixels at 2 are at least 1365 device ones; less the frame's 2, 1363 hold
        // 1008 logical pixels at up to 1.352.
        {"200 %, too narrow", {683, 1000}, 2, {2, 21}, 1.35},
        // 710 logical pixels at 1.25 are at least 887 device ones; less the frame's 20, 867 are
        // too few for 695 logical pixels at 1.25 (869), enough at 1.24 (862).
        {"125 %, two pixels too low", {2000, 710}, 1.25, {0, 20}, 1.24},
        // Below 1 Qt's widgets would not paint whole: as small as they can be.
        {"200 %, room for 0.9", {500, 330}, 2, {0, 34}, 1.0},
        {"one pixel too low at 1", {1010, 715}, 1, {2, 21}, std::nullopt},
        {"too narrow at 1", {900, 2000}, 1, {2, 21}, std::nullopt},
        {"already below 1", {900, 2000}, 0.8, {2, 21}, std::nullopt},
        {"smaller than the frame", {100, 15}, 1.5, {2, 21}, 1.0},
        {"no free area", {}, 1.5, {2, 21}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> ratio = shrunkRatio(c.available, c.ratio, client, c.frame);
        ASSERT_EQ(ratio.has_value(), c.expected.has_value()) << c.what;
        if (ratio) {
            EXPECT_DOUBLE_EQ(*ratio, *c.expected) << c.what;
        }
    }
}

TEST(FormEvents, OnShowFiresBeforeTheWindowIsVisibleOncePerShow) {
    TForm form;
    form.setClientSize(300, 200);
    std::vector<bool> visibleAtShow;
    form.OnShow = [&](TObject* Sender) {
        EXPECT_EQ(Sender, &form);
        visibleAtShow.push_back(form.windowHandle() != nullptr && form.windowHandle()->isVisible());
    };
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.hide();
    form.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(visibleAtShow, (std::vector<bool>{false, false}));
}

// The offscreen platform gives the form a fixed frame, so a new client height stands in for a new
// frame here: either changes the outer size.
TEST(FormEvents, OnFrameChangeFiresOnceForEachNewOuterSizeWhoeverAskedForTheHeight) {
    TForm form;
    form.setClientSize(300, 200);
    std::vector<int> heightsAtChange;
    form.OnFrameChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, &form);
        heightsAtChange.push_back(form.Height());
    };
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    EXPECT_EQ(heightsAtChange, std::vector<int>{}) << "showing is no change of the outer size";
    const int frame = form.Height() - 200;

    for (const int client : {240, 180}) {
        SCOPED_TRACE(client);
        heightsAtChange.clear();
        form.setClientSize(300, client);
        // Readers of the height between the change and its event, such as a screen reader's
        // geometry, leave the event as it was.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(form.Height(), client + frame);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !heightsAtChange.empty(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(heightsAtChange, std::vector<int>{client + frame});
    }
}

TEST(FormLayout, LeftAlignedBeforeClientAlignedWhateverTheirOrder) {
    // The main window's left part: a client-aligned paint box made before a 313-pixel panel.
    TForm form;
    form.setClientSize(1008, 695);
    auto* outer = new TPanel(&form);
    outer->setAlign(alClient);
    auto* box = new TPaintBox(outer);
    box->setGeometry(313, 0, 695, 695);
    box->setAlign(alClient);
    auto* left = new TPanel(outer);
    left->setGeometry(0, 0, 313, 695);
    left->setAlign(alLeft);
    auto* free = new TPanel(outer);
    free->setGeometry(5, 6, 7, 8);

    EXPECT_EQ(outer->geometry(), QRect(0, 0, 1008, 695));
    EXPECT_EQ(left->geometry(), QRect(0, 0, 313, 695));
    EXPECT_EQ(box->geometry(), QRect(313, 0, 695, 695));
    EXPECT_EQ(free->geometry(), QRect(5, 6, 7, 8));
}

TEST(Label, TwoCentredLinesOnTheParentsColour) {
    Window window;
    auto* panel = new TPanel(&window.widget);
    panel->setGeometry(0, 0, 400, 100);
    panel->setColor(0xF0F0F0);
    auto* label = new TLabel(panel);
    label->move(40, 20);
    label->setAlignment(taCenter);
    label->setFontColor(0x000000);
    label->setCaption("WWWWWWWWWWWWWWWW\r\nii");
    window.show();

    EXPECT_EQ(label->pos(), QPoint(40, 20));
    EXPECT_EQ(label->height(), 28);
    const QImage image =
        panel->grab(label->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    // The second, short line: its ink stands in the middle of the label's width.
    int first = image.width();
    int last = -1;
    for (int y = 14; y < 28; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != Panel) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    ASSERT_GE(last, first);
    EXPECT_NEAR(first, image.width() - 1 - last, 3);
    EXPECT_GT(first, image.width() / 3);
    // The first, long line fills the width the label took.
    bool inkAtLeft = false;
    for (int y = 0; y < 14; ++y)
        inkAtLeft |= image.pixel(1, y) != Panel;
    EXPECT_TRUE(inkAtLeft);
}

TEST(Image, SizesItselfFromTheHeaderAndDecodesOnFirstPaint) {
    QImage source(240, 248, QImage::Format_RGB32);
    source.fill(Qt::black);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(source.save(&buffer, "JPG"));

    Window window;
    auto* image = new TImage(&window.widget);
    image->setGeometry(32, 24, 10, 10);
    image->setAutoSize(true);
    image->setPicture(TJPEGImage(jpeg));
    EXPECT_EQ(image->geometry(), QRect(32, 24, 240, 248));
    EXPECT_FALSE(image->picture()->isDecoded());

    window.show();
    const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(image->picture()->isDecoded());
    EXPECT_LT(qGray(shown.pixel(120, 124)), 16);
}

} // namespace
