// SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "patterns.h"
#include "squareview.h"

#include <QByteArray>
#include <QImage>
#include <QMarginsF>
#include <QMimeData>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

// The square taken out of the window: as a picture for the clipboard or a file, and as
// worksheets for a class, printed or saved as PDF. The arrangement is the one shown (Square).
namespace pages {

// What a picture shows: the square as the window draws it for this outer height, with this
// pattern and the learner's marks and line of text.
struct SquareDrawing {
    int outerHeight = 800;
    SumPattern pattern = 0;
    view::SquareOverlay overlay;
};

// A picture is at least this many pixels across, whatever the window's size or scale, so that
// it prints sharply.
inline constexpr int MinPictureWidth = 1600;

// The picture's size in the window's logical pixels: the grid, a margin round it, and room under
// it for the line of text. The grid fills it, centred, as in the window.
QSize pictureSize(const SquareDrawing& drawing, int margin);

// Draws the picture, scaled to the target's width, on a painter that is drawing.
void drawPicture(QPainter& painter, const QRectF& target, const SquareDrawing& drawing, int margin);

// The picture as pixels: a whole multiple of its logical size, so that every line falls on whole
// pixels, and at least MinPictureWidth across.
QImage pictureImage(const SquareDrawing& drawing);

enum class PictureFormat { Png, Svg, Pdf };

// The format of a file by its name's ending; none for any other.
std::optional<PictureFormat> formatOfFile(const QString& path);
// Whether this build writes the format: SVG needs Qt's SVG module.
bool canWrite(PictureFormat format);

// The picture's file in that format, of the same size as pictureImage: PNG pixels, or SVG and PDF
// with the grid and the numbers as figures and text.
QByteArray pictureFile(const SquareDrawing& drawing, PictureFormat format);

// For the clipboard: PNG, SVG where this build writes it, and the image itself.
std::unique_ptr<QMimeData> pictureMimeData(const SquareDrawing& drawing);

// What a worksheet shows.
struct WorksheetOptions {
    // A grid with the numbers only, without the pattern, marks or text.
    bool blank = false;
    // A second page with every group as a small square, numbered in the fixed order.
    bool answerKey = false;
};

// A worksheet's margins in millimetres, on every side.
inline const QMarginsF WorksheetMargins{15, 15, 15, 15};

// Draws the worksheet on a device of the page size and margins it has, one page after the other:
// a title, the square across the page's width within the margins, and the task; then, if asked
// for, the answer key. The texts are in the window's language. False where the device cannot be
// drawn on.
bool drawWorksheet(QPagedPaintDevice& device, const SquareDrawing& drawing,
                   const WorksheetOptions& options);

// A worksheet as a PDF document on pages of that size.
QByteArray worksheetPdf(const SquareDrawing& drawing, const WorksheetOptions& options,
                        const QPageSize& pageSize);

// The page size of the default printer, or, without one, Letter where the locale measures in
// inches and A4 elsewhere.
QPageSize defaultPageSize();

// Writes the bytes to the file in one step: either the whole new file is there, or any old one
// is as it was. Empty where it worked, else what went wrong.
QString writeFileAtomically(const QString& path, const QByteArray& bytes);

// Asks the teacher what the worksheet shows, with an answer key only where it is offered; none
// when cancelled.
std::optional<WorksheetOptions> askWorksheetOptions(QWidget* parent, bool offersAnswerKey);

// The object name of that dialog, for finding it among the top-level widgets.
inline constexpr char WorksheetDialogName[] = "worksheetDialog";

} // namespace pages
