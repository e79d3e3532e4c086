// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The accessibility events of the main window as Qt hands them on to a screen reader, recorded in
// the place of the platform's bridge. Qt hands events on only while an assistive client can
// listen, so this test runs on a desktop with an accessibility bus, which tests/e2e/run-atspi.sh
// starts for it.
#include "groupoverview.h"
#include "mainwindow.h"
#include "squareaccessible.h"
#include "tform10.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every accessibility event that Qt hands on while the recorder lives, each as a line: its type
// in hex, the role of what it is about, and the class of that object or, for a part without an
// object of its own such as a cell, its place in its parent.
class EventRecorder {
public:
    EventRecorder() {
        recorder = this;
        QAccessible::installUpdateHandler(&record);
    }
    ~EventRecorder() {
        QAccessible::installUpdateHandler(nullptr);
        recorder = nullptr;
    }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    QStringList events;

private:
    static void record(QAccessibleEvent* event) {
        QAccessibleInterface* iface = event->accessibleInterface();
        QString line = QString::number(event->type(), 16);
        if (iface != nullptr)
            line += QStringLiteral(" role %1").arg(iface->role());
        if (event->object() != nullptr)
            line += QStringLiteral(" of ") + event->object()->metaObject()->className();
        else if (QAccessibleInterface* parent = iface != nullptr ? iface->parent() : nullptr)
            line += QStringLiteral(" child %1").arg(parent->indexOfChild(iface));
        recorder->events << line;
    }

    // Qt takes a plain function.
    static inline EventRecorder* recorder = nullptr;
};

std::string lines(const QStringList& events) {
    return events.join(QLatin1Char('\n')).toStdString();
}

// Qt's bridge to the accessibility bus comes up with the event loop.
testing::AssertionResult listening() {
    if (QTest::qWaitFor([] { return QAccessible::isActive(); }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "no accessibility bus: run this test through tests/e2e/run-atspi.sh";
}

QString event(QAccessible::Event type, QAccessible::Role role, const QString& what) {
    return QStringLiteral("%1 role %2 %3").arg(QString::number(type, 16)).arg(role).arg(what);
}

// The latest announcement of the window: the frame's last child, if it is a notification.
QAccessibleInterface* latestAnnouncement(QWidget& window) {
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
    QAccessibleInterface* last = frame->child(frame->childCount() - 1);
    return last != nullptr && last->role() == QAccessible::Notification ? last : nullptr;
}

class AccessibilityEventsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(listening());
        form = showMainWindow();
        ASSERT_NE(form, nullptr);
        table = QAccessible::queryAccessibleInterface(form->PB4);
        ASSERT_NE(table->tableInterface(), nullptr);
    }

    QString cell(int index) const {
        return table->tableInterface()->cellAt(index / 4, index % 4)->text(QAccessible::Name);
    }

    void clickEntry(int index) const {
        QTest::mouseClick(form->LB7->viewport(), Qt::LeftButton, {},
                          form->LB7->visualItemRect(form->LB7->item(index)).center());
    }

    std::unique_ptr<TForm10> form;
    QAccessibleInterface* table = nullptr;
};

// A repaint tells screen readers nothing, however it comes: not even a change that no action has
// told yet, here a pattern selected from the program.
TEST_F(AccessibilityEventsTest, ARepaintSendsNoEvent) {
    std::vector<SquareRepaint> repaints = squareRepaints(*form);
    repaints.push_back({"the frame reported again", [&] { form->OnFrameChange(form.get()); }});
    EventRecorder recorder;
    int pattern = 3;
    for (const SquareRepaint& repaint : repaints) {
        SCOPED_TRACE(repaint.what);
        form->LB7->setItemIndex(pattern++);
        // The list's own report of its new current entry comes with the next events.
        QApplication::processEvents();
        recorder.events.clear();
        repaint.paint();
        EXPECT_EQ(lines(recorder.events), "");
    }
}

// Each action tells what it changed and nothing else, in the order screen readers have always
// heard it: a changed name for each cell whose text changed, row by row, then that the table's
// contents changed, then its changed description, then the announcement, created and shown.
TEST_F(AccessibilityEventsTest, EachActionTellsWhatItChangedInOrder) {
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(form.get());
    const auto cellCentre = [&](int column, int row) {
        const int grid0 = (form->PB4->width() - 4 * CellSize) / 2;
        return QPoint(grid0 + column * CellSize + CellSize / 2,
                      grid0 + row * CellSize + CellSize / 2);
    };
    struct Action {
        std::string what;
        std::function<void()> act;
        bool announces;
    };
    const std::vector<Action> actions = {
        {"an operation by its button", [&] { form->S8->click(); }, true},
        {"a pattern chosen with the mouse", [&] { clickEntry(3); }, false},
        {"an operation by its key", [&] { QTest::keyClick(form->LB7, Qt::Key_W, Qt::AltModifier); },
         true},
        {"the list walked with the keyboard", [&] { QTest::keyClick(form->LB7, Qt::Key_Down); },
         false},
        {"a mark by the mouse",
         [&] { QTest::mouseClick(form->PB4, Qt::LeftButton, {}, cellCentre(1, 2)); }, true},
        {"the focus cell moved", [&] { QTest::keyClick(form->PB4, Qt::Key_Right); }, false},
        {"a mark by the keyboard", [&] { QTest::keyClick(form->PB4, Qt::Key_Space); }, true},
        {"the mark taken back", [&] { QTest::keyClick(form->PB4, Qt::Key_Space); }, true},
        {"the marks cleared", [&] { QTest::keyClick(form->PB4, Qt::Key_Escape); }, true},
        {"a review started", [&] { form->ShowAllC(form.get()); }, true},
        {"a review step", [&] { form->NextGroupC(form.get()); }, true},
        {"a review step back", [&] { form->PreviousGroupC(form.get()); }, true},
        {"the review ended", [&] { form->EndReviewC(form.get()); }, false},
    };
    EventRecorder recorder;
    for (const Action& action : actions) {
        SCOPED_TRACE(action.what);
        QStringList before;
        for (int index = 0; index < 16; ++index)
            before << cell(index);
        const QString description = table->text(QAccessible::Description);
        QAccessibleInterface* announcementBefore = latestAnnouncement(*form);
        recorder.events.clear();

        action.act();

        // Qt's own reports of the list, its selection and its focus, are not the window's.
        QStringList told = recorder.events;
        told.removeIf([](const QString& line) { return line.endsWith(QLatin1String("TListBox")); });
        QStringList expected;
        for (int index = 0; index < 16; ++index)
            if (cell(index) != before[index])
                expected << event(QAccessible::NameChanged, QAccessible::Cell,
                                  QStringLiteral("child %1").arg(index));
        if (!expected.isEmpty())
            expected << event(QAccessible::TableModelChanged, QAccessible::Table,
                              QStringLiteral("of TPaintBox"));
        if (table->text(QAccessible::Description) != description)
            expected << event(QAccessible::DescriptionChanged, QAccessible::Table,
                              QStringLiteral("of TPaintBox"));
        QAccessibleInterface* announcement = latestAnnouncement(*form);
        if (action.announces) {
            ASSERT_NE(announcement, nullptr);
            EXPECT_NE(announcement, announcementBefore) << "nothing announced";
            const QString place = QStringLiteral("child %1").arg(frame->indexOfChild(announcement));
            expected << event(QAccessible::ObjectCreated, QAccessible::Notification, place)
                     << event(QAccessible::ObjectShow, QAccessible::Notification, place);
        } else {
            EXPECT_EQ(announcement, announcementBefore) << "announced";
        }
        EXPECT_EQ(lines(told), lines(expected));
    }
}

// Qt keeps the first interface that anything asks for. With a screen reader listening, the
// window's parts are asked for while the window is being made: each interface is the program's
// all the same.
TEST(AccessibleInterfacesWhileListening, AreTheProgramsFromTheStart) {
    ASSERT_TRUE(listening());
    EventRecorder recorder;
    auto form = std::make_unique<TForm10>();
    EXPECT_FALSE(recorder.events.isEmpty()) << "nothing asked for while the window was made";
    form->FormShow(form.get());

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(form->PB4);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->childCount(), 17);
    EXPECT_EQ(table->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
              QStringLiteral("Reihe 1, Spalte 1: 16"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->I5)->role(), QAccessible::Graphic);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->L48)->role(), QAccessible::Heading);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->L32)->text(QAccessible::Name),
              QStringLiteral("Symmetrieoperationen"));
    QAccessibleActionInterface* press =
        QAccessible::queryAccessibleInterface(form->S8)->actionInterface();
    ASSERT_NE(press, nullptr);
    EXPECT_EQ(press->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{QKeySequence(Qt::ALT | Qt::Key_D).toString(QKeySequence::NativeText)});
    announce(*form, QStringLiteral("Probe"));
    QAccessibleInterface* note = latestAnnouncement(*form);
    ASSERT_NE(note, nullptr) << "the window cannot announce";
    ASSERT_EQ(note->childCount(), 1);
    EXPECT_EQ(note->child(0)->text(QAccessible::Name), QStringLiteral("Probe"));
}

// As the overview of the groups becomes active, or Tab brings the focus back to its list, Qt
// names only the list; the window names the list's current item after it, so a screen reader
// reads the small square the keys are on.
TEST_F(AccessibilityEventsTest, TheOverviewNamesItsCurrentItemAsItsListGetsTheFocus) {
    EventRecorder recorder;
    form->OverviewC(form.get());
    ASSERT_NE(form->overview(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->overview()));
    const QString shown =
        event(QAccessible::ObjectShow, QAccessible::Client, QStringLiteral("of GroupOverview"));
    const QString itemFocused =
        event(QAccessible::Focus, QAccessible::ListItem, QStringLiteral("of QListView"));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const qsizetype shownAt = recorder.events.indexOf(shown);
        return shownAt >= 0 && recorder.events.indexOf(itemFocused, shownAt) > shownAt;
    })) << lines(recorder.events);

    // Back from the filter by Tab, after the filter changed the items.
    GroupOverview& overview = *form->overview();
    overview.filterBox()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return overview.filterBox()->hasFocus(); }));
    overview.filterBox()->setCurrentIndex(1);
    QApplication::processEvents();
    recorder.events.clear();
    QTest::keyClick(overview.filterBox(), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return overview.groupList()->hasFocus(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorder.events.contains(itemFocused); }))
        << lines(recorder.events);
}

} // namespace
