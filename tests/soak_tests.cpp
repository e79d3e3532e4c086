// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window under a long, seeded stream of random user events on the offscreen platform.
// After every event the square must still be a magic square of the numbers 1 to 16, the list's
// selection an entry, screen readers told of every change, and the paint box must show exactly
// a fresh drawing of that state.
//
// SOAK_EVENTS (default 300), SOAK_SEED (default 1) and SOAK_PICTURE_EVERY (default 1: compare
// the picture after every event) choose the run; tools/soak.sh runs a long one. A seed gives the
// same events on every run, whatever the machine's speed, so a failure replays from its seed.
#include "keyboardsearch.h"
#include "mainwindow.h"
#include "patterns.h"
#include "square.h"
#include "squareaccessible.h"
#include "squareview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

namespace {

std::uint64_t setting(const char* name, std::uint64_t fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const qulonglong parsed = value.toULongLong(&ok);
    return ok ? parsed : fallback;
}

// What the user can do to the window.
enum class Action {
    ClickEntry,
    Down,
    Up,
    Home,
    End,
    PageDown,
    PageUp,
    Type,
    ClickButton,
    DoubleClickButton,
    MinimiseAndRestore,
};
constexpr int ActionCount = static_cast<int>(Action::MinimiseAndRestore) + 1;

const char* actionName(Action action) {
    static constexpr std::array<const char*, ActionCount> names = {"click on entry",
                                                                   "Down",
                                                                   "Up",
                                                                   "Home",
                                                                   "End",
                                                                   "PageDown",
                                                                   "PageUp",
                                                                   "typing",
                                                                   "button click",
                                                                   "double click",
                                                                   "minimise and restore"};
    return names[static_cast<int>(action)];
}

// The square is the numbers 1 to 16, each once, every row, column and both diagonals making 34.
testing::AssertionResult isMagic(const Arrangement& square) {
    std::array<bool, 17> seen{};
    for (const std::uint8_t number : square) {
        if (number < 1 || number > 16 || seen[number])
            return testing::AssertionFailure() << "number " << int(number) << " out of place";
        seen[number] = true;
    }
    const auto at = [&](int column, int row) { return int(square[cellIndex(column, row)]); };
    int main = 0, anti = 0;
    for (int i = 0; i < 4; ++i) {
        int row = 0, column = 0;
        for (int j = 0; j < 4; ++j) {
            row += at(j, i);
            column += at(i, j);
        }
        if (row != 34 || column != 34)
            return testing::AssertionFailure() << "row or column " << i << " does not make 34";
        main += at(i, i);
        anti += at(3 - i, i);
    }
    if (main != 34 || anti != 34)
        return testing::AssertionFailure() << "a diagonal does not make 34";
    return testing::AssertionSuccess();
}

// The half turn, (c, r) taking (3 - c, 3 - r): what two quarter turns give.
Arrangement halfTurn(const Arrangement& square) {
    Arrangement turned{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            turned[cellIndex(c, r)] = square[cellIndex(3 - c, 3 - r)];
    return turned;
}

// The entry a new search for the letter selects: the first after the selected one that begins
// with it, going round past the end; the selected one itself only if no other does.
int nextEntryBeginningWith(int selected, char letter) {
    for (int step = 1; step <= PatternCount; ++step) {
        const int entry = (selected + step) % PatternCount;
        if (patternText(entry).front() == letter)
            return entry;
    }
    return selected;
}

class Soak {
public:
    explicit Soak(std::uint64_t seed) : random_(seed), form_(showMainWindow()) {}

    bool shownOnScreen() const { return form_ != nullptr; }

    int pick(int count) { return static_cast<int>(random_() % static_cast<std::uint64_t>(count)); }

    // One random event; the expectations that only this event allows are checked here.
    Action step() {
        const Action action = static_cast<Action>(pick(ActionCount));
        TListBox& list = *form_->LB7;
        const int before = list.ItemIndex();
        const Arrangement square = Square;
        switch (action) {
        case Action::ClickEntry: {
            const int entry = pick(PatternCount);
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                              list.visualItemRect(list.item(entry)).center());
            EXPECT_EQ(list.ItemIndex(), entry);
            break;
        }
        case Action::Down:
            QTest::keyClick(&list, Qt::Key_Down);
            EXPECT_EQ(list.ItemIndex(), std::min(before + 1, PatternCount - 1));
            break;
        case Action::Up:
            QTest::keyClick(&list, Qt::Key_Up);
            EXPECT_EQ(list.ItemIndex(), std::max(before - 1, 0));
            break;
        case Action::Home:
            QTest::keyClick(&list, Qt::Key_Home);
            EXPECT_EQ(list.ItemIndex(), 0);
            break;
        case Action::End:
            QTest::keyClick(&list, Qt::Key_End);
            EXPECT_EQ(list.ItemIndex(), PatternCount - 1);
            break;
        // Every entry is visible, so a page reaches the end of the list.
        case Action::PageDown:
            QTest::keyClick(&list, Qt::Key_PageDown);
            EXPECT_EQ(list.ItemIndex(), PatternCount - 1);
            break;
        case Action::PageUp:
            QTest::keyClick(&list, Qt::Key_PageUp);
            EXPECT_EQ(list.ItemIndex(), 0);
            break;
        case Action::Type: {
            // Whether the letter starts a new search or joins the letters before it is the
            // stream's choice, not the clock's, so that a seed replays.
            const char letter = pick(2) == 0 ? 'v' : 'z';
            if (pick(2) == 0) {
                search_.startWith(&list, letter);
                EXPECT_EQ(list.ItemIndex(), nextEntryBeginningWith(before, letter));
            } else {
                // Whatever a joined search finds begins with the letters typed.
                search_.add(&list, letter);
                const int now = list.ItemIndex();
                if (now != before) {
                    EXPECT_EQ(patternText(now).front(), letter) << "entry " << now;
                }
            }
            break;
        }
        case Action::ClickButton: {
            QWidget* button = randomButton();
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            EXPECT_EQ(list.ItemIndex(), before);
            EXPECT_NE(Square, square) << "a symmetry operation left the square as it was";
            break;
        }
        case Action::DoubleClickButton: {
            QWidget* button = randomButton();
            QTest::mouseDClick(form_->windowHandle(), Qt::LeftButton, {},
                               button->mapTo(form_.get(), button->rect().center()));
            EXPECT_EQ(list.ItemIndex(), before);
            // Twice a mirroring ends where it began; twice the quarter turn is a half turn.
            EXPECT_EQ(Square, button == form_->S8 ? halfTurn(square) : square);
            break;
        }
        case Action::MinimiseAndRestore:
            form_->showMinimized();
            QApplication::processEvents();
            form_->showNormal();
            form_->activateWindow();
            QApplication::processEvents();
            EXPECT_EQ(list.ItemIndex(), before);
            EXPECT_EQ(Square, square);
            break;
        }
        return action;
    }

    QImage shown() const { return shownPaintBox(*form_); }
    QImage fresh() const { return freshDrawing(*form_, form_->LB7->ItemIndex()); }

    int selection() const { return form_->LB7->ItemIndex(); }

    // Whatever changed was drawn, and the drawing told screen readers: nothing is left to tell.
    bool screenReadersUpToDate() const {
        const SquareAnnouncement told = announceSquare(*form_->PB4);
        return told.cells.empty() && !told.table && !told.description;
    }

private:
    QWidget* randomButton() {
        const std::array<QWidget*, 5> buttons = {form_->S24, form_->S26, form_->S8, form_->S9,
                                                 form_->S10};
        return buttons[pick(5)];
    }

    std::mt19937_64 random_;
    KeyboardSearch search_;
    std::unique_ptr<TForm10> form_;
};

TEST(Soak, RandomUserEventsKeepTheSquareMagicAndTheDrawingTrue) {
    const std::uint64_t events = setting("SOAK_EVENTS", 300);
    const std::uint64_t seed = setting("SOAK_SEED", 1);
    const std::uint64_t pictureEvery = std::max<std::uint64_t>(setting("SOAK_PICTURE_EVERY", 1), 1);

    Soak soak(seed);
    ASSERT_TRUE(soak.shownOnScreen());
    QElapsedTimer clock;
    clock.start();
    std::array<std::uint64_t, ActionCount> counts{};
    std::uint64_t pictures = 0;
    // The states the run went through, folded into one number: runs of one seed print the same.
    std::uint64_t trace = 14695981039346656037u;
    const auto fold = [&trace](int value) {
        trace = (trace ^ static_cast<std::uint64_t>(value)) * 1099511628211u;
    };
    for (std::uint64_t event = 1; event <= events; ++event) {
        const Action action = soak.step();
        ++counts[static_cast<int>(action)];
        const std::string where = "event " + std::to_string(event) + " (" + actionName(action) +
                                  "), seed " + std::to_string(seed) +
                                  "; SOAK_SEED=" + std::to_string(seed) +
                                  " SOAK_EVENTS=" + std::to_string(event) + " replays it";
        ASSERT_FALSE(testing::Test::HasFailure()) << where;
        ASSERT_TRUE(isMagic(Square)) << where;
        ASSERT_GE(soak.selection(), 0) << where;
        ASSERT_LT(soak.selection(), PatternCount) << where;
        ASSERT_TRUE(soak.screenReadersUpToDate()) << where;
        fold(soak.selection());
        for (const std::uint8_t number : Square)
            fold(number);
        if (event % pictureEvery == 0 || event == events) {
            ++pictures;
            ASSERT_TRUE(soak.shown() == soak.fresh())
                << where << ": the paint box differs from a fresh drawing";
        }
    }
    const double seconds = clock.elapsed() / 1000.0;
    std::printf("soak: %llu events, seed %llu, %llu pictures compared, %.1f s, %.2f ms an event, "
                "trace %016llx\n",
                static_cast<unsigned long long>(events), static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(pictures), seconds,
                events > 0 ? 1000.0 * seconds / events : 0.0,
                static_cast<unsigned long long>(trace));
    for (int a = 0; a < ActionCount; ++a)
        std::printf("  %-22s %llu\n", actionName(static_cast<Action>(a)),
                    static_cast<unsigned long long>(counts[a]));
}

} // namespace
