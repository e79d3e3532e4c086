// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tjpegimage.h"

#include <QSysInfo>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <utility>

#include <jpeglib.h>

#ifndef JCS_EXTENSIONS
#error "libjpeg-turbo's extended colour spaces are needed to decode into Qt's 32-bit format"
#endif

namespace {

// Qt's RGB32 pixel is the word 0xFFRRGGBB, whose bytes lie in memory in the machine's order;
// libjpeg writes those bytes directly, its filler byte as 0xFF.
constexpr J_COLOR_SPACE Rgb32Bytes =
    QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// Refused before any pixel memory is taken: the program's own picture is far smaller, and a
// damaged header can claim gigabytes.
constexpr long long kMaxPixels = 1LL << 24;
// Damaged progressive data can repeat scans almost without end; no sound picture has this many.
constexpr int kMaxScans = 256;

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jumpBack(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// libjpeg's default ends the process; instead keep its message and jump back to the caller,
// which throws it from outside libjpeg's frames.
[[noreturn]] void errorExit(j_common_ptr cinfo) {
    (*cinfo->err->format_message)(cinfo, reinterpret_cast<ErrorManager*>(cinfo->err)->message);
    jumpBack(cinfo);
}

// Warnings mean damaged or cut-short data, which libjpeg would patch over with made-up pixels
// (a truncated file ends in grey): they fail like errors. Trace messages are dropped.
void emitMessage(j_common_ptr cinfo, int msgLevel) {
    if (msgLevel < 0)
        errorExit(cinfo);
}

void limitScans(j_common_ptr cinfo) {
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans) {
        auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
        std::snprintf(err->message, sizeof err->message, "More than %d scans in JPEG data",
                      kMaxScans);
        jumpBack(cinfo);
    }
}

// Lives on the heap so that nothing libjpeg changes is an automatic variable across the jump.
struct Decompressor {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    jpeg_progress_mgr progress{};
    QImage pixels;

    Decompressor() {
        cinfo.err = jpeg_std_error(&err.pub);
        err.pub.error_exit = errorExit;
        err.pub.emit_message = emitMessage;
        progress.progress_monitor = limitScans;
    }
    // Safe on a structure that was never created: it then holds no memory manager.
    ~Decompressor() { jpeg_destroy_decompress(&cinfo); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
};

struct Size {
    int width;
    int height;
};

// The one function that calls libjpeg. Reads the header, and with a target also the pixels.
// Between setjmp and the throw only trivially destructible locals exist, so the jump skips
// nothing that needs cleaning up; the decompressor is released when the exception leaves.
Size readJpeg(const QByteArray& data, QImage* target) {
    const auto d = std::make_unique<Decompressor>();
    if (setjmp(d->err.jump))
        throw EJPEGError(d->err.message);

    jpeg_create_decompress(&d->cinfo);
    jpeg_mem_src(&d->cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&d->cinfo, TRUE);
    const Size size{static_cast<int>(d->cinfo.image_width),
                    static_cast<int>(d->cinfo.image_height)};
    if (static_cast<long long>(size.width) * size.height > kMaxPixels)
        throw EJPEGError("JPEG image too large");
    if (target == nullptr)
        return size;

    // Straight into the screen's 32-bit format: no second buffer, no conversion.
    d->cinfo.out_color_space = Rgb32Bytes;
    d->cinfo.progress = &d->progress;
    jpeg_start_decompress(&d->cinfo);
    d->pixels = QImage(size.width, size.height, QImage::Format_RGB32);
    if (d->pixels.isNull())
        throw EJPEGError("Insufficient memory for the JPEG image");
    while (d->cinfo.output_scanline < d->cinfo.output_height) {
        JSAMPROW row = d->pixels.scanLine(static_cast<int>(d->cinfo.output_scanline));
        jpeg_read_scanlines(&d->cinfo, &row, 1);
    }
    jpeg_finish_decompress(&d->cinfo);
    *target = std::move(d->pixels);
    return size;
}

} // namespace

TJPEGImage::TJPEGImage(QByteArray data) : data_(std::move(data)) {
    const Size size = readJpeg(data_, nullptr);
    width_ = size.width;
    height_ = size.height;
}

const QImage& TJPEGImage::image() const {
    if (image_.isNull() && !failed_) {
        // Marked first: the damaged body is not decoded again.
        failed_ = true;
        readJpeg(data_, &image_);
        failed_ = false;
    }
    return image_;
}
