// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window through Qt's accessibility interface, as a screen reader reads it, on the
// offscreen platform: the controls' names, the drawing of the square as a 4 × 4 table whose
// cells and description follow the user's selections and the symmetry buttons, and what the
// window announces.
#include "mainwindow.h"
#include "patterns.h"
#include "square.h"
#include "squareaccessible.h"
#include "symmetry.h"
#include "tform10.h"
#include "tpaintbox.h"

#include <QAccessible>
#include <QApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

QString name(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface != nullptr ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

// The latest announcement of the window: the frame's last child, if it is a notification.
QAccessibleInterface* latestAnnouncement(QWidget& window) {
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
    QAccessibleInterface* last = frame->child(frame->childCount() - 1);
    return last != nullptr && last->role() == QAccessible::Notification ? last : nullptr;
}

// What a notification shows on a braille display: the texts of its labels.
QString brailleText(QAccessibleInterface* notification) {
    QStringList labels;
    for (int i = 0; i < notification->childCount(); ++i)
        if (notification->child(i)->role() == QAccessible::StaticText)
            labels << notification->child(i)->text(QAccessible::Name);
    return labels.join(QLatin1Char(' '));
}

// What the square tells the learner who points at it.
const QString SquareHint = QStringLiteral(
    "Klicke vier Zahlen an, die zusammen 34 ergeben. Rechtsklick: weitere Möglichkeiten");

// The square row by row, as the announcements write it: "Reihe 1: 16, 3, 2, 13, Reihe 2: ...".
QString rowsOf(const Arrangement& square) {
    QStringList rows;
    for (int r = 0; r < 4; ++r) {
        QStringList numbers;
        for (int c = 0; c < 4; ++c)
            numbers << QString::number(square[cellIndex(c, r)]);
        rows << QStringLiteral("Reihe %1: %2").arg(r + 1).arg(numbers.join(QStringLiteral(", ")));
    }
    return rows.join(QStringLiteral(", "));
}

class AccessibilityTest : public testing::Test {
protected:
    void SetUp() override {
        form = showMainWindow();
        ASSERT_NE(form, nullptr);
        table = QAccessible::queryAccessibleInterface(form->PB4);
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->tableInterface(), nullptr) << "the drawing is no table";
    }

    QString cell(int row, int column) const {
        QAccessibleInterface* iface = table->tableInterface()->cellAt(row, column);
        return iface != nullptr ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
    }

    // What the table's description says of the pattern: all of it but the square's tool tip,
    // with which it ends.
    QString description() const {
        const QString full = table->text(QAccessible::Description);
        const QString tip = QStringLiteral(". ") + SquareHint;
        EXPECT_TRUE(full.endsWith(tip)) << full.toStdString();
        return full.endsWith(tip) ? full.chopped(tip.size()) : full;
    }

    void clickEntry(int index) const {
        QTest::mouseClick(form->LB7->viewport(), Qt::LeftButton, {},
                          form->LB7->visualItemRect(form->LB7->item(index)).center());
    }

    void click(QWidget* button) const {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // Every cell's text begins with the number that Square holds for it, and names a group
    // exactly where the selected pattern highlights the cell.
    void expectCellsFollowTheSquare(const std::string& when) const {
        SCOPED_TRACE(when);
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                const QString text = cell(row, column);
                const QString number = QString::number(CellValue(column, row));
                const QString place =
                    QStringLiteral("Reihe %1, Spalte %2: ").arg(row + 1).arg(column + 1);
                EXPECT_TRUE(text.startsWith(place)) << text.toStdString();
                EXPECT_EQ(text.mid(place.size()).section(' ', 0, 0), number)
                    << "row " << row << " column " << column << ": " << text.toStdString();
                const bool grouped =
                    PatternCellSlot(form->LB7->ItemIndex(), column, row).has_value();
                EXPECT_EQ(text.contains(QStringLiteral(" in Gruppe ")), grouped)
                    << "row " << row << " column " << column << ": " << text.toStdString();
            }
        }
    }

    QImage shown() const { return shownPaintBox(*form); }

    std::unique_ptr<TForm10> form;
    QAccessibleInterface* table = nullptr;
};

TEST_F(AccessibilityTest, EveryControlWithoutTextOfItsOwnHasAName) {
    // The list is named by the sentence above it, which its entries complete.
    EXPECT_EQ(name(form->LB7), QStringLiteral("Die magische Summe von 34 tritt auf, in"));
    EXPECT_EQ(name(form->S24), QStringLiteral("An der waagrechten Mittellinie spiegeln"));
    EXPECT_EQ(name(form->S26), QStringLiteral("An der senkrechten Mittellinie spiegeln"));
    EXPECT_EQ(name(form->S8),
              QStringLiteral("Um eine Vierteldrehung gegen den Uhrzeigersinn drehen"));
    EXPECT_EQ(name(form->S9), QStringLiteral("An der Hauptdiagonale spiegeln"));
    EXPECT_EQ(name(form->S10), QStringLiteral("An der Nebendiagonale spiegeln"));
    EXPECT_EQ(name(form->I5), QStringLiteral("Kupferstich des magischen Quadrats"));
    EXPECT_EQ(name(form->PB4), QStringLiteral("Zeichnung des magischen Quadrats"));

    // Five different operations, five different names, each read as a button.
    QStringList buttons;
    for (QWidget* button : {form->S24, form->S26, form->S8, form->S9, form->S10}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
        buttons << iface->text(QAccessible::Name);
    }
    buttons.removeDuplicates();
    EXPECT_EQ(buttons.size(), 5);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->LB7)->role(), QAccessible::List);
}

TEST_F(AccessibilityTest, RolesAndNamesOfTheWindowTheLabelsAndThePicture) {
    struct Case {
        QObject* object;
        QAccessible::Role role;
        QString name;
    };
    for (const Case& c : std::vector<Case>{
             {form.get(), QAccessible::Window, QStringLiteral("Quembels magisches Quadrat")},
             {form->L48, QAccessible::Heading,
              QStringLiteral("Magisches Quadrat der Ordnung 4 aus Quembels \"Melancholia\"")},
             {form->L32, QAccessible::StaticText, QStringLiteral("Symmetrieoperationen")},
             {form->L16, QAccessible::StaticText,
              QStringLiteral("Die magische Summe von 34 tritt auf, in ...")},
             {form->I5, QAccessible::Graphic, QStringLiteral("Kupferstich des magischen Quadrats")},
         }) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c.object);
        ASSERT_NE(iface, nullptr) << c.name.toStdString();
        EXPECT_EQ(iface->role(), c.role) << c.name.toStdString();
        EXPECT_EQ(iface->text(QAccessible::Name), c.name);
    }
}

TEST_F(AccessibilityTest, TheBlankEntryIsNamedYetShowsBlank) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->LB7);
    ASSERT_EQ(list->childCount(), PatternCount);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), QStringLiteral("kein Summenmuster"));
    EXPECT_EQ(form->LB7->item(0)->text(), QStringLiteral(" "));
    // The others are named by the text they show.
    for (int index = 1; index < PatternCount; ++index)
        EXPECT_EQ(list->child(index)->text(QAccessible::Name), form->LB7->item(index)->text());
}

TEST_F(AccessibilityTest, TheDrawingIsAFourByFourTableOfCells) {
    QAccessibleTableInterface* grid = table->tableInterface();
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->columnCount(), 4);
    // Sixteen cells and, last, the caption: the drawing's name in its margin above the grid, a
    // line of its own when a screen reader reviews the window line by line.
    EXPECT_EQ(table->childCount(), 17);
    QAccessibleInterface* caption = table->child(16);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(grid->caption(), caption);
    EXPECT_EQ(caption->role(), QAccessible::StaticText);
    EXPECT_EQ(caption->parent(), table);
    EXPECT_EQ(table->indexOfChild(caption), 16);
    EXPECT_EQ(caption->text(QAccessible::Name), QStringLiteral("Zeichnung des magischen Quadrats"));
    const QRect drawing(form->PB4->mapToGlobal(QPoint(0, 0)), form->PB4->size());
    EXPECT_TRUE(drawing.contains(caption->rect())) << "outside the drawing";
    EXPECT_FALSE(caption->rect().isEmpty());
    EXPECT_EQ(caption->rect().width(), drawing.width());
    EXPECT_FALSE(caption->rect().intersects(grid->cellAt(0, 0)->rect())) << "over the grid";
    EXPECT_EQ(grid->cellAt(4, 0), nullptr);
    EXPECT_EQ(grid->cellAt(0, -1), nullptr);

    const int cellSize = expectedCellSize(form->Height());
    const int grid0 = (form->PB4->width() - 4 * cellSize) / 2;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(column));
            QAccessibleInterface* iface = grid->cellAt(row, column);
            ASSERT_NE(iface, nullptr);
            EXPECT_EQ(iface->role(), QAccessible::Cell);
            EXPECT_EQ(iface->parent(), table);
            EXPECT_EQ(table->child(row * 4 + column), iface);
            EXPECT_EQ(table->indexOfChild(iface), row * 4 + column);
            QAccessibleTableCellInterface* place = iface->tableCellInterface();
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(place->rowIndex(), row);
            EXPECT_EQ(place->columnIndex(), column);
            EXPECT_EQ(place->table(), table);

            // Where the drawing puts the cell, so that a pointer or a magnifier finds it.
            const QPoint topLeft =
                form->PB4->mapToGlobal(QPoint(grid0 + column * cellSize, grid0 + row * cellSize));
            EXPECT_EQ(iface->rect(), QRect(topLeft, QSize(cellSize + 1, cellSize + 1)));
            const QPoint inside = topLeft + QPoint(cellSize / 2, cellSize / 2);
            EXPECT_EQ(table->childAt(inside.x(), inside.y()), iface);
        }
    }
    const QPoint corner = form->PB4->mapToGlobal(QPoint(2, 2));
    EXPECT_EQ(table->childAt(corner.x(), corner.y()), nullptr) << "white margin is no cell";
}

TEST_F(AccessibilityTest, CellsAndDescriptionFollowSelectionsAndOperations) {
    const QString none = QStringLiteral("Kein Summenmuster ausgewählt");
    EXPECT_EQ(cell(0, 0), QStringLiteral("Reihe 1, Spalte 1: 16"));
    EXPECT_EQ(description(), none);
    expectCellsFollowTheSquare("at start");

    clickEntry(3);
    EXPECT_EQ(cell(0, 0), QStringLiteral("Reihe 1, Spalte 1: 16 in Gruppe 1"));
    EXPECT_EQ(cell(0, 3), QStringLiteral("Reihe 1, Spalte 4: 13 in Gruppe 2"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("Reihe 1, Spalte 2: 3"));
    EXPECT_EQ(description(),
              QStringLiteral("zwei Diagonalen: Gruppe 1 ergibt 34, Gruppe 2 ergibt 34"));
    expectCellsFollowTheSquare("zwei Diagonalen");

    // Mirrored left to right, the top row reads 13 2 3 16; the groups keep their places.
    click(form->S26);
    EXPECT_EQ(cell(0, 0), QStringLiteral("Reihe 1, Spalte 1: 13 in Gruppe 1"));
    EXPECT_EQ(cell(0, 3), QStringLiteral("Reihe 1, Spalte 4: 16 in Gruppe 2"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("Reihe 1, Spalte 2: 2"));
    expectCellsFollowTheSquare("after the mirroring");

    // Down to "zwei Quadraten": the corners and the centre. Row 1 now reads 8 11 10 5.
    QTest::keyClick(form->LB7, Qt::Key_Down);
    EXPECT_EQ(cell(1, 1), QStringLiteral("Reihe 2, Spalte 2: 11 in Gruppe 2"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("Reihe 2, Spalte 1: 8"));
    EXPECT_EQ(cell(3, 3), QStringLiteral("Reihe 4, Spalte 4: 4 in Gruppe 1"));
    EXPECT_EQ(description(),
              QStringLiteral("zwei Quadraten: Gruppe 1 ergibt 34, Gruppe 2 ergibt 34"));
    expectCellsFollowTheSquare("zwei Quadraten");

    for (QWidget* button : {form->S24, form->S8, form->S9, form->S10}) {
        click(button);
        expectCellsFollowTheSquare("after a button");
    }

    QTest::keyClick(form->LB7, Qt::Key_End);
    EXPECT_TRUE(description().startsWith(QStringLiteral("zwei verschobene Spalten:")));
    EXPECT_FALSE(cell(0, 0).contains(QStringLiteral("Gruppe")));
    expectCellsFollowTheSquare("the last entry");

    QTest::keyClick(form->LB7, Qt::Key_Home);
    EXPECT_EQ(description(), none);
    expectCellsFollowTheSquare("the blank entry");
}

TEST_F(AccessibilityTest, DescriptionIsComputedFromTheNumbersWhenAsked) {
    // Not a magic square: the sums can only come from the numbers themselves.
    for (int i = 0; i < 16; ++i)
        Square[i] = static_cast<std::uint8_t>(i + 1);
    clickEntry(2);
    EXPECT_EQ(description(), QStringLiteral("vier Reihen: Gruppe 1 ergibt 28, Gruppe 2 ergibt 32, "
                                            "Gruppe 3 ergibt 36, Gruppe 4 ergibt 40"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("Reihe 1, Spalte 2: 5 in Gruppe 1"));
}

TEST_F(AccessibilityTest, ScreenReadersAreToldWhatChangedAndNothingElse) {
    // The window's show told the square it starts with: nothing is left to tell.
    SquareAnnouncement told = announceSquare(*form->PB4);
    EXPECT_TRUE(told.cells.empty());
    EXPECT_FALSE(told.table);
    EXPECT_FALSE(told.description);

    // Selected from the program, with no drawing: the eight cells on the diagonals gain their
    // groups, and the description names the pattern.
    form->LB7->setItemIndex(3);
    told = announceSquare(*form->PB4);
    std::vector<int> diagonals;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (column == row || column == 3 - row)
                diagonals.push_back(row * 4 + column);
    EXPECT_EQ(told.cells, diagonals);
    EXPECT_TRUE(told.table);
    EXPECT_TRUE(told.description);
    EXPECT_TRUE(announceSquare(*form->PB4).cells.empty()) << "told twice";

    // A mirroring moves the numbers of all sixteen cells; both diagonals still make 34.
    FlipTopBottom();
    told = announceSquare(*form->PB4);
    EXPECT_EQ(told.cells.size(), 16u);
    EXPECT_TRUE(told.table);
    EXPECT_FALSE(told.description);

    // What the user does is told as it is done: nothing is left to tell. Each of the marks, the
    // review and clearing the marks changes what some cell says. Marks and the review read the
    // groups found, from the test process's own folders.
    const QPoint firstCell = form->PB4->rect().center() - QPoint(CellSize, CellSize);
    const std::vector<std::pair<std::string, std::function<void()>>> actions = {
        {"an operation", [&] { click(form->S8); }},
        {"an entry clicked", [&] { clickEntry(10); }},
        {"the list walked", [&] { QTest::keyClick(form->LB7, Qt::Key_Down); }},
        {"an operation by its key",
         [&] { QTest::keyClick(form->LB7, Qt::Key_N, Qt::AltModifier); }},
        {"a mark by the mouse",
         [&] { QTest::mouseClick(form->PB4, Qt::LeftButton, {}, firstCell); }},
        {"a mark by the keyboard",
         [&] {
             QTest::keyClick(form->PB4, Qt::Key_Right);
             QTest::keyClick(form->PB4, Qt::Key_Space);
         }},
        {"the marks cleared", [&] { QTest::keyClick(form->PB4, Qt::Key_Escape); }},
        {"a review started", [&] { form->ShowAllC(form.get()); }},
        {"a review step", [&] { form->NextGroupC(form.get()); }},
        {"the review ended", [&] { form->EndReviewC(form.get()); }},
    };
    for (const auto& [what, act] : actions) {
        SCOPED_TRACE(what);
        act();
        told = announceSquare(*form->PB4);
        EXPECT_TRUE(told.cells.empty());
        EXPECT_FALSE(told.description);
    }
}

// Each entry tells its groups with their numbers as they stand now: the quarter turn brings the
// right column to the top row, 13 8 12 1.
TEST_F(AccessibilityTest, EntriesDescribeTheirGroupsAsTheSquareStandsNow) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->LB7);
    const auto entry = [&](int index) {
        return list->child(index)->text(QAccessible::Description);
    };
    // Described only once a screen reader listens, and then at once; with none, setting the
    // descriptions would only cost the list a paint.
    ASSERT_FALSE(QAccessible::isActive()) << "a screen reader listens to the test";
    EXPECT_EQ(entry(3), QString());
    QAccessible::setActive(true);
    const auto quiet = qScopeGuard([] { QAccessible::setActive(false); });
    EXPECT_EQ(entry(3), QStringLiteral("Gruppe 1: 16, 10, 7, 1, Summe 34, "
                                       "Gruppe 2: 13, 11, 6, 4, Summe 34"));
    EXPECT_EQ(entry(0), QStringLiteral("Reihe 1: 16, 3, 2, 13, Reihe 2: 5, 10, 11, 8, "
                                       "Reihe 3: 9, 6, 7, 12, Reihe 4: 4, 15, 14, 1"));
    click(form->S8);
    EXPECT_EQ(entry(2).left(44), QStringLiteral("Gruppe 1: 13, 8, 12, 1, Summe 34, Gruppe 2: "));
    EXPECT_EQ(entry(0).left(26), QStringLiteral("Reihe 1: 13, 8, 12, 1, Rei"));
}

// Whoever selects an entry, a screen reader through its toggle included, the square is drawn
// with it, and the list's keyboard focus goes with it.
TEST_F(AccessibilityTest, ToggledEntryIsDrawnAndHasTheFocus) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->LB7);
    for (int index : {3, 10, 0, 17}) {
        SCOPED_TRACE("entry " + std::to_string(index));
        list->child(index)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(form->LB7->ItemIndex(), index);
        EXPECT_EQ(form->LB7->currentRow(), index);
        EXPECT_TRUE(list->child(index)->state().focused);
        EXPECT_EQ(QApplication::focusWidget(), form->LB7);
        EXPECT_TRUE(shown() == freshDrawing(*form, index)) << "not drawn";
        expectCellsFollowTheSquare("after the toggle");
    }
}

// Four presses, four quarter turns: each lands at once, and the drawing follows each.
TEST_F(AccessibilityTest, EveryPressOfAButtonIsOneOperationAtOnce) {
    clickEntry(1);
    QAccessibleActionInterface* rotate =
        QAccessible::queryAccessibleInterface(form->S8)->actionInterface();
    Arrangement expected = Square;
    for (int press = 1; press <= 4; ++press) {
        // The quarter turn counter-clockwise, worked out here: cell (c, r) takes (3 - r, c).
        const Arrangement before = expected;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                expected[cellIndex(c, r)] = before[cellIndex(3 - r, c)];
        rotate->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(Square, expected) << "press " << press;
        EXPECT_TRUE(shown() == freshDrawing(*form, 1)) << "press " << press;
    }
    // A press that Qt would carry out later holds its button down until then.
    EXPECT_FALSE(form->S8->isDown()) << "a press still to come";
    QApplication::processEvents();
    EXPECT_EQ(Square, expected) << "a late press";
    EXPECT_EQ(QApplication::focusWidget(), form->LB7);
}

// The shortcut, while the list has the focus, does what its button does, and is the key that
// screen readers read for the button's press.
TEST_F(AccessibilityTest, EachOperationHasItsShortcutWhileTheListHasTheFocus) {
    clickEntry(4);
    const std::vector<std::pair<TSpeedButton*, Qt::Key>> cases = {
        {form->S24, Qt::Key_W}, {form->S26, Qt::Key_S}, {form->S8, Qt::Key_D},
        {form->S9, Qt::Key_H},  {form->S10, Qt::Key_N},
    };
    for (const auto& [button, key] : cases) {
        SCOPED_TRACE(name(button).toStdString());
        ASSERT_EQ(QApplication::focusWidget(), form->LB7);
        const Arrangement before = Square;
        click(button);
        const Arrangement byButton = Square;
        ASSERT_NE(byButton, before);
        Square = before;
        QTest::keyClick(form->LB7, key, Qt::AltModifier);
        EXPECT_EQ(Square, byButton);
        EXPECT_EQ(form->LB7->ItemIndex(), 4);
        EXPECT_TRUE(shown() == freshDrawing(*form, 4));
        const QKeySequence sequence(Qt::ALT | key);
        EXPECT_EQ(button->shortcut(), sequence);
        EXPECT_EQ(
            QAccessible::queryAccessibleInterface(button)->actionInterface()->keyBindingsForAction(
                QAccessibleActionInterface::pressAction()),
            QStringList{sequence.toString(QKeySequence::NativeText)});
    }
    // The same letters without Alt search the list, as ever, and rearrange nothing.
    const Arrangement before = Square;
    for (Qt::Key key : {Qt::Key_W, Qt::Key_S, Qt::Key_D, Qt::Key_H, Qt::Key_N})
        QTest::keyClick(form->LB7, key);
    EXPECT_EQ(Square, before);
}

// The buttons never take the focus, so their keys are told by the window, whose description a
// screen reader speaks as the window becomes active.
TEST_F(AccessibilityTest, TheWindowTellsTheKeysOfTheFiveOperations) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.get())->text(QAccessible::Description),
              QStringLiteral("Alt+W: An der waagrechten Mittellinie spiegeln. "
                             "Alt+S: An der senkrechten Mittellinie spiegeln. "
                             "Alt+D: Um eine Vierteldrehung gegen den Uhrzeigersinn drehen. "
                             "Alt+H: An der Hauptdiagonale spiegeln. "
                             "Alt+N: An der Nebendiagonale spiegeln"));
}

TEST_F(AccessibilityTest, ReadingChangesNoPixel) {
    clickEntry(10);
    const QImage before = shown();
    const QImage rendered = form->PB4->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* iface = table->child(i);
        (void)iface->text(QAccessible::Name);
        (void)iface->rect();
        (void)iface->state();
    }
    (void)description();
    (void)table->text(QAccessible::Name);
    for (QWidget* widget : {static_cast<QWidget*>(form->LB7), static_cast<QWidget*>(form->S8),
                            static_cast<QWidget*>(form->I5)})
        (void)name(widget);
    QApplication::processEvents();
    EXPECT_TRUE(shown() == before);
    EXPECT_TRUE(form->PB4->grab().toImage().convertToFormat(QImage::Format_RGB32) == rendered);
    EXPECT_EQ(form->PB4->toolTip(), SquareHint);
}

// Pointed at with the mouse, the square and each button show their tool tip: the button's
// operation and its key. Screen readers get the same text as the description; the square's
// follows what it says of the pattern.
TEST_F(AccessibilityTest, ToolTipsShowWhereTheMouseRestsAndDescribe) {
    const std::vector<std::pair<QWidget*, QString>> cases = {
        {form->S24, QStringLiteral("An der waagrechten Mittellinie spiegeln (Alt+W)")},
        {form->S26, QStringLiteral("An der senkrechten Mittellinie spiegeln (Alt+S)")},
        {form->S8, QStringLiteral("Um eine Vierteldrehung gegen den Uhrzeigersinn drehen (Alt+D)")},
        {form->S9, QStringLiteral("An der Hauptdiagonale spiegeln (Alt+H)")},
        {form->S10, QStringLiteral("An der Nebendiagonale spiegeln (Alt+N)")},
        {form->PB4, SquareHint},
    };
    for (const auto& [widget, tip] : cases) {
        SCOPED_TRACE(tip.toStdString());
        QTest::mouseMove(form->windowHandle(), widget->mapTo(form.get(), widget->rect().center()));
        EXPECT_TRUE(QTest::qWaitFor(
            [&, &tip = tip] { return QToolTip::isVisible() && QToolTip::text() == tip; }, 10000))
            << "shown: " << QToolTip::text().toStdString();
        const QString described =
            QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
        if (widget == form->PB4)
            EXPECT_TRUE(described.endsWith(QStringLiteral(". ") + tip)) << described.toStdString();
        else
            EXPECT_EQ(described, tip);
    }
    QToolTip::hideText();
}

// An announcement is a notification whose text is a label inside it, which Orca puts on the
// braille display; a notification without labels leaves the display blank. Only the latest
// stands in the window, last, yet each keeps its own text.
TEST_F(AccessibilityTest, AnAnnouncementIsANotificationWithItsTextAsALabel) {
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(form.get());
    const int controls = frame->childCount();
    EXPECT_EQ(latestAnnouncement(*form), nullptr) << "nothing told yet";
    announce(*form, QStringLiteral("Probe eins"));
    QAccessibleInterface* first = latestAnnouncement(*form);
    announce(*form, QStringLiteral("Probe zwei"));
    QAccessibleInterface* second = latestAnnouncement(*form);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    for (QAccessibleInterface* note : {first, second}) {
        EXPECT_EQ(note->parent(), frame);
        // Unnamed: a screen reader leaves out a label that says the same as its notification.
        EXPECT_EQ(note->text(QAccessible::Name), QString());
        EXPECT_FALSE(note->state().invisible);
        ASSERT_EQ(note->childCount(), 1);
        QAccessibleInterface* label = note->child(0);
        EXPECT_EQ(label->role(), QAccessible::StaticText);
        EXPECT_EQ(label->parent(), note);
        EXPECT_EQ(note->indexOfChild(label), 0);
        EXPECT_FALSE(label->state().invisible);
    }
    EXPECT_EQ(brailleText(first), QStringLiteral("Probe eins"));
    EXPECT_EQ(brailleText(second), QStringLiteral("Probe zwei"));
    EXPECT_EQ(frame->childCount(), controls + 1);
    EXPECT_EQ(frame->indexOfChild(second), controls);
    EXPECT_EQ(frame->indexOfChild(first), -1);

    // However many come, one stands in the window: the latest.
    for (int i = 0; i < 50; ++i)
        announce(*form, QStringLiteral("Probe %1").arg(i));
    EXPECT_EQ(frame->childCount(), controls + 1);
    EXPECT_EQ(brailleText(latestAnnouncement(*form)), QStringLiteral("Probe 49"));

    // A window that was never made to announce has no announcement to show.
    QWidget plain;
    announce(plain, QStringLiteral("Probe drei"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&plain);
    for (int i = 0; i < iface->childCount(); ++i)
        EXPECT_NE(iface->child(i)->role(), QAccessible::Notification);
}

// Each operation tells what it did and the arrangement it made, and with a pattern selected the
// pattern's groups as they now stand; the text is the one of the moment of the operation, however
// late it is read.
TEST_F(AccessibilityTest, EachOperationIsAnnouncedAsItWasDoneHoweverLateItIsRead) {
    click(form->S8);
    ASSERT_NE(latestAnnouncement(*form), nullptr);
    EXPECT_EQ(brailleText(latestAnnouncement(*form)),
              QStringLiteral("Vierteldrehung gegen den Uhrzeigersinn. Neue Anordnung: "
                             "Reihe 1: 13, 8, 12, 1, Reihe 2: 2, 11, 7, 14, "
                             "Reihe 3: 3, 10, 6, 15, Reihe 4: 16, 5, 9, 4"));

    QAccessibleInterface* before = latestAnnouncement(*form);
    clickEntry(3);
    EXPECT_EQ(latestAnnouncement(*form), before) << "a selection is no operation";
    QAccessibleActionInterface* rotate =
        QAccessible::queryAccessibleInterface(form->S8)->actionInterface();
    std::vector<QAccessibleInterface*> shown;
    std::vector<QString> expected;
    for (int press = 0; press < 4; ++press) {
        rotate->doAction(QAccessibleActionInterface::pressAction());
        shown.push_back(latestAnnouncement(*form));
        // The diagonals: group 1 from the top left down, group 2 from the top right down.
        QStringList main, anti;
        for (int i = 0; i < 4; ++i) {
            main << QString::number(Square[cellIndex(i, i)]);
            anti << QString::number(Square[cellIndex(3 - i, i)]);
        }
        expected.push_back(QStringLiteral("Vierteldrehung gegen den Uhrzeigersinn. Neue "
                                          "Anordnung: %1. zwei Diagonalen: Gruppe 1: %2, Summe "
                                          "34, Gruppe 2: %3, Summe 34")
                               .arg(rowsOf(Square), main.join(QStringLiteral(", ")),
                                    anti.join(QStringLiteral(", "))));
    }
    // Read only now, after all four, as a busy screen reader does.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        ASSERT_NE(shown[i], nullptr);
        EXPECT_EQ(brailleText(shown[i]), expected[i]) << "press " << i + 1;
    }
    before = latestAnnouncement(*form);
    form->PB4->repaint();
    QTest::keyClick(form->LB7, Qt::Key_Down);
    EXPECT_EQ(latestAnnouncement(*form), before) << "a drawing is no operation";
}

// Whichever way an operation is started, its announcement names it.
TEST_F(AccessibilityTest, EachOperationNamesItselfByButtonAndByKey) {
    const std::vector<std::tuple<TSpeedButton*, Qt::Key, QString>> cases = {
        {form->S24, Qt::Key_W, QStringLiteral("Spiegelung an der waagrechten Mittellinie")},
        {form->S26, Qt::Key_S, QStringLiteral("Spiegelung an der senkrechten Mittellinie")},
        {form->S8, Qt::Key_D, QStringLiteral("Vierteldrehung gegen den Uhrzeigersinn")},
        {form->S9, Qt::Key_H, QStringLiteral("Spiegelung an der Hauptdiagonale")},
        {form->S10, Qt::Key_N, QStringLiteral("Spiegelung an der Nebendiagonale")},
    };
    for (const auto& [button, key, operation] : cases) {
        SCOPED_TRACE(operation.toStdString());
        click(button);
        ASSERT_NE(latestAnnouncement(*form), nullptr);
        EXPECT_EQ(brailleText(latestAnnouncement(*form)),
                  operation + QStringLiteral(". Neue Anordnung: ") + rowsOf(Square));
        QAccessibleInterface* byButton = latestAnnouncement(*form);
        QTest::keyClick(form->LB7, key, Qt::AltModifier);
        EXPECT_NE(latestAnnouncement(*form), byButton);
        EXPECT_EQ(brailleText(latestAnnouncement(*form)),
                  operation + QStringLiteral(". Neue Anordnung: ") + rowsOf(Square));
    }
}

// A repaint tells screen readers nothing, however it comes: not even a change that no action has
// told yet, here a pattern selected from the program. Only the next report tells it.
TEST_F(AccessibilityTest, ARepaintTellsNothing) {
    std::vector<SquareRepaint> repaints = squareRepaints(*form);
    repaints.push_back({"the frame's height changed", [&] {
                            form->setClientSize(1008, form->height() + 40);
                            form->OnFrameChange(form.get());
                        }});
    int pattern = 3;
    for (const SquareRepaint& repaint : repaints) {
        SCOPED_TRACE(repaint.what);
        form->LB7->setItemIndex(pattern++);
        const int cellSize = CellSize;
        const QImage before = shown();
        repaint.paint();
        EXPECT_TRUE(shown() != before || CellSize != cellSize) << "not painted";
        const SquareAnnouncement told = announceSquare(*form->PB4);
        EXPECT_FALSE(told.cells.empty()) << "the repaint told the cells";
        EXPECT_TRUE(told.description) << "the repaint told the description";
    }
}

// A paint box in another window is a plain widget.
TEST(AccessibleInterfaces, APaintBoxElsewhereIsNoTable) {
    QWidget window;
    auto* box = new TPaintBox(&window);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->tableInterface(), nullptr);
    EXPECT_NE(iface->role(), QAccessible::Table);
    EXPECT_EQ(iface->childCount(), 0);
    EXPECT_TRUE(announceSquare(*box).cells.empty());
}

} // namespace
