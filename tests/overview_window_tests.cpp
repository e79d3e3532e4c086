// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The overview of the 86 groups beside the main window, on Qt's offscreen platform: opened by
// its key and the square's menu, its items read as a screen reader reads them, its pixels and
// its filter checked against the arrangement on the square, and its keys driven with QTest.
#include "groupoverview.h"
#include "groups.h"
#include "groupsketch.h"
#include "mainwindow.h"
#include "patterns.h"
#include "progressfile.h"
#include "square.h"
#include "tcanvas.h"
#include "tform10.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QLockFile>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Filter = GroupOverview::Filter;

// The groups that fill one slot of one of the list's patterns on the square as it stands now,
// gathered from the patterns' cells.
std::set<int> patternGroupsOnTheSquare() {
    std::set<int> groups;
    for (SumPattern pattern = 1; pattern < PatternCount; ++pattern)
        for (int slot = 0; slot < 4; ++slot) {
            std::vector<std::uint8_t> numbers;
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 4; ++r)
                    if (PatternCellSlot(pattern, c, r) == slot)
                        numbers.push_back(CellValue(c, r));
            if (numbers.size() != 4)
                continue;
            if (const auto group = groupIndex({numbers[0], numbers[1], numbers[2], numbers[3]}))
                groups.insert(*group);
        }
    return groups;
}

std::string sumOf(int group) {
    std::string text;
    for (const std::uint8_t number : SumGroups()[static_cast<std::size_t>(group)])
        text += (text.empty() ? "" : " + ") + std::to_string(number);
    return text;
}

class OverviewTest : public testing::Test {
protected:
    void SetUp() override {
        removeProgress();
        form = showMainWindow();
        ASSERT_NE(form, nullptr);
    }

    void TearDown() override {
        form.reset();
        removeProgress();
    }

    static void removeProgress() {
        QDir(QFileInfo(ProgressFile::defaultPath()).absolutePath()).removeRecursively();
        QDir(QFileInfo(ProgressFile::oldDefaultPath()).absolutePath()).removeRecursively();
    }

    QPoint cellCentre(int column, int row) const {
        const view::GridGeometry grid = form->squareGrid();
        const view::CellRect cell = grid.cell(column, row);
        return {(cell.x1 + cell.x2) / 2, (cell.y1 + cell.y2) / 2};
    }

    void find(const NumberGroup& numbers) const {
        for (const std::uint8_t number : numbers)
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 4; ++r)
                    if (CellValue(c, r) == number)
                        QTest::mouseClick(form->PB4, Qt::LeftButton, {}, cellCentre(c, r));
    }

    // Opens the overview with its key on the main window.
    GroupOverview* open() const {
        form->activateWindow();
        QTest::keyClick(form.get(), Qt::Key_G, Qt::ControlModifier);
        GroupOverview* overview = form->overview();
        if (overview == nullptr || !QTest::qWaitForWindowExposed(overview))
            return nullptr;
        return overview;
    }

    // The groups the list shows, in its order.
    static std::vector<int> shownGroups(const GroupOverview& overview) {
        std::vector<int> groups;
        const QAbstractItemModel& model = *overview.groupList()->model();
        for (int row = 0; row < model.rowCount(); ++row)
            groups.push_back(model.index(row, 0).data(Qt::UserRole).toInt());
        return groups;
    }

    // What a screen reader reads for each item of the list, by group.
    static std::vector<std::pair<int, std::string>> heardItems(const GroupOverview& overview) {
        std::vector<std::pair<int, std::string>> heard;
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(overview.groupList());
        const std::vector<int> groups = shownGroups(overview);
        if (list == nullptr || list->childCount() != static_cast<int>(groups.size())) {
            ADD_FAILURE() << "the list's items are not all accessible";
            return heard;
        }
        for (int i = 0; i < list->childCount(); ++i)
            heard.emplace_back(groups[static_cast<std::size_t>(i)],
                               list->child(i)->text(QAccessible::Name).toStdString());
        return heard;
    }

    // Which of a small square's sixteen cells the screen shows filled, storage order, and
    // whether any of its cells has anything but white and black on it.
    static std::vector<bool> filledCells(GroupOverview& overview, int group) {
        QListView& list = *overview.groupList();
        const QAbstractItemModel& model = *list.model();
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            if (index.data(Qt::UserRole).toInt() != group)
                continue;
            list.scrollTo(index);
            const QImage screen = list.viewport()->grab().toImage();
            const QRect sketch = GroupOverview::sketchRect(list.visualRect(index));
            std::vector<bool> filled;
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 4; ++r) {
                    // Near a cell's top-left corner, away from its number.
                    const QPoint at = sketch.topLeft() + QPoint(c * GroupOverview::SketchCell + 3,
                                                                r * GroupOverview::SketchCell + 3);
                    filled.push_back(screen.pixelColor(at) == toQColor(view::GroupSketchFill));
                }
            return filled;
        }
        ADD_FAILURE() << "group " << group << " is not shown";
        return {};
    }

    // The colour of an item's top-left corner on the screen, outside its small square.
    static QColor itemCorner(GroupOverview& overview, int group) {
        QListView& list = *overview.groupList();
        const QAbstractItemModel& model = *list.model();
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            if (index.data(Qt::UserRole).toInt() == group) {
                list.scrollTo(index);
                return list.viewport()->grab().toImage().pixelColor(
                    list.visualRect(index).topLeft() + QPoint(2, 2));
            }
        }
        ADD_FAILURE() << "group " << group << " is not shown";
        return {};
    }

    // The cells of the square that hold the group's numbers now, storage order.
    static std::vector<bool> cellsOnTheSquare(int group) {
        const NumberGroup& numbers = SumGroups()[static_cast<std::size_t>(group)];
        std::vector<bool> cells;
        for (std::size_t i = 0; i < 16; ++i)
            cells.push_back(std::ranges::find(numbers, Square[i]) != numbers.end());
        return cells;
    }

    void selectGroup(GroupOverview& overview, int group) const {
        const QAbstractItemModel& model = *overview.groupList()->model();
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.index(row, 0).data(Qt::UserRole).toInt() == group)
                overview.groupList()->setCurrentIndex(model.index(row, 0));
        ASSERT_EQ(overview.currentGroup(), group);
    }

    std::unique_ptr<TForm10> form;
};

TEST_F(OverviewTest, OpensByKeyAndMenuBesideTheMainWindowAndEscapeClosesIt) {
    const QImage before = shownPaintBox(*form);
    GroupOverview* overview = open();
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->isWindow());
    EXPECT_EQ(overview->parentWidget(), form.get());
    EXPECT_FALSE(overview->isModal());
    EXPECT_EQ(overview->windowTitle(), QStringLiteral("Übersicht der Gruppen"));
    EXPECT_TRUE(overview->isActiveWindow() || QTest::qWaitForWindowActive(overview));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(shownPaintBox(*form) == before) << "opening the overview changes the square";

    QTest::keyClick(overview->groupList(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !overview->isVisible(); }, 5000));
    EXPECT_TRUE(form->isVisible());

    // The square's menu opens the same window again.
    QAction* item = nullptr;
    for (QAction* action : form->PM1->actions())
        if (action->text() == QStringLiteral("&Übersicht der Gruppen"))
            item = action;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    item->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return overview->isVisible(); }, 5000));
    EXPECT_EQ(form->overview(), overview);
}

// Found groups are read with their numbers and drawn with their cells filled; the others by
// their place only, drawn as an empty grid. The count stands at the top.
TEST_F(OverviewTest, ItemsSayAndShowWhichGroupsAreFound) {
    const std::vector<NumberGroup> found = {{1, 2, 15, 16}, {1, 4, 13, 16}};
    for (const NumberGroup& numbers : found)
        find(numbers);
    GroupOverview* overview = open();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->countLabel()->text(), QStringLiteral("Gefunden: 2 von 86"));
    // A screen reader hears the count with the list's name.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(overview->groupList())->text(QAccessible::Name),
              QStringLiteral("Die Gruppen. Gefunden: 2 von 86"));

    std::set<int> foundGroups;
    for (const NumberGroup& numbers : found)
        foundGroups.insert(*groupIndex(numbers));
    const auto heard = heardItems(*overview);
    ASSERT_EQ(heard.size(), 86u);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const auto& [group, text] = heard[i];
        EXPECT_EQ(group, static_cast<int>(i)) << "the fixed order";
        const std::string place = "Gruppe " + std::to_string(group + 1);
        EXPECT_EQ(text, foundGroups.contains(group) ? place + ": " + sumOf(group) + ", gefunden"
                                                    : place + ", noch nicht gefunden");
    }
    EXPECT_EQ(heard[*groupIndex({1, 4, 13, 16})].second, "Gruppe 3: 1 + 4 + 13 + 16, gefunden");

    for (const int group : {*groupIndex({1, 2, 15, 16}), *groupIndex({1, 4, 13, 16}), 5, 85}) {
        SCOPED_TRACE(group);
        const std::vector<bool> expected =
            foundGroups.contains(group) ? cellsOnTheSquare(group) : std::vector<bool>(16, false);
        EXPECT_EQ(filledCells(*overview, group), expected);
    }
}

// The switch shows all groups, those of the list's patterns on the square as it stands, or the
// others, and the small squares follow every operation on the square. The operations map the
// patterns onto one another, so which groups the patterns hold stays the same.
TEST_F(OverviewTest, FilterAndSmallSquaresFollowTheArrangement) {
    const int group = *groupIndex({1, 2, 15, 16});
    find({1, 2, 15, 16});
    GroupOverview* overview = open();
    ASSERT_NE(overview, nullptr);

    const std::vector<std::pair<std::string, std::function<void()>>> operations = {
        {"start", [] {}},
        {"flip top to bottom", [&] { form->S24->click(); }},
        {"flip left to right", [&] { form->S26->click(); }},
        {"quarter turn", [&] { form->S8->click(); }},
        {"main diagonal", [&] { form->S9->click(); }},
        {"anti-diagonal", [&] { form->S10->click(); }},
    };
    for (const auto& [name, operate] : operations) {
        SCOPED_TRACE(name);
        operate();
        const std::set<int> inPatterns = patternGroupsOnTheSquare();
        std::vector<int> others;
        for (int g = 0; g < GroupCount; ++g)
            if (!inPatterns.contains(g))
                others.push_back(g);

        overview->filterBox()->setCurrentIndex(1);
        EXPECT_EQ(overview->filter(), Filter::PatternGroups);
        EXPECT_EQ(shownGroups(*overview), std::vector<int>(inPatterns.begin(), inPatterns.end()));
        overview->filterBox()->setCurrentIndex(2);
        EXPECT_EQ(overview->filter(), Filter::OtherGroups);
        EXPECT_EQ(shownGroups(*overview), others);
        overview->setFilter(Filter::All);
        EXPECT_EQ(overview->filterBox()->currentIndex(), 0);
        EXPECT_EQ(shownGroups(*overview).size(), 86u);

        EXPECT_EQ(filledCells(*overview, group), cellsOnTheSquare(group));
    }
}

// A group found in the main window, or kept by another window meanwhile, shows at once.
TEST_F(OverviewTest, UpdatesAsGroupsAreFoundHereAndElsewhere) {
    GroupOverview* overview = open();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->countLabel()->text(), QStringLiteral("Gefunden: 0 von 86"));

    const int here = *groupIndex({1, 2, 15, 16});
    const int elsewhere = *groupIndex({1, 4, 13, 16});
    const QString path = ProgressFile::defaultPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QLockFile other(path + QStringLiteral(".lock"));
    ASSERT_TRUE(other.lock());
    find({1, 2, 15, 16});
    EXPECT_EQ(overview->countLabel()->text(), QStringLiteral("Gefunden: 1 von 86"));
    EXPECT_EQ(heardItems(*overview)[here].second, "Gruppe 1: 1 + 2 + 15 + 16, gefunden");

    // The other window keeps a group of its own and lets go; this one reads it on its next try.
    other.unlock();
    ProgressFile(path).add(elsewhere);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return overview->countLabel()->text() == QStringLiteral("Gefunden: 2 von 86"); },
        10000));
    EXPECT_EQ(heardItems(*overview)[elsewhere].second, "Gruppe 3: 1 + 4 + 13 + 16, gefunden");
    EXPECT_EQ(filledCells(*overview, elsewhere), cellsOnTheSquare(elsewhere));
}

// The arrow keys move from small square to small square; Enter shows the group on the square
// as the review does, among the found groups or among all.
TEST_F(OverviewTest, KeysMoveAndEnterShowsTheGroupOnTheSquare) {
    const int foundGroup = *groupIndex({1, 4, 13, 16});
    find({1, 4, 13, 16});
    GroupOverview* overview = open();
    ASSERT_NE(overview, nullptr);
    QListView* list = overview->groupList();
    list->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }, 5000));

    selectGroup(*overview, 10);
    QTest::keyClick(list, Qt::Key_Right);
    EXPECT_EQ(overview->currentGroup(), 11);
    // The item the keys are on stands out in the selection's colour, the one they left not.
    EXPECT_EQ(itemCorner(*overview, 11),
              list->palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_NE(itemCorner(*overview, 10),
              list->palette().color(QPalette::Active, QPalette::Highlight));
    QTest::keyClick(list, Qt::Key_Left);
    EXPECT_EQ(overview->currentGroup(), 10);
    QTest::keyClick(list, Qt::Key_Down);
    const int perRow = *overview->currentGroup() - 10;
    EXPECT_GT(perRow, 1) << "Down goes to the next row";
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(overview->currentGroup(), 10);

    struct Case {
        int group;
        bool found;
    };
    for (const Case c : {Case{foundGroup, true}, Case{40, false}, Case{0, false}}) {
        SCOPED_TRACE(c.group);
        selectGroup(*overview, c.group);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(form->reviewedGroup(), c.group);
        EXPECT_EQ(form->shownMarking(), Marking::ofGroup(c.group));
        // The review goes on from there: among the found ones only one, among all the next.
        form->NextGroupC(form.get());
        EXPECT_EQ(form->reviewedGroup(), c.found ? c.group : (c.group + 1) % GroupCount);
        EXPECT_TRUE(overview->isVisible()) << "the overview stays open";
    }
}

// Where groups not yet found may not be seen, they are left out, and every filter applies to
// the found ones alone.
TEST_F(OverviewTest, GroupsNotFoundCanBeLeftOut) {
    const std::vector<NumberGroup> found = {{1, 2, 15, 16}, {1, 4, 13, 16}, {2, 3, 13, 16}};
    for (const NumberGroup& numbers : found)
        find(numbers);
    std::vector<int> foundGroups;
    for (const NumberGroup& numbers : found)
        foundGroups.push_back(*groupIndex(numbers));
    std::ranges::sort(foundGroups);

    GroupOverview* overview = open();
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->showsUnfound());
    overview->setShowsUnfound(false);
    EXPECT_EQ(shownGroups(*overview), foundGroups);
    for (const auto& [group, text] : heardItems(*overview))
        EXPECT_EQ(text.substr(text.size() - 10), ", gefunden") << group;
    EXPECT_EQ(overview->countLabel()->text(), QStringLiteral("Gefunden: 3 von 86"));
    EXPECT_TRUE(overview->currentGroup().has_value());

    const std::set<int> inPatterns = patternGroupsOnTheSquare();
    for (const Filter filter : {Filter::PatternGroups, Filter::OtherGroups}) {
        overview->setFilter(filter);
        std::vector<int> expected;
        for (const int group : foundGroups)
            if (inPatterns.contains(group) == (filter == Filter::PatternGroups))
                expected.push_back(group);
        EXPECT_EQ(shownGroups(*overview), expected);
    }

    // A group found while they are left out joins the list.
    overview->setFilter(Filter::All);
    find({3, 4, 12, 15});
    EXPECT_EQ(shownGroups(*overview).size(), 4u);
    overview->setShowsUnfound(true);
    EXPECT_EQ(shownGroups(*overview).size(), 86u);
}

} // namespace
