// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window in class, on Qt's offscreen platform with two virtual screens of different
// sizes: the square alone on a whole screen and its keys there, the school's setting read from
// the system's configuration, the keys that close the window, the help and the keys the menu
// shows. The test has its own main, which sets up the screens and the system's configuration
// folder before Qt starts.
#include "bitmappaintbox.h"
#include "mainwindow.h"
#include "ownfolders.h"
#include "square.h"
#include "squareaccessible.h"
#include "squarepages.h"
#include "squareview.h"
#include "texts.h"
#include "tform10.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The count line of a learner who has found nothing yet: each test has a home of its own.
constexpr char NoneFoundYet[] = "Gefunden: 0 von 86";

// The two virtual screens: a projector's full HD and a small classroom screen beside it.
const QSize LargeScreen(1920, 1080);
const QSize SmallScreen(1024, 768);

// The folder that stands for the system's configuration, /etc/xdg on a real system.
QString systemConfigFolder() {
    return QFile::decodeName(qgetenv("XDG_CONFIG_DIRS"));
}

QString settingsFile(const QString& folder) {
    return folder + QStringLiteral("/magisches-quadrat/magisches-quadrat.conf");
}

// Writes the file as an administrator would, or removes it for an empty text.
void writeFile(const QString& path, const QByteArray& text) {
    QFile::remove(path);
    if (text.isEmpty())
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
}

QAction* menuItem(const TForm10& form, const char* caption) {
    for (QAction* action : form.PM1->actions())
        if (action->text() == QString::fromUtf8(caption))
            return action;
    ADD_FAILURE() << "no menu item " << caption;
    return nullptr;
}

// What the screen shows of the widget; reading it processes no events, and asks for no native
// window of the widget's own.
QImage grabbed(const QWidget& widget) {
    const QWidget& window = *widget.window();
    const QPoint at = widget.mapTo(&window, QPoint(0, 0));
    return window.screen()
        ->grabWindow(window.winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The main window, shown on the given screen and active.
std::unique_ptr<TForm10> showWindowOn(QScreen* screen) {
    QApplication::setApplicationDisplayName(QString::fromUtf8(texts::Title));
    auto form = std::make_unique<TForm10>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    // As the user drags it there.
    form->move(screen->geometry().topLeft() + QPoint(20, 20));
    if (!QTest::qWaitFor([&] { return form->screen() == screen; }, 5000))
        return nullptr;
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    return form;
}

class FullScreenTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the test's main gives two screens";
        form = showMainWindow();
        ASSERT_NE(form, nullptr);
    }

    // F11 from wherever the focus is, and the view shown and active.
    void enterFullScreen() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
        ASSERT_NE(form->fullScreenView(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->fullScreenView()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->fullScreenView()));
    }

    FullScreenView& view() const { return *form->fullScreenView(); }
    TPaintBox& box() const { return *view().box(); }

    // The view's cells as its drawing should place them: the cell size of the outer height
    // that the view asks for, worked out apart from the program, and the grid centred.
    int bigCell() const { return expectedCellSize(view().drawingHeight()); }
    QPoint bigCellCentre(int column, int row) const {
        const int left = (box().width() - 4 * bigCell()) / 2;
        const int top = (box().height() - 4 * bigCell()) / 2;
        return {left + column * bigCell() + bigCell() / 2, top + row * bigCell() + bigCell() / 2};
    }

    // The full-screen drawing that the screen should show: the square with these marks and
    // focus, and the text under it at the view's size.
    // The drawings as the learner's work makes them; `progress` is the count line, there once
    // the kept progress is read.
    QImage expectedView(const std::vector<std::uint8_t>& marked, const std::string& text,
                        std::optional<view::CellPosition> focus = {},
                        const std::string& progress = {}) const {
        BitmapPaintBox expected(box().width(), box().height());
        view::SquareOverlay overlay{marked, focus, text};
        overlay.progress = progress;
        overlay.fontSize = view().textSize();
        paintSquare(expected, view().drawingHeight(), form->LB7->ItemIndex(), overlay);
        return expected.opaqueImage();
    }

    QImage expectedWindow(const std::vector<std::uint8_t>& marked, const std::string& text,
                          const std::string& progress = {}) const {
        BitmapPaintBox expected(form->PB4->width(), form->PB4->height());
        view::SquareOverlay overlay{marked, {}, text};
        overlay.progress = progress;
        paintSquare(expected, form->Height(), form->LB7->ItemIndex(), overlay);
        return expected.opaqueImage();
    }

    static view::CellPosition cellOf(int number) {
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                if (CellValue(c, r) == number)
                    return {c, r};
        ADD_FAILURE() << "no cell holds " << number;
        return {};
    }

    std::unique_ptr<TForm10> form;
};

// On each screen, the view fills that screen, and its drawing is the square at the screen's
// size: a grid of three quarters of the height, a larger line under it than the window's.
TEST_F(FullScreenTest, FillsTheWindowsScreenAtThatScreensSize) {
    form.reset();
    for (QScreen* screen : QGuiApplication::screens()) {
        SCOPED_TRACE(screen->name().toStdString());
        form = showWindowOn(screen);
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->screen(), screen);
        const QImage window = shownPaintBox(*form);
        enterFullScreen();
        EXPECT_EQ(view().screen(), screen);
        EXPECT_EQ(view().geometry(), screen->geometry());
        EXPECT_EQ(box().size(), screen->size());
        EXPECT_TRUE(view().isFullScreen());
        EXPECT_EQ(QApplication::focusWidget(), &box());

        const double share = 4.0 * bigCell() / box().height();
        EXPECT_GT(share, 0.7);
        EXPECT_LT(share, 0.8);
        EXPECT_GT(view().textSize(), view::OverlayFontSize);
        EXPECT_TRUE(grabbed(box()) == expectedView({}, "", view::CellPosition{0, 0}));
        EXPECT_TRUE(shownPaintBox(*form) == window) << "the window's drawing is as before";

        QTest::keyClick(&box(), Qt::Key_F11);
        EXPECT_FALSE(view().isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == form->LB7; }, 5000))
            << "the focus is back in the list";
        form.reset();
    }
}

// The two screens' sizes give the view's two drawings their own cell sizes.
TEST_F(FullScreenTest, TheCellSizeFollowsTheScreensHeight) {
    enterFullScreen();
    const int onFirst = bigCell();
    QAction* other = menuItem(*form, texts::classroom::OtherScreen);
    ASSERT_NE(other, nullptr);
    form->PM1->Popup(box(), 10, 10);
    ASSERT_TRUE(other->isVisible()) << "two screens: the view can go to the other";
    form->PM1->hide();
    QScreen* from = view().screen();
    other->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box().size() != from->size(); }, 5000));
    EXPECT_NE(view().screen(), from);
    EXPECT_EQ(view().geometry(), view().screen()->geometry());
    EXPECT_NE(bigCell(), onFirst);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return grabbed(box()) == expectedView({}, "", view::CellPosition{0, 0}, NoneFoundYet);
        },
        5000));
}

TEST_F(FullScreenTest, TheOtherScreenIsOfferedOnlyInFullScreen) {
    form->PM1->Popup(*form->PB4, 10, 10);
    EXPECT_FALSE(menuItem(*form, texts::classroom::OtherScreen)->isVisible());
    EXPECT_FALSE(menuItem(*form, texts::classroom::FullScreen)->isChecked());
    form->PM1->hide();
    enterFullScreen();
    form->PM1->Popup(box(), 10, 10);
    EXPECT_TRUE(menuItem(*form, texts::classroom::OtherScreen)->isVisible());
    EXPECT_TRUE(menuItem(*form, texts::classroom::FullScreen)->isChecked());
    form->PM1->hide();
}

// The square's keys and the operations' keys work on the view, and both drawings show one
// state; Escape ends the review first, then takes the marks away, and only then leaves.
TEST_F(FullScreenTest, TheSquaresKeysWorkThereAndBothDrawingsKeepInStep) {
    enterFullScreen();
    QTest::keyClick(&box(), Qt::Key_Right);
    QTest::keyClick(&box(), Qt::Key_Down);
    QTest::keyClick(&box(), Qt::Key_Space);
    EXPECT_EQ(form->keyboardCell(), (view::CellPosition{1, 1}));
    const std::uint8_t first = CellValue(1, 1);
    EXPECT_EQ(form->shownMarking().marked(), std::vector<std::uint8_t>{first});
    const std::string firstText = std::to_string(first);
    EXPECT_TRUE(grabbed(box()) ==
                expectedView({first}, firstText, view::CellPosition{1, 1}, NoneFoundYet));
    EXPECT_TRUE(shownPaintBox(*form) == expectedWindow({first}, firstText, NoneFoundYet));

    const Arrangement before = Square;
    QTest::keyClick(&box(), Qt::Key_W, Qt::AltModifier);
    EXPECT_NE(Square, before) << "Alt+W on the view";
    QTest::keyClick(&box(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(grabbed(box()) ==
                expectedView({first}, firstText, view::CellPosition{1, 1}, NoneFoundYet));
    EXPECT_TRUE(shownPaintBox(*form) == expectedWindow({first}, firstText, NoneFoundYet));

    // A pattern chosen in the window colours both.
    form->LB7->setItemIndex(3);
    form->PB4P(form->LB7);
    EXPECT_TRUE(grabbed(box()) ==
                expectedView({first}, firstText, view::CellPosition{1, 1}, NoneFoundYet));

    QAction* showAll = menuItem(*form, texts::finding::ShowAll);
    ASSERT_NE(showAll, nullptr);
    showAll->trigger();
    ASSERT_EQ(form->reviewedGroup(), 0);
    QTest::keyClick(&box(), Qt::Key_PageDown);
    EXPECT_EQ(form->reviewedGroup(), 1);
    const std::vector<std::uint8_t> second = form->shownMarking().marked();
    EXPECT_TRUE(shownPaintBox(*form) ==
                expectedWindow(second, "Gruppe 2 von 86: 1 + 3 + 14 + 16 · noch nicht gefunden",
                               NoneFoundYet));

    QTest::keyClick(&box(), Qt::Key_Escape);
    EXPECT_EQ(form->reviewedGroup(), std::nullopt);
    EXPECT_TRUE(view().isVisible()) << "the first Escape ends the review";
    QTest::keyClick(&box(), Qt::Key_Escape);
    EXPECT_TRUE(form->shownMarking().empty());
    EXPECT_TRUE(view().isVisible()) << "the second takes the mark away";
    QTest::keyClick(&box(), Qt::Key_Escape);
    EXPECT_FALSE(view().isVisible()) << "the third leaves";
}

// The menu opens on the view by the keyboard as well, over the focus cell.
TEST_F(FullScreenTest, TheMenuOpensOnTheView) {
    enterFullScreen();
    QTest::keyClick(&box(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->PM1->isVisible(); }, 5000));
    EXPECT_TRUE(view().screen()->geometry().contains(form->PM1->geometry().topLeft()));
    EXPECT_TRUE(box().mapToGlobal(QRect(QPoint(), box().size()).topLeft()).x() <=
                form->PM1->geometry().left());
    form->PM1->hide();
}

// Clicks on the view's cells mark the numbers there, and a click in the window still hits the
// window's own cells after the view has drawn at its size.
TEST_F(FullScreenTest, ClicksHitTheCellsOfTheDrawingClicked) {
    enterFullScreen();
    const std::uint8_t corner = CellValue(3, 3);
    QTest::mouseClick(&box(), Qt::LeftButton, {}, bigCellCentre(3, 3));
    EXPECT_EQ(form->shownMarking().marked(), std::vector<std::uint8_t>{corner});
    // Just inside the grid's top-left corner, and just outside it.
    const QPoint topLeft = bigCellCentre(0, 0) - QPoint(bigCell() / 2, bigCell() / 2);
    QTest::mouseClick(&box(), Qt::LeftButton, {}, topLeft - QPoint(1, 1));
    EXPECT_EQ(form->shownMarking().marked().size(), 1u) << "outside the grid";
    QTest::mouseClick(&box(), Qt::LeftButton, {}, topLeft + QPoint(1, 1));
    const std::uint8_t origin = CellValue(0, 0);
    EXPECT_EQ(form->shownMarking().marked(), (std::vector<std::uint8_t>{corner, origin}));

    // The view's own paint leaves the shared cell size at its drawing's.
    box().repaint();
    ASSERT_EQ(CellSize, bigCell());
    const int cell = expectedCellSize(form->Height());
    const int left = (form->PB4->width() - 4 * cell) / 2;
    // The top right cell: on the view's larger grid the same pixel lies in another.
    const std::uint8_t inWindow = CellValue(3, 0);
    QTest::mouseClick(form->PB4, Qt::LeftButton, {},
                      QPoint(left + 3 * cell + cell / 2, left + cell / 2));
    EXPECT_EQ(form->shownMarking().marked(), (std::vector<std::uint8_t>{corner, origin, inWindow}));
}

// Ctrl+Q and Ctrl+W close the window from the list, the square and the full-screen view.
TEST_F(FullScreenTest, CtrlQAndCtrlWCloseTheWindow) {
    struct Way {
        const char* where;
        Qt::Key key;
    };
    const std::vector<Way> ways = {{"list", Qt::Key_Q},   {"list", Qt::Key_W},
                                   {"square", Qt::Key_Q}, {"square", Qt::Key_W},
                                   {"view", Qt::Key_Q},   {"view", Qt::Key_W}};
    for (const Way& way : ways) {
        SCOPED_TRACE(std::string(way.where) + " " + (way.key == Qt::Key_Q ? "Ctrl+Q" : "Ctrl+W"));
        form = showMainWindow();
        ASSERT_NE(form, nullptr);
        QWidget* target = form->LB7;
        if (std::string(way.where) == "square") {
            form->PB4->setFocus();
            target = form->PB4;
        } else if (std::string(way.where) == "view") {
            enterFullScreen();
            target = &box();
        }
        QTest::keyClick(target, way.key, Qt::ControlModifier);
        EXPECT_FALSE(form->isVisible());
        if (form->fullScreenView() != nullptr) {
            EXPECT_FALSE(view().isVisible());
        }
    }
}

// The review's and the window's items show their keys; the review's keys stay the square's,
// so in the list the page keys and Escape are the list's own even while a review runs.
TEST_F(FullScreenTest, TheMenuShowsTheKeysWhichLeaveTheListItsOwn) {
    struct Item {
        const char* caption;
        QKeySequence key;
    };
    const std::vector<Item> items = {
        {texts::finding::NextGroup, QKeySequence(Qt::Key_PageDown)},
        {texts::finding::PreviousGroup, QKeySequence(Qt::Key_PageUp)},
        {texts::finding::EndReview, QKeySequence(Qt::Key_Escape)},
        {texts::classroom::FullScreen, QKeySequence(Qt::Key_F11)},
        {texts::classroom::Help, QKeySequence(Qt::Key_F1)},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.caption);
        QAction* action = menuItem(*form, item.caption);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), item.key);
        EXPECT_TRUE(action->isShortcutVisibleInContextMenu());
    }

    menuItem(*form, texts::finding::ShowAll)->trigger();
    ASSERT_EQ(form->reviewedGroup(), 0);
    ASSERT_EQ(QApplication::focusWidget(), form->LB7);
    const int entry = form->LB7->ItemIndex();
    QTest::keyClick(form->LB7, Qt::Key_PageDown);
    EXPECT_NE(form->LB7->ItemIndex(), entry) << "Page Down moves in the list";
    EXPECT_EQ(form->reviewedGroup(), 0);
    QTest::keyClick(form->LB7, Qt::Key_Escape);
    EXPECT_EQ(form->reviewedGroup(), 0) << "Escape in the list ends no review";
    // On the square they are the review's.
    form->PB4->setFocus();
    QTest::keyClick(form->PB4, Qt::Key_PageDown);
    EXPECT_EQ(form->reviewedGroup(), 1);
    QTest::keyClick(form->PB4, Qt::Key_Escape);
    EXPECT_EQ(form->reviewedGroup(), std::nullopt);
}

// F1 opens the help beside the window, in the window's language, with the keys; Escape closes
// it, and F1 opens it again.
TEST_F(FullScreenTest, F1OpensTheHelp) {
    QTest::keyClick(form->LB7, Qt::Key_F1);
    HelpWindow* help = form->helpWindow();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_FALSE(help->isModal()) << "the window stays usable beside it";
    EXPECT_EQ(help->windowTitle(), QString::fromUtf8(texts::help::WindowTitle));
    const QString text = help->text()->toPlainText();
    for (const char* part :
         {texts::help::SquareHeading, texts::help::ListHeading, texts::help::ButtonsHeading,
          texts::help::FindingHeading, texts::help::Finding, texts::help::KeysHeading,
          texts::help::EscapeAction, texts::help::CloseAction})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    // Named as the menu names them.
    for (const QAction* item : form->PM1->actions()) {
        if (!item->shortcut().isEmpty()) {
            EXPECT_TRUE(text.contains(item->shortcut().toString(QKeySequence::NativeText)))
                << item->text().toStdString();
        }
    }
    for (const TSpeedButton* button : {form->S24, form->S26, form->S8, form->S9, form->S10}) {
        EXPECT_TRUE(text.contains(button->shortcut().toString(QKeySequence::NativeText)));
        EXPECT_TRUE(text.contains(button->accessibleName()));
    }

    // A screen reader reads it as a document with its name.
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(help->text());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->text(QAccessible::Name), help->windowTitle());
    ASSERT_NE(document->textInterface(), nullptr);
    EXPECT_EQ(document->textInterface()->characterCount(), text.size());
    // The arrow keys move a caret through it, which a screen reader follows line by line.
    EXPECT_EQ(QApplication::focusWidget(), help->text());
    const int before = document->textInterface()->cursorPosition();
    QTest::keyClick(help->text(), Qt::Key_Down);
    EXPECT_GT(document->textInterface()->cursorPosition(), before);

    QTest::keyClick(help->text(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    // As the desktop gives the window back the focus.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == form->LB7; }, 5000));
    QTest::keyClick(form->LB7, Qt::Key_F1);
    EXPECT_EQ(form->helpWindow(), help);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
}

// The school's setting, from the system's configuration folder only. A user's own file of the
// same name counts for nothing, either way.
class SchoolSettingTest : public testing::Test {
protected:
    void TearDown() override {
        writeFile(settingsFile(systemConfigFolder()), {});
        writeFile(settingsFile(QFile::decodeName(qgetenv("XDG_CONFIG_HOME"))), {});
    }
};

TEST_F(SchoolSettingTest, OnlyTheSystemsFileKeepsTheUnfoundGroupsBack) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the system's settings are the machine's registry, shared by every process";
#endif
    struct Case {
        const char* name;
        QByteArray system;
        QByteArray user;
        bool shown;
    };
    const QByteArray no = "[Unterricht]\nLoesungenZeigen=false\n";
    const QByteArray yes = "[Unterricht]\nLoesungenZeigen=true\n";
    const std::vector<Case> cases = {
        {"no file", {}, {}, true},
        {"the system says no", no, {}, false},
        {"the system says no, the user yes", no, yes, false},
        {"the system says yes", yes, {}, true},
        {"only the user says no", {}, no, true},
        {"another group's key", "[Anderes]\nLoesungenZeigen=false\n", {}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        writeFile(settingsFile(systemConfigFolder()), test.system);
        writeFile(settingsFile(QFile::decodeName(qgetenv("XDG_CONFIG_HOME"))), test.user);
        const std::unique_ptr<TForm10> form = showMainWindow();
        ASSERT_NE(form, nullptr);

        form->PM1->Popup(*form->PB4, 10, 10);
        EXPECT_EQ(form->showsUnfoundGroups(), test.shown);
        QAction* showAll = menuItem(*form, texts::finding::ShowAll);
        ASSERT_NE(showAll, nullptr);
        EXPECT_EQ(showAll->isVisible(), test.shown);
        EXPECT_TRUE(menuItem(*form, texts::finding::ShowFound)->isVisible());
        form->PM1->hide();
        // Not even a direct call shows them.
        showAll->trigger();
        EXPECT_EQ(form->reviewedGroup().has_value(), test.shown);
        form->EndReviewC(form->PB4);
        // Nor does asking for one group not yet found, as the overview's Enter would.
        form->showGroup(0);
        EXPECT_EQ(form->reviewedGroup().has_value(), test.shown);
        form->EndReviewC(form->PB4);

        // The overview leaves out the groups not found: this learner has found none.
        QTest::keyClick(form->LB7, Qt::Key_G, Qt::ControlModifier);
        ASSERT_NE(form->overview(), nullptr);
        EXPECT_EQ(form->overview()->groupList()->model()->rowCount(), test.shown ? GroupCount : 0);
        form->overview()->close();

        // The worksheet offers no answer key.
        bool offered = false;
        QTimer::singleShot(0, form.get(), [&] {
            for (QWidget* dialog : QApplication::topLevelWidgets())
                if (dialog->objectName() == QLatin1String(pages::WorksheetDialogName) &&
                    dialog->isVisible()) {
                    offered = dialog->findChild<QCheckBox*>()->isVisibleTo(dialog);
                    qobject_cast<QDialog*>(dialog)->reject();
                }
        });
        form->SaveWorksheetC(form->PB4);
        EXPECT_EQ(offered, test.shown);
        // The tests end with the focus in the list, away from the square.
        form->LB7->setFocus();
    }
}

} // namespace

// Two screens side by side and a system configuration folder of the test's own, both made
// before Qt starts, which reads them once.
int main(int argc, char** argv) {
    const OwnFolders folders;
    QTemporaryDir own;
    if (!own.isValid()) {
        std::fprintf(stderr, "no temporary directory: %s\n", qPrintable(own.errorString()));
        return 1;
    }
    const QString system = own.filePath(QStringLiteral("etc-xdg"));
    QDir().mkpath(system);
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(system));

    // Named by a path relative to the working folder, as the platform's arguments are split at
    // every colon, a Windows drive's as well.
    QTemporaryFile config(QStringLiteral("classroom-screens-XXXXXX.json"));
    if (!config.open())
        return 1;
    config.write(QStringLiteral(R"({"windowFrameMargins": true, "screens": [
        {"name": "projector", "x": 0, "y": 0, "width": %1, "height": %2,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "small", "x": %1, "y": 0, "width": %3, "height": %4,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(LargeScreen.width())
                     .arg(LargeScreen.height())
                     .arg(SmallScreen.width())
                     .arg(SmallScreen.height())
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" +
                QFile::encodeName(QDir::current().relativeFilePath(config.fileName())));

    QApplication app(argc, argv);
    installAccessibility();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
