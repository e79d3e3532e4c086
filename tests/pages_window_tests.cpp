// SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The square taken out of the main window on Qt's offscreen platform: the picture on the
// clipboard, the picture files read back, failed writes, and the worksheet's pages rendered by
// poppler and looked at for the grid and the 86 small squares.
#include "errorboxes.h"
#include "groups.h"
#include "groupsketch.h"
#include "mainwindow.h"
#include "pagetexts.h"
#include "patterns.h"
#include "square.h"
#include "squarepages.h"
#include "squareview.h"
#include "tcanvas.h"
#include "tform10.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#endif

namespace {

constexpr SumPattern TwoDiagonals = 3;

bool isDark(const QColor& colour) {
    return colour.lightness() < 96;
}

// Where a picture's grid starts and how many of its pixels make one of the window's, found from
// the picture: the grid's outline, 4 cells and one line of pixels wide, is the first dark pixel
// from the left and from the right on the middle row.
struct FoundGrid {
    int left = 0;
    int top = 0;
    double scale = 0;
};

FoundGrid findGrid(const QImage& image, int cellSize) {
    const int middle = image.height() / 2;
    int left = 0;
    while (left < image.width() && !isDark(image.pixelColor(left, middle)))
        ++left;
    int right = image.width() - 1;
    while (right > left && !isDark(image.pixelColor(right, middle)))
        --right;
    const int column = (left + right) / 2 + (right - left) / 8;
    int top = 0;
    while (top < image.height() && !isDark(image.pixelColor(column, top)))
        ++top;
    return {left, top, (right - left + 1) / double(4 * cellSize + 1)};
}

class PagesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        form = showMainWindow();
        ASSERT_NE(form, nullptr);
    }

    void TearDown() override {
        // The focus back on the list, as the finding tests leave it: the square's focus-out
        // handler must not run while the window is being destroyed.
        form->LB7->setFocus();
        form.reset();
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    int cellSize() const { return expectedCellSize(form->Height()); }

    // The "zwei Diagonalen" pattern chosen and the number 16 marked by a click, then the focus
    // on the square, whose frame a picture leaves out.
    void prepareSquare() {
        form->LB7->setItemIndex(TwoDiagonals);
        form->PB4P(form->LB7);
        const int c = cellSize();
        const int origin = (form->PB4->width() - 4 * c) / 2;
        QTest::mouseClick(form->PB4, Qt::LeftButton, {}, QPoint(origin + c / 2, origin + c / 2));
        form->PB4->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->keyboardCell().has_value(); }, 5000));
    }

    QTemporaryDir folder;
    std::unique_ptr<TForm10> form;
};

// The picture on the clipboard after Ctrl+C on the square: at least 1600 pixels across, PNG and
// SVG beside the image, and cell for cell the fills the window shows, the mark on 16, the grid's
// lines, the line of text, and no focus frame.
TEST_F(PagesTest, CtrlCCopiesTheSquareAsDrawnAtPrintSize) {
    prepareSquare();
    const std::uint8_t marked = CellValue(0, 0);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form->PB4, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    EXPECT_TRUE(data->hasFormat(QStringLiteral("image/png")));
#ifdef MQ_SVG
    EXPECT_TRUE(data->hasFormat(QStringLiteral("image/svg+xml")));
#endif
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    const QImage fromPng = QImage::fromData(data->data(QStringLiteral("image/png")), "PNG");
    EXPECT_EQ(fromPng.convertToFormat(QImage::Format_RGB32),
              picture.convertToFormat(QImage::Format_RGB32));
    EXPECT_GE(picture.width(), pages::MinPictureWidth);

    const FoundGrid grid = findGrid(picture, cellSize());
    const double scale = grid.scale;
    EXPECT_NEAR(scale, std::round(scale), 0.01) << "a whole multiple of the window's pixels";
    EXPECT_GT(scale, 1.0);
    const view::CellFrames frames = view::cellFrames(cellSize());
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE(testing::Message() << "cell " << c << "," << r);
            const auto at = [&](double x, double y) {
                return picture.pixelColor(qRound(grid.left + (c * cellSize() + x) * scale),
                                          qRound(grid.top + (r * cellSize() + y) * scale));
            };
            const CellColorSlot slot = PatternCellSlot(TwoDiagonals, c, r);
            const QColor fill = toQColor(slot ? PatternColors[*slot] : clWhite);
            // Between the mark and the focus frame's place, and on the focus frame's place.
            const int inside = frames.markInset + frames.markWidth + 1;
            EXPECT_EQ(at(inside, cellSize() / 2.0), fill);
            EXPECT_EQ(at(frames.focusInset + 0.5, cellSize() / 2.0), fill) << "a focus frame";
            const QColor markPlace = at(cellSize() / 2.0, frames.markInset + 1);
            EXPECT_EQ(markPlace, CellValue(c, r) == marked ? toQColor(view::MarkColor) : fill);
            EXPECT_TRUE(isDark(at(0.5, cellSize() / 2.0))) << "the grid's line";
        }
    }
    // The running sum under the grid.
    const int below = qRound(grid.top + 4 * cellSize() * scale) + 4;
    bool text = false;
    for (int y = below; y < picture.height() && !text; ++y)
        for (int x = 0; x < picture.width() && !text; ++x)
            text = isDark(picture.pixelColor(x, y));
    EXPECT_TRUE(text) << "no line of text under the grid";

    // The window's own drawing and its hit tests are as they were.
    EXPECT_EQ(form->squareGrid().cellSize(), cellSize());
}

// Whatever the window's size, and so its cell size, a picture is at least 1600 pixels across and
// a whole multiple of its size in the window's pixels, with and without a line of text. (Below
// an outer height of about 400 the numbers no longer fit their cells, in the window as here.)
TEST(PictureSize, AtLeastPrintWidthInWholeMultiples) {
    for (const int outerHeight : {400, 450, 734, 800, 1500, 3000}) {
        for (const std::string text : {"", "16 + 3 = 19"}) {
            SCOPED_TRACE(testing::Message() << outerHeight << " \"" << text << "\"");
            pages::SquareDrawing drawing;
            drawing.outerHeight = outerHeight;
            drawing.overlay.text = text;
            const QImage image = pages::pictureImage(drawing);
            const int grid = 4 * expectedCellSize(outerHeight) + 1;
            EXPECT_GE(image.width(), pages::MinPictureWidth);
            EXPECT_GT(image.width(), grid);
            const QSize logical = pages::pictureSize(drawing, 0);
            EXPECT_EQ(logical.width(), grid) << "without a margin the grid is the width";
            EXPECT_EQ(logical.height() > grid, !text.empty()) << "room for the text";
            const double scale = findGrid(image, expectedCellSize(outerHeight)).scale;
            EXPECT_NEAR(scale, std::round(scale), 0.01);
            EXPECT_NEAR(image.width() / scale, std::round(image.width() / scale), 0.01);
        }
    }
}

// The picture keeps room under the grid for every line of the verdict and the count, so that
// none of them is drawn over the grid: its bottom outline stays whole, and the text is under it.
TEST(PictureSize, TheLinesUnderTheGridStayOffIt) {
    const std::vector<std::pair<std::string, std::string>> overlays = {
        {"16 + 3 = 19", ""},
        {"16", "Gefunden: 0 von 86"},
        {"16 + 10 + 7 + 1 = 34 · neu gefunden, 43 von 86 · eine der zwei Diagonalen",
         "Gefunden: 43 von 86 · Schon die Hälfte!"},
    };
    for (const int outerHeight : {400, 734, 1500}) {
        for (const auto& [text, progress] : overlays) {
            SCOPED_TRACE(testing::Message()
                         << outerHeight << " \"" << text << "\" \"" << progress << "\"");
            pages::SquareDrawing drawing;
            drawing.outerHeight = outerHeight;
            drawing.overlay.text = text;
            drawing.overlay.progress = progress;
            const QImage image = pages::pictureImage(drawing);
            const int cell = expectedCellSize(outerHeight);
            const FoundGrid grid = findGrid(image, cell);
            const int bottom = grid.top + static_cast<int>(4 * cell * grid.scale);
            const int width = static_cast<int>((4 * cell + 1) * grid.scale);
            int broken = 0;
            for (int x = grid.left; x < grid.left + width; ++x)
                broken += isDark(image.pixelColor(x, bottom)) ? 0 : 1;
            EXPECT_EQ(broken, 0) << "pixels of the grid's bottom line covered";
            int inkUnder = 0;
            for (int y = bottom + static_cast<int>(2 * grid.scale); y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    inkUnder += isDark(image.pixelColor(x, y)) ? 1 : 0;
            EXPECT_GT(inkUnder, 0) << "the text under the grid";
        }
    }
}

// The menu item does what the key does; each new item shows its key.
TEST_F(PagesTest, MenuItemsCopyAndShowTheirKeys) {
    QGuiApplication::clipboard()->clear();
    QAction* copy = nullptr;
    for (QAction* action : form->PM1->actions())
        if (action->text() == texts::translated(texts::pages::CopyPicture))
            copy = action;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->shortcut(), QKeySequence(QKeySequence::Copy));
    copy->trigger();
    ASSERT_NE(QGuiApplication::clipboard()->mimeData(), nullptr);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
    for (const char* caption : {texts::pages::SavePicture, texts::pages::Print}) {
        const auto actions = form->PM1->actions();
        const auto item = std::find_if(actions.begin(), actions.end(), [&](QAction* action) {
            return action->text() == texts::translated(caption);
        });
        ASSERT_NE(item, actions.end()) << caption;
        EXPECT_FALSE((*item)->shortcut().isEmpty()) << caption;
    }
}

// The number of pages in a PDF file and the first page's size in points, read from its page
// objects.
struct PdfPages {
    int count = 0;
    QSizeF size;
};

PdfPages readPdf(const QByteArray& pdf) {
    PdfPages pages;
    pages.count = static_cast<int>(pdf.count("/Type /Page\n"));
    const QRegularExpression box(QStringLiteral(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])"));
    const QRegularExpressionMatch match = box.match(QString::fromLatin1(pdf));
    if (match.hasMatch())
        pages.size = {match.captured(1).toDouble(), match.captured(2).toDouble()};
    return pages;
}

// Answers the modal dialogs that come up, one after the other, each by its own step: a step
// returns true once it has answered its dialog. The dialogs run their own event loops, so they
// are looked for from a timer.
void answerDialogs(const std::vector<std::function<bool(QWidget*)>>& steps,
                   const std::function<void()>& cause) {
    std::size_t next = 0;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog != nullptr && dialog->isActiveWindow() && next < steps.size() &&
            steps[next](dialog))
            ++next;
    });
    answerer.start(20);
    cause();
    EXPECT_EQ(next, steps.size()) << "a dialog did not come";
}

// The worksheet by keyboard alone: the blank grid and the answer key chosen with the arrow keys,
// Tab and Space, a name typed without its ending; the PDF has the two pages.
TEST_F(PagesTest, TheWorksheetIsChosenByKeyboardAndSavedWithItsEnding) {
    bool blank = false;
    bool answerKey = false;
    const auto worksheetButtons = [](QWidget* dialog) -> std::vector<QAbstractButton*> {
        if (dialog->objectName() != QLatin1String(pages::WorksheetDialogName))
            return {};
        return {dialog->findChildren<QRadioButton*>().at(1), dialog->findChild<QCheckBox*>()};
    };
    // The arrow key moves to the blank grid, Tab to the answer key, Space ticks it.
    answerDialogs({[&](QWidget* dialog) {
                       const auto buttons = worksheetButtons(dialog);
                       if (buttons.empty())
                           return false;
                       for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Tab, Qt::Key_Space})
                           QTest::keyClick(dialog->focusWidget(), key);
                       blank = buttons[0]->isChecked();
                       answerKey = buttons[1]->isChecked();
                       QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
                       return true;
                   },
                   [&](QWidget* dialog) {
                       auto* files = qobject_cast<QFileDialog*>(dialog);
                       if (files == nullptr)
                           return false;
                       files->setDirectory(folder.path());
                       auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                       if (name == nullptr)
                           return false;
                       name->setText(QStringLiteral("klasse"));
                       QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
                       return true;
                   }},
                  [&] { form->SaveWorksheetC(form->PB4); });
    EXPECT_TRUE(blank);
    EXPECT_TRUE(answerKey);
    QFile pdf(path(QStringLiteral("klasse.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(readPdf(pdf.readAll()).count, 2);
}

// Each format written through the window and read back: the PNG's pixels are the copied
// picture's, the SVG is a well-formed drawing of that size with the grid's rectangles and the
// numbers as text, the PDF one page of the picture's shape.
TEST_F(PagesTest, PicturesAreWrittenAndReadBackInEachFormat) {
    prepareSquare();
    const QImage picture = pages::pictureImage(form->currentDrawing());

    ASSERT_TRUE(form->savePicture(path(QStringLiteral("bild.png"))));
    EXPECT_EQ(QImage(path(QStringLiteral("bild.png"))).convertToFormat(QImage::Format_RGB32),
              picture.convertToFormat(QImage::Format_RGB32));

#ifdef MQ_SVG
    ASSERT_TRUE(form->savePicture(path(QStringLiteral("bild.SVG"))));
    QFile svg(path(QStringLiteral("bild.SVG")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    int rects = 0;
    QStringList numbers;
    QString viewBox;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("svg"))
            viewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
        else if (xml.name() == QLatin1String("rect"))
            ++rects;
        else if (xml.name() == QLatin1String("text"))
            numbers << xml.readElementText().trimmed();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(viewBox, QStringLiteral("0 0 %1 %2").arg(picture.width()).arg(picture.height()));
    EXPECT_GE(rects, 16) << "the cells as rectangles";
    for (int number = 1; number <= 16; ++number)
        EXPECT_TRUE(numbers.contains(QString::number(number))) << number << " as text";
#endif

    ASSERT_TRUE(form->savePicture(path(QStringLiteral("bild.pdf"))));
    QFile pdf(path(QStringLiteral("bild.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const PdfPages pages = readPdf(pdf.readAll());
    EXPECT_EQ(pages.count, 1);
    ASSERT_GT(pages.size.width(), 0);
    EXPECT_NEAR(pages.size.height() / pages.size.width(),
                double(picture.height()) / picture.width(), 0.01);
}

#ifdef Q_OS_LINUX
// A disk that fills up while the file is written: writes past the size limit fail as they do on
// a full disk, which QSaveFile meets when it commits.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};
#endif

// A write that fails shows one box that names the file, returns false, and leaves an old file
// as it was.
TEST_F(PagesTest, AFailedWriteIsToldOnceAndKeepsTheOldFile) {
    const QByteArray old("the old picture");
    struct Case {
        const char* what;
        QString target;
        std::function<bool()> write;
    };
    QFile(path(QStringLiteral("a-file"))).open(QIODevice::WriteOnly);
    std::vector<Case> cases = {
        {"a folder that is a file", path(QStringLiteral("a-file/bild.png")),
         [&] { return form->savePicture(path(QStringLiteral("a-file/bild.png"))); }},
        {"a folder in the file's place", path(QStringLiteral("taken.pdf")),
         [&] {
             QDir().mkpath(path(QStringLiteral("taken.pdf/inside")));
             return form->saveWorksheet(path(QStringLiteral("taken.pdf")), {});
         }},
#ifdef Q_OS_LINUX
        {"a full disk", path(QStringLiteral("full.png")),
         [&] {
             QFile file(path(QStringLiteral("full.png")));
             file.open(QIODevice::WriteOnly);
             file.write(old);
             file.close();
             const FullDisk full(1024);
             return form->savePicture(path(QStringLiteral("full.png")));
         }},
#endif
    };
#ifdef Q_OS_LINUX
    // The superuser writes into any folder, whatever its rights say.
    if (geteuid() != 0) {
        cases.push_back({"a folder without rights", path(QStringLiteral("locked/bild.svg")), [&] {
                             QDir().mkpath(path(QStringLiteral("locked")));
                             QFile file(path(QStringLiteral("locked/bild.svg")));
                             file.open(QIODevice::WriteOnly);
                             file.write(old);
                             file.close();
                             QFile::setPermissions(path(QStringLiteral("locked")),
                                                   QFile::ReadOwner | QFile::ExeOwner);
                             return form->savePicture(path(QStringLiteral("locked/bild.svg")));
                         }});
    }
#endif
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        bool written = true;
        const std::vector<SeenErrorBox> boxes = answerErrorBoxes([&] { written = each.write(); });
        EXPECT_FALSE(written);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].text.contains(each.target)) << boxes[0].text.toStdString();
        QFile kept(each.target);
        if (QFileInfo(each.target).isFile()) {
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), old) << "the old file changed";
        }
        const QStringList left = QDir(QFileInfo(each.target).absolutePath())
                                     .entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : left)
            EXPECT_FALSE(name.contains(QLatin1String(".tmp"))) << "a temporary file left";
    }
}

#ifdef Q_OS_LINUX
// A page rendered by poppler: pdftoppm at a low resolution, one PNG a page.
std::vector<QImage> renderPages(const QString& pdf, const QString& into) {
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), pdf,
                  into + QStringLiteral("/page")});
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return {};
    std::vector<QImage> pages;
    for (const QString& name :
         QDir(into).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name))
        pages.emplace_back(
            QImage(into + QLatin1Char('/') + name).convertToFormat(QImage::Format_RGB32));
    return pages;
}

// The bounding boxes of the picture's dark and coloured parts that touch each other.
std::vector<QRect> inkedParts(const QImage& page) {
    const int width = page.width();
    const int height = page.height();
    std::vector<char> seen(static_cast<std::size_t>(width) * height, 0);
    const auto inked = [&](int x, int y) { return page.pixelColor(x, y).lightness() < 230; };
    std::vector<QRect> parts;
    std::vector<QPoint> stack;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (seen[y * width + x] || !inked(x, y))
                continue;
            QRect box(x, y, 1, 1);
            stack.push_back({x, y});
            seen[y * width + x] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                box = box.united(QRect(p, QSize(1, 1)));
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + step;
                    if (n.x() < 0 || n.y() < 0 || n.x() >= width || n.y() >= height ||
                        seen[n.y() * width + n.x()] || !inked(n.x(), n.y()))
                        continue;
                    seen[n.y() * width + n.x()] = 1;
                    stack.push_back(n);
                }
            }
            parts.push_back(box);
        }
    }
    return parts;
}

// The worksheet on A4 and Letter, with the answer key: two pages of the paper's size, the square
// as wide as the page within its margins, and 86 small squares on the second page.
TEST_F(PagesTest, WorksheetPagesShowTheGridAndTheAnswerKey) {
    prepareSquare();
    struct Paper {
        const char* name;
        QPageSize size;
    };
    for (const Paper& paper :
         {Paper{"A4", QPageSize(QPageSize::A4)}, Paper{"Letter", QPageSize(QPageSize::Letter)}}) {
        SCOPED_TRACE(paper.name);
        const QString pdf = path(QStringLiteral("%1.pdf").arg(paper.name));
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pages::worksheetPdf(form->currentDrawing(), {false, true}, paper.size));
        file.close();
        const QString into = path(paper.name);
        QDir().mkpath(into);
        const std::vector<QImage> images = renderPages(pdf, into);
        ASSERT_EQ(images.size(), 2u);
        const QSize expected = paper.size.sizePixels(100);
        for (const QImage& image : images)
            EXPECT_LE((image.size() - expected).width() + (image.size() - expected).height(), 2);

        const std::vector<QRect> first = inkedParts(images[0]);
        const auto square = std::max_element(first.begin(), first.end(), [](QRect a, QRect b) {
            return a.width() * a.height() < b.width() * b.height();
        });
        ASSERT_NE(square, first.end());
        const double margin = 15 / 25.4 * 100;
        EXPECT_NEAR(square->left(), margin, 3);
        EXPECT_NEAR(square->right(), images[0].width() - margin, 3);
        EXPECT_NEAR(square->height(), square->width(), 3);

        int sketches = 0;
        for (const QRect& part : inkedParts(images[1]))
            if (part.width() > 30 && std::abs(part.width() - part.height()) <= 2)
                ++sketches;
        EXPECT_EQ(sketches, GroupCount);
    }
}

// Printing from the menu: the worksheet dialog taken as it stands, then the print dialog's own
// "print to file" as PDF; poppler reads the one page back.
TEST_F(PagesTest, PrintingFromTheMenuGoesThroughThePrintDialog) {
    const QString printed = path(QStringLiteral("gedruckt.pdf"));
    answerDialogs({[&](QWidget* dialog) {
                       if (dialog->objectName() != QLatin1String(pages::WorksheetDialogName))
                           return false;
                       QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
                       return true;
                   },
                   [&](QWidget* dialog) {
                       auto* print = qobject_cast<QPrintDialog*>(dialog);
                       auto* file = print ? print->findChild<QLineEdit*>(QStringLiteral("filename"))
                                          : nullptr;
                       if (file == nullptr || !file->isEnabled())
                           return false;
                       file->setText(printed);
                       QMetaObject::invokeMethod(print, "accept", Qt::QueuedConnection);
                       return true;
                   }},
                  [&] { form->PrintC(form->PB4); });
    const std::vector<QImage> images = renderPages(printed, folder.path());
    ASSERT_EQ(images.size(), 1u);
    EXPECT_FALSE(inkedParts(images[0]).empty());
}

// A real print through Qt's printing to a PDF file, as the print dialog's "Print to file" does,
// read back by poppler: the blank grid without the answer key is one page with no pattern fill.
TEST_F(PagesTest, PrintingToAFileGivesTheBlankWorksheet) {
    prepareSquare();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path(QStringLiteral("printed.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(pages::drawWorksheet(printer, form->currentDrawing(), {true, false}));
    const std::vector<QImage> images =
        renderPages(path(QStringLiteral("printed.pdf")), folder.path());
    ASSERT_EQ(images.size(), 1u);
    const QColor fill = toQColor(PatternColors[0]);
    int filled = 0;
    for (int y = 0; y < images[0].height(); y += 2)
        for (int x = 0; x < images[0].width(); x += 2)
            filled += images[0].pixelColor(x, y) == fill;
    EXPECT_EQ(filled, 0) << "a blank grid has no pattern";
}
#endif

} // namespace
