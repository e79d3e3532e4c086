// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The start routine with a window that needs a built-in picture that is not there: the program
// should end with one line naming the picture, as it would if one of its own were missing.
#include "builtinpictures.h"
#include "pictures.h"
#include "tapplication.h"
#include "tform.h"

namespace {

class WindowWithoutItsPicture : public TForm {
public:
    WindowWithoutItsPicture() {
        builtInPicture(QStringLiteral(":/pictures/absent.bmp"), loadGlyph);
    }
};

} // namespace

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    WindowWithoutItsPicture* window = nullptr;
    application.Initialize();
    application.CreateForm(window);
    application.Run();
    return 0;
}
