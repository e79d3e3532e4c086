// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding the groups in the main window on Qt's offscreen platform: QTest's mouse and key events
// in, the screen's pixels and the kept progress out. What the screen shows is compared with a
// fresh drawing of the marks and the text that the learner's actions should have brought about,
// the texts written out here as the learner reads them.
#include "bitmappaintbox.h"
#include "gridlines.h"
#include "groups.h"
#include "mainwindow.h"
#include "menukeys.h"
#include "messageboxes.h"
#include "patterns.h"
#include "progressfile.h"
#include "square.h"
#include "squareview.h"
#include "tcanvas.h"
#include "tform10.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The relative luminance of an sRGB colour, as the accessibility guidelines define it.
double luminance(const QColor& colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

double contrast(const QColor& a, const QColor& b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

const Color NewGroupMarks = view::verdictColor(VerdictKind::NewGroup);
const Color FoundBeforeMarks = view::verdictColor(VerdictKind::FoundBefore);
const Color NotMagicMarks = view::verdictColor(VerdictKind::NotMagic);

// A mark must read over each fill and over white, and must not be taken for a fill or the
// black of the outlines.
TEST(MarkColour, StandsOutFromEveryFillAndWhiteAndIsNoneOfThem) {
    const QColor mark = toQColor(view::MarkColor);
    std::vector<Color> grounds(PatternColors.begin(), PatternColors.end());
    grounds.push_back(clWhite);
    for (const Color ground : grounds) {
        SCOPED_TRACE(ground);
        EXPECT_NE(view::MarkColor, ground);
        EXPECT_GE(contrast(mark, toQColor(ground)), 3.0);
    }
    EXPECT_NE(view::MarkColor, clBlack);
}

class FindingTest : public testing::Test {
protected:
    void SetUp() override {
        // The test's main gives each test process data and configuration directories of its
        // own; a test of this class starts with no progress in them.
        QDir(QFileInfo(progressPath).absolutePath()).removeRecursively();
        QDir(QFileInfo(oldProgressPath).absolutePath()).removeRecursively();
        form = showMainWindow();
        ASSERT_NE(form, nullptr);
    }

    void TearDown() override {
        form.reset();
        QDir(QFileInfo(progressPath).absolutePath()).removeRecursively();
        QDir(QFileInfo(oldProgressPath).absolutePath()).removeRecursively();
    }

    // Where the learner's data and settings go, as the desktop names them: on Windows in the
    // roaming and the local application data, under the organization's name.
    static QString underEnvironment(const char* linuxVariable, const char* windowsVariable) {
#ifdef Q_OS_WIN
        (void)linuxVariable;
        const QString folder = QDir::fromNativeSeparators(qEnvironmentVariable(windowsVariable)) +
                               QLatin1Char('/') + QCoreApplication::organizationName();
#else
        (void)windowsVariable;
        const QString folder = QFile::decodeName(qgetenv(linuxVariable));
#endif
        return folder + QLatin1Char('/') + QCoreApplication::applicationName() +
               QStringLiteral("/gefundene-gruppen.txt");
    }

    int cellSize() const {
        return expectedCellSize(form->Height());
    }
    int gridOrigin() const {
        return (form->PB4->width() - 4 * cellSize()) / 2;
    }

    QPoint cellCentre(int column, int row) const {
        return {gridOrigin() + column * cellSize() + cellSize() / 2,
                gridOrigin() + row * cellSize() + cellSize() / 2};
    }

    // Where the number stands now.
    static view::CellPosition cellOf(int number) {
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                if (CellValue(c, r) == number)
                    return {c, r};
        ADD_FAILURE() << "no cell holds " << number;
        return {};
    }

    void clickNumber(int number) const {
        const view::CellPosition cell = cellOf(number);
        QTest::mouseClick(form->PB4, Qt::LeftButton, {}, cellCentre(cell.column, cell.row));
    }

    // What the square should show: the marks in their colour, the text and, once the progress
    // is read, the count line under it.
    struct Shown {
        std::vector<std::uint8_t> marked;
        std::string text;
        std::string progress = {};
        Color markColor = view::MarkColor;
    };

    // The drawing that the screen should show: the square with these marks, focus and text.
    QImage expected(const Shown& shown, std::optional<view::CellPosition> focus = {}) const {
        BitmapPaintBox box(form->PB4->width(), form->PB4->height());
        view::SquareOverlay overlay{shown.marked, focus, shown.text};
        overlay.progress = shown.progress;
        overlay.markColor = shown.markColor;
        paintSquare(box, form->Height(), form->LB7->ItemIndex(), overlay);
        return box.opaqueImage();
    }

    void expectShows(const Shown& shown, std::optional<view::CellPosition> focus = {}) const {
        EXPECT_TRUE(shownPaintBox(*form) == expected(shown, focus))
            << "the screen is not the square with marks {" << numbers(shown.marked) << "}, \""
            << shown.text << "\" and \"" << shown.progress << "\"";
    }

    static std::string numbers(const std::vector<std::uint8_t>& marked) {
        std::string list;
        for (const std::uint8_t number : marked) {
            if (!list.empty())
                list += ' ';
            list += std::to_string(number);
        }
        return list;
    }

    // A pixel on the top side of the mark's frame, half-way along the cell; where no mark is,
    // the cell's fill shows there.
    QColor markPixel(const QImage& screen, int column, int row) const {
        return screen.pixelColor(gridOrigin() + column * cellSize() + cellSize() / 2,
                                 gridOrigin() + row * cellSize() + 5);
    }

    QAction* menuItem(const char* caption) const {
        for (QAction* action : form->PM1->actions())
            if (action->text() == QString::fromUtf8(caption))
                return action;
        ADD_FAILURE() << "no menu item " << caption;
        return nullptr;
    }

    void choose(const char* caption) const {
        QAction* item = menuItem(caption);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled()) << caption;
        item->trigger();
    }

    const QString progressPath = underEnvironment("XDG_DATA_HOME", "APPDATA");
    // Where earlier versions kept it.
    const QString oldProgressPath = underEnvironment("XDG_CONFIG_HOME", "LOCALAPPDATA");
    std::unique_ptr<TForm10> form;
};

// The marks and the text under the square as the learner clicks: the running sum, each kind of
// verdict, and the next click after a verdict starting a new group.
TEST_F(FindingTest, ClicksMarkNumbersAndTheTextGivesTheSumAndTheVerdict) {
    const std::string none = "Gefunden: 0 von 86";
    const std::string one = "Gefunden: 1 von 86";
    const std::string two = "Gefunden: 2 von 86";
    const Shown steps[] = {
        {{16}, "16", none},
        {{16, 3}, "16 + 3 = 19", none},
        {{16, 3, 2}, "16 + 3 + 2 = 21", none},
        {{16, 2}, "16 + 2 = 18", none},
        {{16, 2, 3}, "16 + 2 + 3 = 21", none},
        {{16, 2, 3, 13},
         "16 + 2 + 3 + 13 = 34 · neu gefunden, 1 von 86 · eine der vier Reihen",
         one,
         NewGroupMarks},
        {{12}, "12", one},
        {{12, 16}, "12 + 16 = 28", one},
        {{12, 16, 3}, "12 + 16 + 3 = 31", one},
        {{12, 16, 3, 2}, "12 + 16 + 3 + 2 = 33, nicht 34", one, NotMagicMarks},
        {{13}, "13", one},
        {{13, 2}, "13 + 2 = 15", one},
        {{13, 2, 3}, "13 + 2 + 3 = 18", one},
        {{13, 2, 3, 16},
         "13 + 2 + 3 + 16 = 34 · schon gefunden, 1 von 86 · eine der vier Reihen",
         one,
         FoundBeforeMarks},
        {{1}, "1", one},
        {{1, 4}, "1 + 4 = 5", one},
        {{1, 4, 13}, "1 + 4 + 13 = 18", one},
        {{1, 4, 13, 16},
         "1 + 4 + 13 + 16 = 34 · neu gefunden, 2 von 86 · eines der zwei Quadrate",
         two,
         NewGroupMarks},
    };
    const int clicks[] = {16, 3, 2, 3, 3, 13, 12, 16, 3, 2, 13, 2, 3, 16, 1, 4, 13, 16};
    ASSERT_EQ(std::size(clicks), std::size(steps));
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("click on " + std::to_string(clicks[i]));
        clickNumber(clicks[i]);
        EXPECT_EQ(form->shownMarking().marked(), steps[i].marked);
        expectShows(steps[i]);
    }
}

TEST_F(FindingTest, ClicksOutsideTheGridDoNothingAndReadNoFile) {
    const QImage before = shownPaintBox(*form);
    const int first = gridOrigin();
    const int last = gridOrigin() + 4 * cellSize();
    const int middle = cellCentre(1, 1).x();
    // The box's corners and the pixels just outside each side of the grid. QTest takes the
    // point (0, 0) for the widget's centre, so the top left corner is left out. Once the file is
    // read, the count line would show.
    const std::vector<QPoint> outside = {
        {694, 0},
        {0, 694},
        {694, 694},
        {first - 1, middle},
        {last + 1, middle},
        {middle, first - 1},
        {middle, last + 1},
        {first - 1, first - 1},
        {last + 1, last + 1},
    };
    for (const QPoint& at : outside) {
        SCOPED_TRACE(std::to_string(at.x()) + "," + std::to_string(at.y()));
        // Through the window: QTest takes a widget's (0, 0) for its centre.
        const QPoint inWindow = form->PB4->mapTo(form.get(), at);
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, inWindow);
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, inWindow);
        EXPECT_TRUE(form->shownMarking().empty());
        EXPECT_TRUE(shownPaintBox(*form) == before);
    }
    // The grid's own outer lines are cells.
    QTest::mouseClick(form->PB4, Qt::LeftButton, {}, QPoint(last, last));
    EXPECT_EQ(form->shownMarking().marked(), std::vector<std::uint8_t>{1});
    EXPECT_EQ(QApplication::focusWidget(), form->LB7) << "a click takes no focus";
}

TEST_F(FindingTest, OtherButtonsMarkNothing) {
    const QImage before = shownPaintBox(*form);
    QTest::mouseClick(form->PB4, Qt::MiddleButton, {}, cellCentre(0, 0));
    EXPECT_TRUE(form->shownMarking().empty());
    EXPECT_TRUE(shownPaintBox(*form) == before);
}

// As the platform delivers it, the second press reported as a double click: the double click
// marks a number as one click does, and unmarks a marked one; the next click counts again.
TEST_F(FindingTest, DoubleClickIsOneClick) {
    clickNumber(5);
    const QPoint at = form->PB4->mapTo(form.get(), cellCentre(0, 0));
    const auto doubleClick = [&] {
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, at);
    };
    const auto click = [&] { QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, at); };
    const std::vector<std::tuple<const char*, std::function<void()>, std::vector<std::uint8_t>>>
        steps = {
            {"double click on 16", doubleClick, {5, 16}},
            {"double click on marked 16", doubleClick, {5}},
            {"click on 16", click, {5, 16}},
            {"double click on marked 16", doubleClick, {5}},
        };
    for (const auto& [what, act, marked] : steps) {
        SCOPED_TRACE(what);
        act();
        EXPECT_EQ(form->shownMarking().marked(), marked);
    }
    expectShows({{5}, "5", "Gefunden: 0 von 86"});
    EXPECT_EQ(QApplication::focusWidget(), form->LB7) << "a double click takes no focus";
}

// Marks are drawn over each pattern colour, and the fill still shows inside and around them.
TEST_F(FindingTest, MarksAreDrawnOverEveryFillWhichStaysVisible) {
    QTest::mouseClick(form->LB7->viewport(), Qt::LeftButton, {},
                      form->LB7->visualItemRect(form->LB7->item(1)).center());
    ASSERT_EQ(form->LB7->ItemIndex(), 1) << "four columns, one colour each";
    // One number in each column, the top row: 16 3 2 13.
    for (int number : {16, 3, 2})
        clickNumber(number);
    const QImage screen = shownPaintBox(*form);
    expectShows({{16, 3, 2}, "16 + 3 + 2 = 21", "Gefunden: 0 von 86"});
    for (int column = 0; column < 4; ++column) {
        SCOPED_TRACE("column " + std::to_string(column));
        const QColor fill = toQColor(PatternColors[*PatternCellSlot(1, column, 0)]);
        const QColor mark = markPixel(screen, column, 0);
        if (column < 3)
            EXPECT_EQ(mark, toQColor(view::MarkColor));
        else
            EXPECT_EQ(mark, fill) << "13 is not marked";
        // Between the outline and the mark, and well inside the mark.
        const int left = gridOrigin() + column * cellSize();
        const int top = gridOrigin();
        EXPECT_EQ(screen.pixelColor(left + cellSize() / 2, top + 3), fill);
        EXPECT_EQ(screen.pixelColor(left + cellSize() / 2, top + cellSize() / 4), fill);
    }
}

// Marks belong to numbers: an operation carries them along with their numbers.
TEST_F(FindingTest, MarksFollowTheirNumbersThroughTheOperations) {
    clickNumber(16);
    clickNumber(7);
    for (TSpeedButton* button : {form->S24, form->S26, form->S8, form->S9, form->S10}) {
        QTest::mouseClick(button, Qt::LeftButton);
        const QImage screen = shownPaintBox(*form);
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r) {
                const bool marked = CellValue(c, r) == 16 || CellValue(c, r) == 7;
                EXPECT_EQ(markPixel(screen, c, r) == toQColor(view::MarkColor), marked)
                    << "cell " << c << "," << r << " holding " << int(CellValue(c, r));
            }
        }
        expectShows({{16, 7}, "16 + 7 = 23", "Gefunden: 0 von 86"});
    }
}

TEST_F(FindingTest, KeyboardMovesAFocusCellAndMarksWithSpaceAndEnter) {
    const QImage plain = shownPaintBox(*form);
    QTest::keyClick(form->LB7, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->PB4) << "Tab goes from the list to the square";
    EXPECT_EQ(form->keyboardCell(), (view::CellPosition{0, 0}));
    EXPECT_FALSE(shownPaintBox(*form) == plain) << "the focus cell is not to be seen";
    expectShows({{}, ""}, view::CellPosition{0, 0});

    struct Step {
        Qt::Key key;
        view::CellPosition focus;
        std::vector<std::uint8_t> marked;
        std::string text;
    };
    const std::vector<Step> steps = {
        {Qt::Key_Left, {0, 0}, {}, ""},      {Qt::Key_Up, {0, 0}, {}, ""},
        {Qt::Key_Right, {1, 0}, {}, ""},     {Qt::Key_Right, {2, 0}, {}, ""},
        {Qt::Key_Down, {2, 1}, {}, ""},      {Qt::Key_Space, {2, 1}, {11}, "11"},
        {Qt::Key_Down, {2, 2}, {11}, "11"},  {Qt::Key_Return, {2, 2}, {11, 7}, "11 + 7 = 18"},
        {Qt::Key_Enter, {2, 2}, {11}, "11"}, {Qt::Key_Right, {3, 2}, {11}, "11"},
        {Qt::Key_Right, {3, 2}, {11}, ""},   {Qt::Key_Down, {3, 3}, {11}, ""},
        {Qt::Key_Down, {3, 3}, {11}, ""},    {Qt::Key_Space, {3, 3}, {11, 1}, "11 + 1 = 12"},
        {Qt::Key_Escape, {3, 3}, {}, ""},
    };
    bool markedOnce = false;
    for (const Step& step : steps) {
        // QTest's names are the caller's to free.
        const std::unique_ptr<char[]> keyName(QTest::toString(step.key));
        SCOPED_TRACE(keyName.get());
        QTest::keyClick(form->PB4, step.key);
        EXPECT_EQ(form->keyboardCell(), step.focus);
        EXPECT_EQ(form->shownMarking().marked(), step.marked);
        const std::string text = form->shownMarking().empty() ? ""
                                 : step.marked.size() == 1    ? std::to_string(step.marked[0])
                                                              : step.text;
        // The count line from the first mark on.
        markedOnce = markedOnce || step.key == Qt::Key_Space;
        expectShows({step.marked, text, markedOnce ? "Gefunden: 0 von 86" : ""}, step.focus);
    }

    // The shortcuts of the operations work from the square as well; the focus cell stays, the
    // numbers move under it.
    QTest::keyClick(form->PB4, Qt::Key_Space);
    const Arrangement before = Square;
    QTest::keyClick(form->PB4, Qt::Key_W, Qt::AltModifier);
    EXPECT_NE(Square, before) << "Alt+W from the square";
    EXPECT_EQ(QApplication::focusWidget(), form->PB4);
    expectShows({{1}, "1", "Gefunden: 0 von 86"}, view::CellPosition{3, 3});

    QTest::keyClick(form->PB4, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->LB7) << "Shift+Tab goes back to the list";
    EXPECT_EQ(form->keyboardCell(), std::nullopt);
    expectShows({{1}, "1", "Gefunden: 0 von 86"});
    // The list's keys are the list's again.
    const int entry = form->LB7->ItemIndex();
    QTest::keyClick(form->LB7, Qt::Key_Down);
    EXPECT_EQ(form->LB7->ItemIndex(), entry + 1);
}

// Until the learner marks or opens the menu, the progress is not read, and nothing is written
// until a group is found.
TEST_F(FindingTest, ProgressIsReadLateAndWrittenOnlyForAFoundGroup) {
    // Kept by an earlier start: the group 1 2 15 16.
    ProgressFile(progressPath).add(0);
    ASSERT_TRUE(QFile::exists(progressPath));
    const QDateTime written = QFileInfo(progressPath).lastModified();

    for (int number : {16, 3, 2})
        clickNumber(number);
    EXPECT_EQ(QFileInfo(progressPath).lastModified(), written);
    clickNumber(13);
    expectShows({{16, 3, 2, 13},
                 "16 + 3 + 2 + 13 = 34 · neu gefunden, 2 von 86 · eine der vier Reihen",
                 "Gefunden: 2 von 86",
                 NewGroupMarks});

    // Another window, as at the next start, knows both.
    form.reset();
    form = showMainWindow();
    ASSERT_NE(form, nullptr);
    for (int number : {2, 3, 13, 16})
        clickNumber(number);
    expectShows({{2, 3, 13, 16},
                 "2 + 3 + 13 + 16 = 34 · schon gefunden, 2 von 86 · eine der vier Reihen",
                 "Gefunden: 2 von 86",
                 FoundBeforeMarks});
}

// Two windows at once: a group found in one counts in the other's next verdict.
TEST_F(FindingTest, TwoWindowsLoseNoGroupEitherFound) {
    std::unique_ptr<TForm10> other = showMainWindow();
    ASSERT_NE(other, nullptr);
    // Each has read the progress before the other found anything.
    clickNumber(1);
    const QPoint first = cellCentre(cellOf(16).column, cellOf(16).row);
    QTest::mouseClick(other->PB4, Qt::LeftButton, {}, first);

    for (int number : {4, 13, 16})
        clickNumber(number);
    expectShows({{1, 4, 13, 16},
                 "1 + 4 + 13 + 16 = 34 · neu gefunden, 1 von 86 · eines der zwei Quadrate",
                 "Gefunden: 1 von 86",
                 NewGroupMarks});
    for (int number : {3, 2, 13}) {
        const view::CellPosition cell = cellOf(number);
        QTest::mouseClick(other->PB4, Qt::LeftButton, {}, cellCentre(cell.column, cell.row));
    }
    EXPECT_EQ(other->shownMarking().marked(), (std::vector<std::uint8_t>{16, 3, 2, 13}));

    const ProgressFile::Loaded kept = ProgressFile(progressPath).load();
    EXPECT_EQ(kept.found.count(), 2u);
    EXPECT_TRUE(kept.found.test(static_cast<std::size_t>(*groupIndex({1, 4, 13, 16}))));
    EXPECT_TRUE(kept.found.test(static_cast<std::size_t>(*groupIndex({2, 3, 13, 16}))));
}

// Answers the next box of the kind with the button, noting its text; the boxes run their own
// event loop, so they are looked for from a timer.
class BoxAnswerer {
public:
    BoxAnswerer(const char* name, QMessageBox::StandardButton answer) {
        QObject::connect(&timer_, &QTimer::timeout, [this, name, answer] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box == nullptr || !box->isVisible() || box->objectName() != name)
                    continue;
                texts.push_back(box->text());
                buttons.push_back(box->button(answer)->text());
                QTest::mouseClick(box->button(answer), Qt::LeftButton);
            }
        });
        timer_.start(10);
    }

    QStringList texts;
    // The text of the button that answered each box.
    QStringList buttons;

private:
    QTimer timer_;
};

TEST_F(FindingTest, DamagedProgressIsSetAsideAndToldOnce) {
    QDir().mkpath(QFileInfo(progressPath).absolutePath());
    QFile damaged(progressPath);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("no groups in here\n");
    damaged.close();

    BoxAnswerer notices(NoticeBoxName, QMessageBox::Ok);
    for (int number : {16, 3, 2, 13})
        clickNumber(number);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notices.texts.isEmpty(); }, 5000));
    QCoreApplication::processEvents();
    ASSERT_EQ(notices.texts.size(), 1);
    EXPECT_TRUE(notices.texts[0].contains(QStringLiteral("beschädigt")))
        << notices.texts[0].toStdString();
    expectShows({{16, 3, 2, 13},
                 "16 + 3 + 2 + 13 = 34 · neu gefunden, 1 von 86 · eine der vier Reihen",
                 "Gefunden: 1 von 86",
                 NewGroupMarks});

    // The damaged file is kept under the name the notice gives; the new one holds the group.
    const QStringList kept = QDir(QFileInfo(progressPath).absolutePath()).entryList(QDir::Files);
    EXPECT_EQ(kept.size(), 2) << kept.join(u' ').toStdString();
    EXPECT_EQ(ProgressFile(progressPath).load().found.count(), 1u);
}

// The progress of an earlier version is found in its old place and moved to the new one.
TEST_F(FindingTest, ProgressInTheOldPlaceIsMovedAndCounts) {
    QDir().mkpath(QFileInfo(oldProgressPath).absolutePath());
    QFile old(oldProgressPath);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("magisches-quadrat gefundene Gruppen 1\n2 3 13 16\n");
    old.close();

    for (int number : {16, 3, 2, 13})
        clickNumber(number);
    expectShows({{16, 3, 2, 13},
                 "16 + 3 + 2 + 13 = 34 · schon gefunden, 1 von 86 · eine der vier Reihen",
                 "Gefunden: 1 von 86",
                 FoundBeforeMarks});
    EXPECT_FALSE(QFile::exists(oldProgressPath));
    EXPECT_EQ(ProgressFile(progressPath).load().found.count(), 1u);
}

// A file from a newer version: its groups count, the learner is told once, and what is found
// now is never written over it.
TEST_F(FindingTest, ANewerVersionsProgressIsToldOnceAndKept) {
    const QByteArray newer = "magisches-quadrat gefundene Gruppen 2\r\nneu 1\r\n2 3 13 16\r\n";
    QDir().mkpath(QFileInfo(progressPath).absolutePath());
    QFile file(progressPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(newer);
    file.close();

    BoxAnswerer notices(NoticeBoxName, QMessageBox::Ok);
    for (int number : {16, 3, 2, 13, 1, 4, 13, 16})
        clickNumber(number);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notices.texts.isEmpty(); }, 5000));
    QCoreApplication::processEvents();
    ASSERT_EQ(notices.texts.size(), 1);
    EXPECT_EQ(notices.texts[0], QString::fromUtf8(texts::finding::NewerNotice));
    expectShows({{1, 4, 13, 16},
                 "1 + 4 + 13 + 16 = 34 · neu gefunden, 2 von 86 · eines der zwei Quadrate",
                 "Gefunden: 2 von 86",
                 NewGroupMarks});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), newer);
}

// While another window holds the lock, a group found counts at once and is written as soon
// as the lock is free.
TEST_F(FindingTest, AGroupFoundWhileTheLockIsHeldIsWrittenLater) {
    QDir().mkpath(QFileInfo(progressPath).absolutePath());
    QLockFile other(progressPath + QStringLiteral(".lock"));
    ASSERT_TRUE(other.lock());
    for (int number : {16, 3, 2, 13})
        clickNumber(number);
    expectShows({{16, 3, 2, 13},
                 "16 + 3 + 2 + 13 = 34 · neu gefunden, 1 von 86 · eine der vier Reihen",
                 "Gefunden: 1 von 86",
                 NewGroupMarks});
    for (int number : {1, 4, 13, 16})
        clickNumber(number);
    expectShows({{1, 4, 13, 16},
                 "1 + 4 + 13 + 16 = 34 · neu gefunden, 2 von 86 · eines der zwei Quadrate",
                 "Gefunden: 2 von 86",
                 NewGroupMarks});
    EXPECT_FALSE(QFile::exists(progressPath));

    other.unlock();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ProgressFile(progressPath).load().found.count() == 2; }, 10000));
}

TEST_F(FindingTest, ContextMenuOpensByMouseMenuKeyAndShiftF10) {
    const QPoint inWindow = form->PB4->mapTo(form.get(), cellCentre(1, 2));
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        // Through the window, which makes a context menu event of the right button.
        {"right click",
         [&] { QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, inWindow); }},
        {"Menu key", [&] { QTest::keyClick(form->PB4, Qt::Key_Menu); }},
        {"Shift+F10", [&] { QTest::keyClick(form->PB4, Qt::Key_F10, Qt::ShiftModifier); }},
    };
    for (const auto& [name, open] : ways) {
        SCOPED_TRACE(name);
        open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->PM1->isVisible(); }, 5000));
        EXPECT_TRUE(form->shownMarking().empty()) << "opening the menu marks nothing";
        form->PM1->hide();
    }
}

// A pattern chosen with the mouse leaves the focus in the list; a right click on the square and
// a review chosen from its menu give the page keys and Escape, pressed in the window, to the
// review and not to the list.
TEST_F(FindingTest, OpeningTheMenuGivesTheSquareTheFocus) {
    QTest::mouseClick(form->LB7->viewport(), Qt::LeftButton, {},
                      form->LB7->visualItemRect(form->LB7->item(3)).center());
    ASSERT_EQ(form->LB7->ItemIndex(), 3);
    ASSERT_EQ(QApplication::focusWidget(), form->LB7);

    const QPoint inWindow = form->PB4->mapTo(form.get(), cellCentre(2, 1));
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, inWindow);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->PM1->isVisible(); }, 5000));
    const QKeySequence showAll = QKeySequence::mnemonic(QString::fromUtf8(texts::finding::ShowAll));
    QTest::keyClick(form->PM1, showAll[0].key());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->PM1->isVisible(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == form->PB4; }, 5000));
    EXPECT_EQ(form->reviewedGroup(), 0);

    QTest::keyClick(form->windowHandle(), Qt::Key_PageDown);
    QTest::keyClick(form->windowHandle(), Qt::Key_PageDown);
    EXPECT_EQ(form->reviewedGroup(), 2);
    EXPECT_EQ(form->LB7->ItemIndex(), 3) << "the page keys moved the list";
    QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(form->reviewedGroup(), std::nullopt);
    EXPECT_EQ(form->LB7->ItemIndex(), 3);
    EXPECT_TRUE(form->shownMarking().empty()) << "the right click marked nothing";
}

// Each item has its own access key, and a key pressed in the open menu chooses its item; a
// screen reader hears the item's text without the & that marks the key.
TEST_F(FindingTest, MenuItemsHaveTheirOwnAccessKeys) {
    expectOwnAccessKeys(*form->PM1);
    form->PM1->Popup(*form->PB4, 10, 10);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(form->PM1);
    ASSERT_NE(menu, nullptr);
    for (const char* caption :
         {texts::finding::ShowFound, texts::finding::ShowAll, texts::finding::NextGroup,
          texts::finding::PreviousGroup, texts::finding::EndReview,
          texts::finding::StartingArrangement, texts::finding::Restart}) {
        const QString heard = QString::fromUtf8(caption).remove(u'&');
        bool found = false;
        for (int i = 0; i < menu->childCount(); ++i)
            found = found || menu->child(i)->text(QAccessible::Name) == heard;
        EXPECT_TRUE(found) << "a screen reader does not hear " << heard.toStdString();
    }
    const QKeySequence showAll = QKeySequence::mnemonic(QString::fromUtf8(texts::finding::ShowAll));
    QTest::keyClick(form->PM1, showAll[0].key());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->reviewedGroup().has_value(); }, 5000));
    EXPECT_FALSE(form->PM1->isVisible());
}

// All 86 in their fixed order, each on the current arrangement with its place and whether it
// was found; the page keys step and wrap, Escape leaves, and the learner's marks come back.
TEST_F(FindingTest, RevealingAllGroupsStepsThroughThemInTheirOrder) {
    for (int number : {16, 3, 2, 13})
        clickNumber(number);
    clickNumber(8);
    choose(texts::finding::ShowAll);
    EXPECT_EQ(form->reviewedGroup(), 0);
    expectShows({{1, 2, 15, 16},
                 "Gruppe 1 von 86: 1 + 2 + 15 + 16 · noch nicht gefunden",
                 "Gefunden: 1 von 86"});

    QTest::keyClick(form->PB4, Qt::Key_PageDown);
    expectShows({{1, 3, 14, 16},
                 "Gruppe 2 von 86: 1 + 3 + 14 + 16 · noch nicht gefunden",
                 "Gefunden: 1 von 86"});
    QTest::keyClick(form->PB4, Qt::Key_PageUp);
    QTest::keyClick(form->PB4, Qt::Key_PageUp);
    expectShows({{7, 8, 9, 10},
                 "Gruppe 86 von 86: 7 + 8 + 9 + 10 · noch nicht gefunden",
                 "Gefunden: 1 von 86"});
    // Through the menu as well, and on whatever arrangement stands now.
    QTest::mouseClick(form->S8, Qt::LeftButton);
    choose(texts::finding::NextGroup);
    expectShows({{1, 2, 15, 16},
                 "Gruppe 1 von 86: 1 + 2 + 15 + 16 · noch nicht gefunden",
                 "Gefunden: 1 von 86"});

    const int found = *groupIndex({2, 3, 13, 16});
    for (int step = 0; step < found; ++step)
        QTest::keyClick(form->PB4, Qt::Key_PageDown);
    EXPECT_EQ(form->reviewedGroup(), found);
    expectShows({{2, 3, 13, 16},
                 "Gruppe " + std::to_string(found + 1) + " von 86: 2 + 3 + 13 + 16 · gefunden",
                 "Gefunden: 1 von 86"});

    QTest::keyClick(form->PB4, Qt::Key_Escape);
    EXPECT_EQ(form->reviewedGroup(), std::nullopt);
    expectShows({{8}, "8", "Gefunden: 1 von 86"});
}

TEST_F(FindingTest, ShowingTheFoundGroupsStepsThroughThemOnly) {
    choose(texts::finding::ShowFound);
    expectShows({{}, "Noch keine Gruppe gefunden", "Gefunden: 0 von 86"});
    choose(texts::finding::EndReview);

    for (int number : {1, 4, 13, 16, 16, 3, 2, 13})
        clickNumber(number);
    choose(texts::finding::ShowFound);
    const int first = *groupIndex({1, 4, 13, 16});
    const int second = *groupIndex({2, 3, 13, 16});
    ASSERT_LT(first, second);
    EXPECT_EQ(form->reviewedGroup(), first);
    for (int expected : {second, first, second}) {
        QTest::keyClick(form->PB4, Qt::Key_PageDown);
        EXPECT_EQ(form->reviewedGroup(), expected);
    }
    expectShows(
        {{2, 3, 13, 16}, "Gefundene Gruppe 2 von 2: 2 + 3 + 13 + 16", "Gefunden: 2 von 86"});
    // A mark ends the review and starts the learner's own again.
    clickNumber(5);
    EXPECT_EQ(form->reviewedGroup(), std::nullopt);
    expectShows({{5}, "5", "Gefunden: 2 von 86"});
}

TEST_F(FindingTest, StepItemsAreOfferedOnlyWhileReviewing) {
    form->PM1->Popup(*form->PB4, 10, 10);
    for (const char* item :
         {texts::finding::NextGroup, texts::finding::PreviousGroup, texts::finding::EndReview})
        EXPECT_FALSE(menuItem(item)->isEnabled()) << item;
    form->PM1->hide();
    choose(texts::finding::ShowAll);
    form->PM1->Popup(*form->PB4, 10, 10);
    for (const char* item :
         {texts::finding::NextGroup, texts::finding::PreviousGroup, texts::finding::EndReview})
        EXPECT_TRUE(menuItem(item)->isEnabled()) << item;
    form->PM1->hide();
}

// The question is asked in the window's language, buttons too: they are the program's own
// "&Ja" and "&Nein", even with no translation of Qt's own texts, which would say "&Yes".
TEST_F(FindingTest, StartingAgainAsksFirst) {
    ASSERT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"))
        << "a translation of Qt's own texts is loaded";
    for (int number : {16, 3, 2, 13})
        clickNumber(number);
    {
        BoxAnswerer questions(QuestionBoxName, QMessageBox::No);
        choose(texts::finding::Restart);
        ASSERT_EQ(questions.texts.size(), 1);
        EXPECT_EQ(questions.texts[0], QString::fromUtf8(texts::finding::RestartQuestion));
        EXPECT_EQ(questions.buttons, QStringList{QStringLiteral("&Nein")});
    }
    EXPECT_EQ(ProgressFile(progressPath).load().found.count(), 1u) << "No keeps the progress";
    expectShows({{16, 3, 2, 13},
                 "16 + 3 + 2 + 13 = 34 · neu gefunden, 1 von 86 · eine der vier Reihen",
                 "Gefunden: 1 von 86",
                 NewGroupMarks});
    {
        BoxAnswerer questions(QuestionBoxName, QMessageBox::Yes);
        choose(texts::finding::Restart);
        ASSERT_EQ(questions.texts.size(), 1);
        EXPECT_EQ(questions.buttons, QStringList{QStringLiteral("&Ja")});
    }
    EXPECT_EQ(ProgressFile(progressPath).load().found.count(), 0u);
    expectShows({{}, "", "Gefunden: 0 von 86"});
    for (int number : {16, 3, 2, 13})
        clickNumber(number);
    expectShows({{16, 3, 2, 13},
                 "16 + 3 + 2 + 13 = 34 · neu gefunden, 1 von 86 · eine der vier Reihen",
                 "Gefunden: 1 von 86",
                 NewGroupMarks});
}

// The count stays in sight from the first mark on: a restart with progress kept shows nothing
// new until then, and the count of the file as soon as a mark reads it.
TEST_F(FindingTest, TheCountLineShowsTheKeptProgressFromTheFirstMark) {
    FoundGroups kept;
    for (const int group : {0, 7, 40})
        kept.set(static_cast<std::size_t>(group));
    ProgressFile(progressPath).add(kept);
    form.reset();
    form = showMainWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(shownPaintBox(*form) == freshDrawing(*form, 0)) << "the window starts as ever";

    clickNumber(5);
    expectShows({{5}, "5", "Gefunden: 3 von 86"});
    clickNumber(5);
    expectShows({{}, "", "Gefunden: 3 von 86"});
    // The menu reads it as well.
    form.reset();
    form = showMainWindow();
    ASSERT_NE(form, nullptr);
    form->PM1->Popup(*form->PB4, 10, 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->PM1->isVisible(); }, 5000));
    form->PM1->hide();
    expectShows({{}, "", "Gefunden: 3 von 86"});
}

// Each verdict's marks in their own colour, read from the screen over each column's fill: at
// least 3:1 against the fill around them, and each unlike the others and the marks in progress.
TEST_F(FindingTest, EachVerdictColoursItsMarks) {
    QTest::mouseClick(form->LB7->viewport(), Qt::LeftButton, {},
                      form->LB7->visualItemRect(form->LB7->item(1)).center());
    ASSERT_EQ(form->LB7->ItemIndex(), 1) << "four columns, one colour each";
    struct Case {
        const char* verdict;
        std::vector<int> clicks;
    };
    // The top row, one number in each column: a sum that misses, a new group, the group again.
    const std::vector<Case> cases = {
        {"nicht 34", {16, 3, 2, 12}},
        {"neu gefunden", {16, 3, 2, 13}},
        {"schon gefunden", {16, 3, 2, 13}},
    };
    std::vector<QColor> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verdict);
        for (const int number : c.clicks)
            clickNumber(number);
        const QImage screen = shownPaintBox(*form);
        const QColor mark = markPixel(screen, cellOf(16).column, 0);
        for (int column = 0; column < 4; ++column) {
            const view::CellPosition cell = cellOf(c.clicks[static_cast<std::size_t>(column)]);
            EXPECT_EQ(markPixel(screen, cell.column, cell.row), mark);
            const QColor fill = screen.pixelColor(gridOrigin() + cell.column * cellSize() + 30,
                                                  gridOrigin() + cell.row * cellSize() + 3);
            EXPECT_EQ(fill, toQColor(PatternColors[*PatternCellSlot(1, cell.column, cell.row)]));
            EXPECT_GE(contrast(mark, fill), 3.0);
        }
        EXPECT_GE(contrast(mark, Qt::white), 3.0);
        EXPECT_NE(mark, toQColor(view::MarkColor));
        for (const QColor& other : seen)
            EXPECT_NE(mark, other);
        seen.push_back(mark);
    }
    // The first mark of the next group is in progress again.
    clickNumber(5);
    EXPECT_EQ(markPixel(shownPaintBox(*form), cellOf(5).column, cellOf(5).row),
              toQColor(view::MarkColor));
}

// A word of praise at 10 found, on the screen and to a screen reader's announcement, gone with
// the next click; at 86 the menu offers starting again first, and after it, back in its place.
TEST_F(FindingTest, MilestonesPraiseAndAllFoundPutsStartingAgainFirst) {
    const int topRow = *groupIndex({2, 3, 13, 16});
    FoundGroups nine;
    for (int group = 0; nine.count() < 9; ++group)
        if (group != topRow)
            nine.set(static_cast<std::size_t>(group));
    ProgressFile(progressPath).add(nine);
    for (const int number : {16, 3, 2, 13})
        clickNumber(number);
    expectShows({{16, 3, 2, 13},
                 "16 + 3 + 2 + 13 = 34 · neu gefunden, 10 von 86 · eine der vier Reihen",
                 "Gefunden: 10 von 86 · Schon zehn Gruppen – weiter so!",
                 NewGroupMarks});
    clickNumber(5);
    expectShows({{5}, "5", "Gefunden: 10 von 86"});

    QStringList before;
    for (const QAction* action : form->PM1->actions())
        before << action->text();
    FoundGroups allButTopRow;
    allButTopRow.set();
    allButTopRow.reset(static_cast<std::size_t>(topRow));
    // The next start, with all but one found.
    form.reset();
    ProgressFile(progressPath).clear();
    ProgressFile(progressPath).add(allButTopRow);
    form = showMainWindow();
    ASSERT_NE(form, nullptr);
    for (const int number : {16, 3, 2, 13})
        clickNumber(number);
    expectShows({{16, 3, 2, 13},
                 "16 + 3 + 2 + 13 = 34 · neu gefunden, 86 von 86 · eine der vier Reihen",
                 "Gefunden: 86 von 86 · Geschafft! Alle 86 Gruppen gefunden.",
                 NewGroupMarks});
    form->PM1->Popup(*form->PB4, 10, 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->PM1->isVisible(); }, 5000));
    QAction* first = form->PM1->actions().front();
    EXPECT_EQ(first->text(), QString::fromUtf8(texts::finding::Restart));
    {
        // Chosen where it stands, at the top of the open menu.
        BoxAnswerer questions(QuestionBoxName, QMessageBox::Yes);
        QTest::mouseClick(form->PM1, Qt::LeftButton, {}, form->PM1->actionGeometry(first).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !questions.texts.isEmpty(); }, 5000));
    }
    EXPECT_EQ(ProgressFile(progressPath).load().found.count(), 0u);
    expectShows({{}, "", "Gefunden: 0 von 86"});
    form->PM1->Popup(*form->PB4, 10, 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->PM1->isVisible(); }, 5000));
    QStringList order;
    for (const QAction* action : form->PM1->actions())
        order << action->text();
    EXPECT_EQ(order, before) << "starting again is back in its place";
    form->PM1->hide();
}

// The focus frame is a dark line with a light one right inside it, at least 3 pixels together,
// on each column's fill.
TEST_F(FindingTest, TheFocusFrameIsADarkAndALightLineOnEveryFill) {
    QTest::mouseClick(form->LB7->viewport(), Qt::LeftButton, {},
                      form->LB7->visualItemRect(form->LB7->item(1)).center());
    QTest::keyClick(form->LB7, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->PB4);
    for (int column = 0; column < 4; ++column) {
        SCOPED_TRACE(column);
        const QImage screen = shownPaintBox(*form);
        const int x = gridOrigin() + column * cellSize() + cellSize() / 2;
        const int top = gridOrigin();
        const gridlines::FocusLines lines = gridlines::focusLines(
            screen, x, top, top + cellSize() / 4, toQColor(view::FocusColor).rgb(),
            toQColor(view::FocusLightColor).rgb());
        EXPECT_GE(lines.dark, 1);
        EXPECT_GE(lines.light, 1);
        EXPECT_GE(lines.dark + lines.light, 3);
        QTest::keyClick(form->PB4, Qt::Key_Right);
    }
}

} // namespace

namespace accessible {

// Qt hands accessibility events on only while a screen reader is listening, which the offscreen
// platform never has; so what the window tells is read from the accessible tree instead.
class FindingAccessibilityTest : public FindingTest {
protected:
    void SetUp() override {
        FindingTest::SetUp();
        table = QAccessible::queryAccessibleInterface(form->PB4);
        ASSERT_NE(table, nullptr);
    }

    QString cellName(int row, int column) const {
        return table->tableInterface()->cellAt(row, column)->text(QAccessible::Name);
    }

    // What the window's latest announcement says: the text of the window's notification, its
    // own name or its labels', leaving out the notice of a new arrangement.
    QString announcement() const {
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(form.get());
        QString said;
        for (int i = 0; i < frame->childCount(); ++i) {
            QAccessibleInterface* child = frame->child(i);
            if (child == nullptr || child->role() != QAccessible::Notification)
                continue;
            QString text = child->text(QAccessible::Name);
            for (int j = 0; j < child->childCount(); ++j)
                text += child->child(j)->text(QAccessible::Name);
            if (text != QStringLiteral("Neue Anordnung"))
                said = text;
        }
        return said;
    }

    QAccessibleInterface* table = nullptr;
};

// Each cell tells whether its number is marked, wherever the focus is; the focus cell has the
// accessible focus while the square has the keyboard's.
TEST_F(FindingAccessibilityTest, CellsTellTheirMarkAndTheFocusCell) {
    EXPECT_EQ(cellName(1, 2), QStringLiteral("Reihe 2, Spalte 3: 11"));
    EXPECT_FALSE(table->tableInterface()->cellAt(0, 0)->state().focused);

    QTest::keyClick(form->LB7, Qt::Key_Tab);
    QTest::keyClick(form->PB4, Qt::Key_Right);
    QTest::keyClick(form->PB4, Qt::Key_Right);
    QTest::keyClick(form->PB4, Qt::Key_Down);
    EXPECT_EQ(cellName(1, 2), QStringLiteral("Reihe 2, Spalte 3: 11"));
    QTest::keyClick(form->PB4, Qt::Key_Space);
    EXPECT_EQ(cellName(1, 2), QStringLiteral("Reihe 2, Spalte 3: 11, markiert"));
    EXPECT_EQ(cellName(0, 0), QStringLiteral("Reihe 1, Spalte 1: 16"));
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QAccessible::State state = table->tableInterface()->cellAt(row, column)->state();
            EXPECT_TRUE(state.focusable);
            EXPECT_EQ(state.focused, row == 1 && column == 2) << row << "," << column;
        }
    }

    // Back in the list, the mark is still told, with the group of a pattern before it.
    QTest::keyClick(form->PB4, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_FALSE(table->tableInterface()->cellAt(1, 2)->state().focused);
    QTest::keyClick(form->LB7, Qt::Key_Down);
    QTest::keyClick(form->LB7, Qt::Key_Down);
    ASSERT_EQ(form->LB7->ItemIndex(), 2) << "vier Reihen";
    EXPECT_EQ(cellName(1, 2), QStringLiteral("Reihe 2, Spalte 3: 11 in Gruppe 2, markiert"));
    // A mark stays with its number through an operation.
    QTest::mouseClick(form->S24, Qt::LeftButton);
    EXPECT_EQ(cellName(2, 2), QStringLiteral("Reihe 3, Spalte 3: 11 in Gruppe 3, markiert"));
    EXPECT_EQ(cellName(1, 2), QStringLiteral("Reihe 2, Spalte 3: 7 in Gruppe 2"));
}

TEST_F(FindingAccessibilityTest, MarksVerdictsAndRevealedGroupsAreAnnounced) {
    const auto click = [this](int number) { return [this, number] { clickNumber(number); }; };
    const auto key = [this](Qt::Key k) { return [this, k] { QTest::keyClick(form->PB4, k); }; };
    const std::vector<std::pair<std::function<void()>, QString>> steps = {
        {click(16), QStringLiteral("16 markiert. Summe 16")},
        {click(3), QStringLiteral("3 markiert. 16 + 3 = 19")},
        {click(2), QStringLiteral("2 markiert. 16 + 3 + 2 = 21")},
        {click(13), QStringLiteral("13 markiert. 16 + 3 + 2 + 13 = 34. Neu gefunden, 1 von 86, "
                                   "eine der vier Reihen")},
        {click(13), QStringLiteral("13 markiert. Summe 13")},
        {key(Qt::Key_Escape), QStringLiteral("Alle Markierungen aufgehoben")},
        {[this] { choose(texts::finding::ShowAll); },
         QStringLiteral("Gruppe 1 von 86: 1 + 2 + 15 + 16. Noch nicht gefunden")},
        {key(Qt::Key_PageDown),
         QStringLiteral("Gruppe 2 von 86: 1 + 3 + 14 + 16. Noch nicht gefunden")},
        {[this] { choose(texts::finding::ShowFound); },
         QStringLiteral("Gefundene Gruppe 1 von 1: 2 + 3 + 13 + 16")},
    };
    for (const auto& [act, said] : steps) {
        act();
        EXPECT_EQ(announcement(), said);
    }
}

// From any of the eight arrangements the menu sets the starting one again: the drawing is the
// one from before the operations, marks and pattern included, and screen readers hear it as an
// operation with the arrangement it made.
TEST_F(FindingAccessibilityTest, TheStartingArrangementComesBackWithTheMarks) {
    QTest::mouseClick(form->LB7->viewport(), Qt::LeftButton, {},
                      form->LB7->visualItemRect(form->LB7->item(4)).center());
    clickNumber(16);
    clickNumber(7);
    const Arrangement start = Square;
    const QImage before = shownPaintBox(*form);
    const std::vector<std::vector<TSpeedButton*>> operations = {
        {},          {form->S8},  {form->S8, form->S8}, {form->S8, form->S8, form->S8},
        {form->S24}, {form->S26}, {form->S9},           {form->S10},
    };
    std::set<Arrangement> reached;
    for (const std::vector<TSpeedButton*>& buttons : operations) {
        SCOPED_TRACE(std::to_string(buttons.size()) + " operations");
        for (TSpeedButton* button : buttons)
            QTest::mouseClick(button, Qt::LeftButton);
        reached.insert(Square);
        choose(texts::finding::StartingArrangement);
        EXPECT_EQ(Square, start);
        EXPECT_EQ(form->shownMarking().marked(), (std::vector<std::uint8_t>{16, 7}));
        EXPECT_TRUE(shownPaintBox(*form) == before);
        const QString said = announcement();
        EXPECT_TRUE(said.startsWith(QStringLiteral("Zurück zur Ausgangsstellung. Neue Anordnung: "
                                                   "Reihe 1: 16, 3, 2, 13, ")))
            << said.toStdString();
    }
    EXPECT_EQ(reached.size(), operations.size()) << "not every arrangement was tried";
    EXPECT_EQ(form->LB7->ItemIndex(), 4);
}

} // namespace accessible
