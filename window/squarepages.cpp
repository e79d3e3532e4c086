// SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "squarepages.h"

#include "groups.h"
#include "groupsketch.h"
#include "pagetexts.h"
#include "square.h"
#include "tdevicesurface.h"
#include "texts.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QSaveFile>
#include <QVBoxLayout>
#ifdef MQ_SVG
#include <QSvgGenerator>
#endif

#include <algorithm>
#include <cmath>
#include <string>

namespace pages {

namespace {

// A PDF picture's resolution: the PNG's pixels come out at about the width of a page.
constexpr int PictureDotsPerInch = 300;

// A picture's margin round the grid, in the window's pixels.
int pictureMargin(const SquareDrawing& drawing) {
    // An eighth of a cell, but at least 8: cells of 100 pixels get a margin of 12, while cells of
    // 64 or less stay at 8.
    return std::max(8, view::cellSizeForOuterHeight(drawing.outerHeight) / 8);
}

// The whole multiple of the logical size that a picture's pixels have.
int pictureScale(const QSize& size) {
    // Division rounded up, so that the scaled width does not fall short of the minimum: a logical
    // width of 425 gives 2024 / 425 = 4 and thus 1700 pixels, where 3 would give only 1275. The
    // width must not be zero.
    return std::max(1, (MinPictureWidth + size.width() - 1) / size.width());
}

// A page's logical pixels are the screen's, 96 to the inch, so that a text's points are points on
// paper.
constexpr double PagePixelsPerMillimetre = 96 / 25.4;

// A text centred across the page, its cell's top at y; returns the y under it.
int centredLine(TPainterCanvas& canvas, int pageWidth, int y, const QString& text, int points,
                bool bold) {
    const std::string line = text.toStdString();
    canvas.setFontName("Verdana");
    canvas.setFontSize(points);
    canvas.setFontStyle(bold ? view::fsBold : 0u);
    canvas.setFontColor(clBlack);
    canvas.setBrushStyle(view::BrushStyle::bsClear);
    // The width can be measured only once the font is set above. A text wider than the page starts
    // at its left edge instead of at a negative x.
    canvas.TextOut(std::max(0, (pageWidth - canvas.TextWidth(line)) / 2), y, line);
    return y + canvas.TextHeight(line);
}

// Stacks title, square and task by handing each part's bottom on as the next part's top, with 24
// logical pixels between them.
void drawSquarePage(QPainter& painter, int pageWidth, const SquareDrawing& drawing) {
    TPainterCanvas canvas(painter);
    const int y = centredLine(canvas, pageWidth, 0, texts::translated(texts::Title), 20, true);
    // Without a margin the grid takes the whole page width. The height follows from the picture's
    // proportions, so it includes the equal bands over and under the grid when the drawing has a
    // verdict or a count.
    const QSize size = pictureSize(drawing, 0);
    const QRectF square(0, y + 24, pageWidth, pageWidth * size.height() / double(size.width()));
    drawPicture(painter, square, drawing, 0);
    centredLine(canvas, pageWidth, qRound(square.bottom()) + 24,
                texts::translated(texts::pages::Task), 14, false);
}

void drawAnswerKeyPage(QPainter& painter, int pageWidth, int pageHeight) {
    TPainterCanvas canvas(painter);
    const int top = centredLine(canvas, pageWidth, 0,
                                texts::translated(texts::pages::AnswerKeyTitle), 14, true) +
                    16;
    // Nine to a row, ten rows: each small square with its number over it.
    constexpr int columns = 9;
    // Rounded up, so that a last row that is not full still gets its height.
    constexpr int rows = (GroupCount + columns - 1) / columns;
    constexpr int labelPoints = 8;
    const int slot = pageWidth / columns;
    const int label = lineHeight(labelPoints) + 2;
    const int gap = 8;
    const int rowHeight = (pageHeight - top) / rows;
    // The smaller of what the slot's width and the row's height allow, so that sketches meet
    // neither their neighbours nor the next row's numbers. On a page 680 wide a slot is 75 and the
    // width allows (75 - 12) / 4 = 15. The lower bound of 4 keeps a sketch visible on a tiny page,
    // even if it then outgrows its slot.
    const int cell = std::max(4, std::min((slot - 12) / 4, (rowHeight - label - gap) / 4));
    for (int group = 0; group < GroupCount; ++group) {
        // Group 10, for example, lands in column 1 of row 1 and carries the number 11, since
        // groups count from 0 and their labels from 1.
        const int x = (group % columns) * slot;
        const int y = top + (group / columns) * rowHeight;
        const std::string number = std::to_string(group + 1);
        // Set anew for each number, so that a label does not depend on what the sketch before it
        // left in the canvas.
        canvas.setFontName("Verdana");
        canvas.setFontSize(labelPoints);
        canvas.setFontStyle(0);
        canvas.setFontColor(clBlack);
        canvas.setBrushStyle(view::BrushStyle::bsClear);
        canvas.TextOut(x + (slot - canvas.TextWidth(number)) / 2, y, number);
        view::drawGroupSketch(canvas, x + (slot - 4 * cell - 1) / 2, y + label, cell, Square, group,
                              true);
    }
}

} // namespace

QSize pictureSize(const SquareDrawing& drawing, int margin) {
    // Four cells and one pixel more, so cells of 100 make a grid of 401.
    const int grid = 4 * view::cellSizeForOuterHeight(drawing.outerHeight) + 1;
    // The grid is centred up and down, so the room for the text under it is kept over it too:
    // a line for each part of the verdict and of the count, as narrow as the picture may be.
    int lines = 0;
    for (const std::string& paragraph : {drawing.overlay.text, drawing.overlay.progress}) {
        if (paragraph.empty())
            continue;
        // A paragraph has one line more than it has separators: two separators make three lines.
        // An empty paragraph takes no room at all.
        ++lines;
        for (std::size_t at = paragraph.find(view::PartSeparator); at != std::string::npos;
             at = paragraph.find(view::PartSeparator, at + 1))
            ++lines;
    }
    const int height = lineHeight(drawing.overlay.fontSize);
    // Half a line is added as spacing: four lines of height 20 need 4 * 20 + 10 = 90.
    const int band = lines == 0 ? 0 : lines * height + height / 2;
    // The band takes the margin's place above and below rather than adding to it. With a grid of
    // 401, a margin of 12 and a band of 90 the picture is 425 by 581.
    return {grid + 2 * margin, grid + 2 * std::max(margin, band)};
}

void drawPicture(QPainter& painter, const QRectF& target, const SquareDrawing& drawing,
                 int margin) {
    const QSize size = pictureSize(drawing, margin);
    painter.save();
    painter.translate(target.topLeft());
    // One factor for both directions, taken from the width alone, keeps the cells square. The
    // target's height is not looked at, so callers must give it the proportions of pictureSize for
    // the same margin.
    const qreal scale = target.width() / size.width();
    painter.scale(scale, scale);
    TDeviceSurface surface(painter, size.width(), size.height());
    // No keyboard focus in a picture: it shows the square, not the window's state.
    view::SquareOverlay overlay = drawing.overlay;
    // Cleared in a copy, so the caller's drawing keeps its focus cell.
    overlay.focus.reset();
    // The window's own hit tests keep the cell size of its own last drawing.
    paintSquare(surface, drawing.outerHeight, drawing.pattern, overlay);
    painter.restore();
}

QImage pictureImage(const SquareDrawing& drawing) {
    const int margin = pictureMargin(drawing);
    const QSize size = pictureSize(drawing, margin);
    const int scale = pictureScale(size);
    QImage image(size * scale, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it needs a background before anything is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawPicture(painter, QRectF(QPointF(0, 0), QSizeF(image.size())), drawing, margin);
    return image;
}

std::optional<PictureFormat> formatOfFile(const QString& path) {
    // Only what follows the last dot counts, in any case of letters: "a.PNG" is a PNG, "a.svg.txt"
    // has no format. Whether the build can write the format is left to canWrite.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png;
    if (suffix == QLatin1String("svg"))
        return PictureFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return PictureFormat::Pdf;
    return std::nullopt;
}

bool canWrite(PictureFormat format) {
#ifdef MQ_SVG
    Q_UNUSED(format);
    return true;
#else
    // Ask before calling pictureFile: in a build without SVG its SVG branch writes nothing and the
    // result is empty.
    return format != PictureFormat::Svg;
#endif
}

QByteArray pictureFile(const SquareDrawing& drawing, PictureFormat format) {
    const int margin = pictureMargin(drawing);
    // The same product as in pictureImage: 425 by 581 logical pixels at scale 4 give 1700 by 2324.
    const QSize size = pictureSize(drawing, margin) * pictureScale(pictureSize(drawing, margin));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
    case PictureFormat::Png:
        pictureImage(drawing).save(&buffer, "PNG");
        break;
    case PictureFormat::Svg: {
#ifdef MQ_SVG
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(texts::translated(texts::Title));
        // Declared after the generator and inside the case's block, so that the painter ends first
        // and the document is complete before the bytes are returned.
        QPainter painter(&svg);
        drawPicture(painter, QRectF(QPointF(0, 0), QSizeF(size)), drawing, margin);
#endif
        break;
    }
    case PictureFormat::Pdf: {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(texts::translated(texts::Title));
        pdf.setResolution(PictureDotsPerInch);
        // Converts dots to points, 72 to the inch: 1700 dots at 300 to the inch are 408 points.
        // ExactMatch keeps Qt from replacing the size with a similar standard one.
        pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / PictureDotsPerInch, QPageSize::Point,
                                  QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF());
        QPainter painter(&pdf);
        drawPicture(painter, QRectF(0, 0, pdf.width(), pdf.height()), drawing, margin);
        break;
    }
    }
    return bytes;
}

std::unique_ptr<QMimeData> pictureMimeData(const SquareDrawing& drawing) {
    auto data = std::make_unique<QMimeData>();
    // Drawn once and used both for the PNG bytes and for the image itself.
    const QImage image = pictureImage(drawing);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    data->setData(QStringLiteral("image/png"), png);
    if (canWrite(PictureFormat::Svg))
        data->setData(QStringLiteral("image/svg+xml"), pictureFile(drawing, PictureFormat::Svg));
    data->setImageData(image);
    return data;
}

bool drawWorksheet(QPagedPaintDevice& device, const SquareDrawing& drawing,
                   const WorksheetOptions& options) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Worked out from the width within the margins: A4 with 15 mm on each side leaves 180 mm,
    // which is 680 logical pixels. The scale then maps these to the device's own dots, so the
    // layout does not depend on its resolution.
    const int pageWidth = qRound(device.widthMM() * PagePixelsPerMillimetre);
    const qreal scale = device.width() / qreal(pageWidth);
    painter.scale(scale, scale);
    SquareDrawing shown = drawing;
    if (options.blank) {
        shown.pattern = 0;
        // Dropping the texts also removes their bands, so the picture shrinks to the bare grid and
        // the task moves up beneath it.
        shown.overlay = {};
    }
    drawSquarePage(painter, pageWidth, shown);
    if (options.answerKey) {
        if (!device.newPage())
            return false;
        // The painter's scale still holds on the second page, so the device's height is divided by
        // it. Rounding down keeps the rows within the page.
        drawAnswerKeyPage(painter, pageWidth,
                          static_cast<int>(std::floor(device.height() / scale)));
    }
    // Ending the painter finishes the document, so a failure at this point also reaches the
    // caller.
    return painter.end();
}

QByteArray worksheetPdf(const SquareDrawing& drawing, const WorksheetOptions& options,
                        const QPageSize& pageSize) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(texts::translated(texts::Title));
    pdf.setResolution(PictureDotsPerInch);
    pdf.setPageSize(pageSize);
    // Size and margins must be set before drawing, because drawWorksheet reads its page width from
    // the device.
    pdf.setPageMargins(WorksheetMargins, QPageLayout::Millimeter);
    // A failed drawing gives an empty array, not the part written so far. After success the
    // painter has ended, so the buffer already holds the whole document.
    if (!drawWorksheet(pdf, drawing, options))
        return {};
    return bytes;
}

QPageSize defaultPageSize() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull() && printer.defaultPageSize().isValid())
        return printer.defaultPageSize();
    // Only the US system selects Letter; a locale with the UK's imperial system gets A4.
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize::Letter
                         : QPageSize::A4);
}

QString writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        // Read before cancelling, so that the text returned is that of the failed write.
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    // QSaveFile has written to a temporary file until now; commit puts it in the place of the
    // target. Leaving without a commit keeps the old file.
    if (!file.commit())
        return file.errorString();
    return {};
}

std::optional<WorksheetOptions> askWorksheetOptions(QWidget* parent, bool offersAnswerKey) {
    QDialog dialog(parent);
    dialog.setObjectName(QLatin1String(WorksheetDialogName));
    dialog.setWindowTitle(texts::translated(texts::pages::WorksheetCaption));
    auto* layout = new QVBoxLayout(&dialog);
    // Radio buttons with the same parent exclude each other, so reading the blank one alone tells
    // which was chosen.
    auto* asDrawn = new QRadioButton(texts::translated(texts::pages::AsDrawn), &dialog);
    auto* blank = new QRadioButton(texts::translated(texts::pages::BlankGrid), &dialog);
    auto* answerKey = new QCheckBox(texts::translated(texts::pages::WithAnswerKey), &dialog);
    asDrawn->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(asDrawn);
    layout->addWidget(blank);
    layout->addWidget(answerKey);
    // Where the school keeps the answers back, no page gives them away.
    answerKey->setVisible(offersAnswerKey);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The offer is tested again, so that a hidden box cannot add the answer key.
    return WorksheetOptions{blank->isChecked(), offersAnswerKey && answerKey->isChecked()};
}

} // namespace pages
