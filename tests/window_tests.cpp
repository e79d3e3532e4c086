// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on Qt's offscreen platform, driven through QTest's mouse and key events. What
// the window shows is read back from the screen and compared with a fresh drawing of the same
// state made through paintSquare, and with the pattern colours at each cell.
#include "errorboxes.h"
#include "keyboardsearch.h"
#include "mainwindow.h"
#include "patterns.h"
#include "pictures.h"
#include "square.h"
#include "squareview.h"
#include "tbitmap.h"
#include "tcanvas.h"
#include "tform10.h"
#include "tjpegimage.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

const QString Title = QStringLiteral("Quembels magisches Quadrat");

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        form = showMainWindow();
        ASSERT_NE(form, nullptr);
    }

    QImage shown() const { return shownPaintBox(*form); }
    QImage reference(SumPattern pattern) const { return freshDrawing(*form, pattern); }

    // The screen shows the current arrangement with the pattern's cells filled, and nothing else.
    void expectShows(SumPattern pattern, const std::string& what) const {
        SCOPED_TRACE(what + ", pattern " + std::to_string(pattern));
        const QImage screen = shown();
        EXPECT_TRUE(screen == reference(pattern)) << "the paint box differs from a fresh drawing";
        expectFills(screen, pattern);
    }

    // Each cell's fill, read near its top-left inner corner, clear of the outline and the number.
    void expectFills(const QImage& screen, SumPattern pattern) const {
        const int cell = expectedCellSize(form->Height());
        const int grid = (695 - 4 * cell) / 2;
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r) {
                const CellColorSlot slot = PatternCellSlot(pattern, c, r);
                const QColor expected = slot ? toQColor(PatternColors[*slot]) : QColor(Qt::white);
                EXPECT_EQ(screen.pixelColor(grid + c * cell + 6, grid + r * cell + 6), expected)
                    << "cell " << c << "," << r;
            }
        }
    }

    void clickEntry(int index) const {
        QListWidgetItem* item = form->LB7->item(index);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(form->LB7->viewport(), Qt::LeftButton, {},
                          form->LB7->visualItemRect(item).center());
    }

    std::unique_ptr<TForm10> form;
};

TEST_F(WindowTest, StartsWithTheStartingArrangementAndTheBlankEntry) {
    EXPECT_EQ(form->LB7->ItemIndex(), 0);
    EXPECT_EQ(form->LB7->currentItem()->text(), " ") << "the blank entry";
    EXPECT_EQ(Square, StartSquare);
    EXPECT_EQ(CellValue(0, 0), 16);
    EXPECT_EQ(CellValue(3, 3), 1);
    EXPECT_EQ(QApplication::focusWidget(), form->LB7) << "the list takes the keyboard focus";
    expectShows(0, "first paint");
}

TEST_F(WindowTest, CellSizeFollowsTheOuterHeight) {
    // Offscreen windows have no frame: the outer height is the client height, 695, which makes
    // 128.575 and so 129 pixels a cell.
    EXPECT_EQ(form->Height(), form->frameGeometry().height());
    EXPECT_EQ(CellSize, expectedCellSize(form->Height()));
    if (form->Height() == 695) {
        EXPECT_EQ(CellSize, 129);
    }
}

// The frame may change after the square was drawn, and anything may read the outer height
// before the form reports the change, as the screen reader's geometry of the cells does: the
// report still has the square drawn again for the new height. On the offscreen platform a
// taller client area stands in for a taller frame.
TEST_F(WindowTest, FrameChangeDrawsTheSquareAgainForTheNewHeightWhoeverReadIt) {
    int drawings = 0;
    const TNotifyEvent paint = form->PB4->OnPaint;
    form->PB4->OnPaint = [&](TObject* Sender) {
        ++drawings;
        paint(Sender);
    };
    form->OnFrameChange(form.get());
    EXPECT_EQ(drawings, 0) << "drawn again for the height it was drawn for";

    form->setClientSize(1008, 695 + 40);
    const int height = form->Height();
    ASSERT_NE(expectedCellSize(height), CellSize);
    QAccessibleInterface* drawing = QAccessible::queryAccessibleInterface(form->PB4);
    ASSERT_NE(drawing, nullptr);
    ASSERT_GT(drawing->childCount(), 0);
    EXPECT_FALSE(drawing->child(0)->rect().isEmpty());
    EXPECT_EQ(form->Height(), height);
    ASSERT_EQ(drawings, 0);

    // As the form raises it when its outer size has changed.
    form->OnFrameChange(form.get());
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(CellSize, expectedCellSize(height));
    expectShows(0, "after the frame change");
}

TEST(WindowShow, FormShowSelectsTheBlankEntryAndDrawsNothing) {
    // Until the window is shown the square holds what it held, zeros at the program's start:
    // creating the window does not reset it.
    Square = {};
    TForm10 form;
    EXPECT_EQ(Square, Arrangement{}) << "creating the window changed the square";
    ASSERT_EQ(form.LB7->ItemIndex(), -1) << "an entry selected before the window was shown";
    int clicks = 0;
    const TNotifyEvent listClick = form.LB7->OnClick;
    form.LB7->OnClick = [&](TObject* Sender) {
        ++clicks;
        listClick(Sender);
    };
    int paints = 0;
    const TNotifyEvent paint = form.PB4->OnPaint;
    form.PB4->OnPaint = [&](TObject* Sender) {
        ++paints;
        paint(Sender);
    };
    // Every drawing sets the cell size, which no window has yet.
    CellSize = 0;

    form.FormShow(&form);
    EXPECT_EQ(Square, StartSquare);
    EXPECT_EQ(form.LB7->ItemIndex(), 0);
    EXPECT_EQ(CellSize, 0) << "FormShow drew";
    EXPECT_EQ(paints, 0) << "FormShow painted";
    EXPECT_EQ(clicks, 0) << "selecting from the program raised the list's click";

    // Shown, the window draws at its first paint, still without a click on the list.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_GE(paints, 1);
    EXPECT_EQ(CellSize, expectedCellSize(form.Height()));
    EXPECT_EQ(clicks, 0);
}

// Each way of selecting an entry, from a selected entry, recolours the square at once: the
// screen is read right after the event, with no further events processed.
struct Selection {
    const char* name;
    int from;
    std::function<void(TListBox&)> act;
    int to;
};

// The first entry after `from` whose text begins with the letter.
int firstEntryAfter(int from, char letter) {
    for (int i = from + 1; i < PatternCount; ++i)
        if (patternText(i).front() == letter)
            return i;
    return -1;
}

TEST_F(WindowTest, EveryWayOfSelectingRecoloursAtOnce) {
    const auto key = [](Qt::Key k) { return [k](TListBox& list) { QTest::keyClick(&list, k); }; };
    KeyboardSearch search;
    const auto type = [&search](char letter) {
        return [&search, letter](TListBox& list) { search.startWith(&list, letter); };
    };
    const std::vector<Selection> selections = {
        {"Down", 0, key(Qt::Key_Down), 1},
        {"Down", 16, key(Qt::Key_Down), 17},
        {"Up", 5, key(Qt::Key_Up), 4},
        {"Home", 9, key(Qt::Key_Home), 0},
        {"End", 0, key(Qt::Key_End), 17},
        // All eighteen rows are visible, so a page reaches the list's end.
        {"PgDn", 0, key(Qt::Key_PageDown), 17},
        {"PgUp", 17, key(Qt::Key_PageUp), 0},
        {"typing z", 0, type('z'), firstEntryAfter(0, 'z')},
        {"typing v", 3, type('v'), firstEntryAfter(3, 'v')},
    };
    for (const Selection& selection : selections) {
        SCOPED_TRACE(selection.name);
        form->LB7->setItemIndex(selection.from);
        selection.act(*form->LB7);
        EXPECT_EQ(form->LB7->ItemIndex(), selection.to);
        expectShows(selection.to, selection.name);
    }
    // A mouse click on each entry, in an order that changes the selection every time.
    for (int index : {3, 1, 17, 0, 10, 6}) {
        clickEntry(index);
        EXPECT_EQ(form->LB7->ItemIndex(), index);
        expectShows(index, "click on entry " + std::to_string(index));
    }
}

TEST_F(WindowTest, ClickingTheSelectedEntryChangesNothing) {
    clickEntry(7);
    const QImage before = shown();
    expectShows(7, "first click");
    clickEntry(7);
    EXPECT_EQ(form->LB7->ItemIndex(), 7);
    EXPECT_TRUE(shown() == before);
}

// Where each button's operation takes the new cell (c, r) from.
using CellRule = std::pair<int, int> (*)(int c, int r);

struct Button {
    const char* name;
    const char* operation;
    TSpeedButton* TForm10::*button;
    CellRule once;
    CellRule twice;
};

void PrintTo(const Button& button, std::ostream* out) {
    *out << button.name;
}

std::pair<int, int> same(int c, int r) {
    return {c, r};
}

const Button Buttons[] = {
    {"S24", "mirrors top to bottom", &TForm10::S24,
     [](int c, int r) {
         return std::pair{c, 3 - r};
     },
     same},
    {"S26", "mirrors left to right", &TForm10::S26,
     [](int c, int r) {
         return std::pair{3 - c, r};
     },
     same},
    {"S8", "turns a quarter counter-clockwise", &TForm10::S8,
     [](int c, int r) {
         return std::pair{3 - r, c};
     },
     [](int c, int r) {
         return std::pair{3 - c, 3 - r};
     }},
    {"S9", "mirrors in the main diagonal", &TForm10::S9,
     [](int c, int r) {
         return std::pair{r, c};
     },
     same},
    {"S10", "mirrors in the other diagonal", &TForm10::S10,
     [](int c, int r) {
         return std::pair{3 - r, 3 - c};
     },
     same},
};

void expectMoved(const Arrangement& before, const Arrangement& after, CellRule rule) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            const auto [fromC, fromR] = rule(c, r);
            EXPECT_EQ(after[cellIndex(c, r)], before[cellIndex(fromC, fromR)])
                << "cell " << c << "," << r;
        }
    }
}

class ButtonTest : public WindowTest, public testing::WithParamInterface<Button> {};

TEST_P(ButtonTest, AppliesItsOperationAndKeepsSelectionAndFocus) {
    const Button& button = GetParam();
    SCOPED_TRACE(button.operation);
    TSpeedButton* control = form.get()->*button.button;
    clickEntry(3);
    ASSERT_EQ(QApplication::focusWidget(), form->LB7);

    const Arrangement start = Square;
    QTest::mouseClick(control, Qt::LeftButton);
    expectMoved(start, Square, button.once);
    EXPECT_NE(Square, start);
    EXPECT_EQ(form->LB7->ItemIndex(), 3);
    EXPECT_EQ(QApplication::focusWidget(), form->LB7);
    expectShows(3, "after one click");
}

TEST_P(ButtonTest, DoubleClickAppliesItTwice) {
    const Button& button = GetParam();
    SCOPED_TRACE(button.operation);
    TSpeedButton* control = form.get()->*button.button;
    clickEntry(10);

    // Through the window, as the platform delivers them: press, release, press, release in
    // quick succession, the second press reported as a double click.
    int clicks = 0;
    const TNotifyEvent click = control->OnClick;
    control->OnClick = [&](TObject* Sender) {
        ++clicks;
        click(Sender);
    };
    const Arrangement start = Square;
    const QPoint at = control->mapTo(form.get(), control->rect().center());
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks, 2);
    expectMoved(start, Square, button.twice);
    EXPECT_EQ(form->LB7->ItemIndex(), 10);
    EXPECT_EQ(QApplication::focusWidget(), form->LB7);
    expectShows(10, "after a double click");
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonTest, testing::ValuesIn(Buttons),
                         [](const testing::TestParamInfo<Button>& info) {
                             return std::string(info.param.name);
                         });

// The aligned panels and the paint box share the client area by the alignment rules; the
// controls of the left panel each stand apart in it, read from the top: the picture, the
// heading, the symmetry group, the list's lead-in and the list.
TEST_F(WindowTest, ControlsStandWhereTheLayoutPutsThem) {
    TForm10& f = *form;
    EXPECT_EQ(f.size(), QSize(1008, 695));
    // The left panel takes its width at full height, the paint box the rest.
    struct Aligned {
        const char* name;
        QWidget* control;
        QRect rect;
    };
    const Aligned aligned[] = {
        {"P8", f.P8, f.rect()},
        {"quembel", f.quembel, f.P8->rect()},
        {"P29", f.P29, {0, 0, f.P29->width(), 695}},
        {"PB4", f.PB4, {f.P29->width(), 0, 1008 - f.P29->width(), 695}},
    };
    for (const Aligned& a : aligned)
        EXPECT_EQ(a.control->geometry(), a.rect) << a.name;
    EXPECT_EQ(f.P29->width(), 313);
    EXPECT_EQ(f.PB4->parentWidget(), f.quembel);
    EXPECT_EQ(f.P29->parentWidget(), f.quembel);

    const std::vector<std::pair<const char*, QWidget*>> left = {
        {"I5", f.I5}, {"L48", f.L48}, {"L32", f.L32}, {"S24", f.S24}, {"S26", f.S26},
        {"S8", f.S8}, {"L16", f.L16}, {"S9", f.S9},   {"S10", f.S10}, {"LB7", f.LB7},
    };
    for (const auto& [name, control] : left) {
        SCOPED_TRACE(name);
        EXPECT_EQ(control->parentWidget(), f.P29);
        EXPECT_TRUE(control->isVisible());
        EXPECT_TRUE(f.P29->rect().contains(control->geometry())) << "outside the panel";
        for (const auto& [otherName, other] : left)
            EXPECT_TRUE(other == control || !control->geometry().intersects(other->geometry()))
                << "overlaps " << otherName;
    }
    // The picture takes its size, a label 14 pixels a line of its text.
    EXPECT_EQ(f.I5->size(), QSize(f.I5->picture()->Width(), f.I5->picture()->Height()));
    EXPECT_EQ(f.L48->height(), 28);
    EXPECT_EQ(f.L32->height(), 14);
    EXPECT_EQ(f.L16->height(), 14);

    const auto above = [](QWidget* upper, QWidget* lower) {
        return upper->geometry().bottom() < lower->geometry().top();
    };
    EXPECT_TRUE(above(f.I5, f.L48));
    for (QWidget* inGroup : std::vector<QWidget*>{f.L32, f.S24, f.S8, f.S9}) {
        EXPECT_TRUE(above(f.L48, inGroup));
        EXPECT_TRUE(above(inGroup, f.L16));
    }
    EXPECT_TRUE(above(f.L16, f.LB7));
    EXPECT_EQ(f.L16->x(), f.LB7->x()) << "the lead-in stands over the list";

    // The symmetry group right of its label: two columns of two buttons, the quarter turn
    // between the columns at the height of the gap between the rows.
    EXPECT_LT(f.L32->geometry().right(), f.S24->x());
    EXPECT_EQ(f.S24->x(), f.S26->x());
    EXPECT_EQ(f.S9->x(), f.S10->x());
    EXPECT_TRUE(above(f.S24, f.S26));
    EXPECT_TRUE(above(f.S9, f.S10));
    EXPECT_EQ(f.S24->y(), f.S9->y());
    EXPECT_LT(f.S24->geometry().right(), f.S8->x());
    EXPECT_LT(f.S8->geometry().right(), f.S9->x());
    EXPECT_LT(f.S8->y(), f.S26->y());
    EXPECT_GT(f.S8->geometry().bottom(), f.S24->geometry().bottom());
    const int labelMiddle = f.L32->geometry().center().y();
    EXPECT_GT(labelMiddle, f.S24->y());
    EXPECT_LT(labelMiddle, f.S26->geometry().bottom());
}

TEST_F(WindowTest, TextsAndListEntries) {
    EXPECT_EQ(form->windowTitle(), Title);
    EXPECT_EQ(QApplication::applicationDisplayName(), Title);
    EXPECT_EQ(form->L48->Caption(),
              "Magisches Quadrat der Ordnung 4\r\naus Quembels \"Melancholia\"");
    EXPECT_EQ(form->L32->Caption(), "Symmetrieoperationen");
    EXPECT_EQ(form->L16->Caption(), "Die magische Summe von 34 tritt auf, in ...");

    const QStringList entries = {
        " ",
        "vier Spalten",
        "vier Reihen",
        "zwei Diagonalen",
        "zwei Quadraten",
        "zwei Rechtecken",
        "zwei schrägen Rechtecken",
        "zwei Rhomben",
        "zwei rechtsverschobene Quadrate",
        "zwei linksverschobene Quadrate",
        "vier Quadrate",
        "zwei Parallelogramme",
        "zwei gedrehte Parallelogramme",
        "zwei gedrehte Quadrate",
        "zwei links gedrehte Parallelogramme",
        "zwei rechts gedrehte Parallelogramme",
        "zwei verschobene Zeilen",
        "zwei verschobene Spalten",
    };
    ASSERT_EQ(form->LB7->count(), entries.size());
    for (int i = 0; i < entries.size(); ++i)
        EXPECT_EQ(form->LB7->item(i)->text(), entries[i]) << "entry " << i;
}

TEST_F(WindowTest, AllEntriesAreVisibleWithoutScrolling) {
    EXPECT_FALSE(form->LB7->verticalScrollBar()->isVisible());
    const QRect viewport = form->LB7->viewport()->rect();
    for (int i = 0; i < PatternCount; ++i) {
        const QRect row = form->LB7->visualItemRect(form->LB7->item(i));
        EXPECT_EQ(row.height(), 14) << "entry " << i;
        EXPECT_TRUE(viewport.contains(row)) << "entry " << i;
    }
}

// The platform window carries the program's icon, the PNG the desktop entry names as well.
TEST_F(WindowTest, WindowHasTheProgramsIcon) {
    const QIcon icon = form->windowHandle()->icon();
    ASSERT_FALSE(icon.isNull());
    QFile png(QStringLiteral(":/pictures/magisches-quadrat.png"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    const QImage expected = readPicture(png.readAll(), "PNG");
    // Compared premultiplied, as a pixmap holds it.
    EXPECT_EQ(
        icon.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
        expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST_F(WindowTest, CannotBeResizedOrMaximised) {
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));

    form->resize(1200, 800);
    QApplication::processEvents();
    EXPECT_EQ(form->size(), QSize(1008, 695));
    EXPECT_EQ(form->PB4->size(), QSize(695, 695));
}

TEST_F(WindowTest, DrawingFailureShowsTheErrorBoxAndTheProgramGoesOn) {
    // A picture whose compressed data are cut short: its header reads, its pixels fail when
    // the image is painted.
    QFile file(":/pictures/engraving.jpg");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    form->I5->setPicture(TJPEGImage(whole.left(whole.size() / 2)));

    // Repaired while the box is open, the picture paints again once the box has gone.
    const std::vector<SeenErrorBox> seen = answerErrorBoxes(
        [&] { form->I5->repaint(); }, [&] { form->I5->setPicture(TJPEGImage(whole)); });

    ASSERT_EQ(seen.size(), 1u) << "no error box, or more than one";
    EXPECT_EQ(seen[0].title, Title);
    EXPECT_TRUE(seen[0].okOnly);
    EXPECT_TRUE(
        seen[0].text.startsWith(QStringLiteral("Ein JPEG-Bild kann nicht entpackt werden.")))
        << seen[0].text.toStdString();

    // The window still answers: a click in the list draws its pattern.
    clickEntry(2);
    EXPECT_EQ(form->LB7->ItemIndex(), 2);
    expectShows(2, "after the error box");
}

TEST_F(WindowTest, SquareThatCannotBeDrawnShowsTheErrorBoxAndTheProgramGoesOn) {
    clickEntry(1);
    const QRect bounds = form->PB4->geometry();
    // Wider than any bitmap the raster engine paints on: PB4P's bitmap cannot be had.
    form->PB4->setGeometry(bounds.x(), bounds.y(), 40000, 1);

    // Back at its size while the box is open, the paint box paints again once the box has gone.
    const std::vector<SeenErrorBox> seen =
        answerErrorBoxes([&] { clickEntry(3); }, [&] { form->PB4->setGeometry(bounds); });

    ASSERT_EQ(seen.size(), 1u) << "no error box, or more than one";
    EXPECT_EQ(seen[0].title, Title);
    EXPECT_TRUE(seen[0].okOnly);
    EXPECT_TRUE(seen[0].text.contains("40000")) << seen[0].text.toStdString();

    // The selection the failed drawing was for stays, and the next drawing shows it.
    EXPECT_EQ(form->LB7->ItemIndex(), 3);
    clickEntry(4);
    expectShows(4, "after the error box");
}

// Left as it is after OK, the failure shows its box again at each later drawing, and the
// selections made meanwhile stay; once mended, the next drawing shows the selection.
TEST_F(WindowTest, SquareThatStillCannotBeDrawnAfterOkShowsTheErrorBoxAgain) {
    const QRect bounds = form->PB4->geometry();
    form->PB4->setGeometry(bounds.x(), bounds.y(), 40000, 1);
    for (int entry : {3, 4}) {
        SCOPED_TRACE(entry);
        const std::vector<SeenErrorBox> seen = answerErrorBoxes([&] { clickEntry(entry); });
        ASSERT_EQ(seen.size(), 1u) << "no error box, or more than one";
        EXPECT_TRUE(seen[0].text.contains("40000")) << seen[0].text.toStdString();
        EXPECT_EQ(form->LB7->ItemIndex(), entry);
    }
    form->PB4->setGeometry(bounds);
    clickEntry(5);
    expectShows(5, "once mended");
}

} // namespace
