// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's colours under a dark desktop theme, given to the application as a dark palette
// the way Qt's platform themes give it: the window must look exactly as on the light default.
#include "mainwindow.h"
#include "tform10.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

QPalette darkPalette() {
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Highlight, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Light, QColor(0x40, 0x40, 0x40));
    dark.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    return dark;
}

// The window in a state that shows every colour in question: an entry selected and a speed
// button held down, so its sunken edge shows.
QImage picture(TForm10& form) {
    form.LB7->setItemIndex(3);
    form.S24->setDown(true);
    QImage image = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    form.S24->setDown(false);
    return image;
}

class DarkTheme : public testing::Test {
protected:
    void SetUp() override { light = QApplication::palette(); }
    void TearDown() override {
        QApplication::setPalette(light);
        QApplication::setPalette(light, "QAbstractItemView");
    }

    static void goDark() {
        QApplication::setPalette(darkPalette());
        // Platform themes give item views a palette of their own.
        QApplication::setPalette(darkPalette(), "QAbstractItemView");
    }

    QPalette light;
};

TEST_F(DarkTheme, WindowLooksAsOnTheLightDefault) {
    QImage onLight;
    {
        std::unique_ptr<TForm10> form = showMainWindow();
        ASSERT_NE(form, nullptr);
        onLight = picture(*form);
        // The desktop turns dark while the program runs.
        goDark();
        QApplication::processEvents();
        EXPECT_TRUE(picture(*form) == onLight) << "changed when the theme turned dark";
    }
    // And started on a dark desktop.
    std::unique_ptr<TForm10> form = showMainWindow();
    ASSERT_NE(form, nullptr);
    const QImage onDark = picture(*form);
    EXPECT_TRUE(onDark == onLight) << "differs when started on a dark desktop";

    // What that means, colour by colour, on the dark desktop's window.
    const auto at = [&](const QWidget* widget, QPoint p) {
        return QColor(onDark.pixel(widget->mapTo(form.get(), p)));
    };
    const auto darkest = [&](const QWidget* widget, const QRect& area) {
        QColor found(Qt::white);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = at(widget, {x, y});
                if (c.red() + c.green() + c.blue() < found.red() + found.green() + found.blue())
                    found = c;
            }
        return found.rgb();
    };
    // Black label text on the light-grey panel, the heading in navy.
    EXPECT_EQ(darkest(form->L32, form->L32->rect()), qRgb(0, 0, 0));
    EXPECT_EQ(darkest(form->L16, form->L16->rect()), qRgb(0, 0, 0));
    EXPECT_EQ(darkest(form->L48, form->L48->rect()), qRgb(0, 0, 128));
    // A white list with black text, and a selection that stands out from it.
    TListBox& list = *form->LB7;
    const QRect unselected = list.visualItemRect(list.item(1));
    const QRect selected = list.visualItemRect(list.item(3));
    const QWidget* rows = list.viewport();
    EXPECT_EQ(at(rows, {unselected.right() - 2, unselected.center().y()}).rgb(),
              qRgb(255, 255, 255));
    EXPECT_LT(qGray(darkest(rows, unselected)), 0x30) << "no black text in the list";
    const QColor selection = at(rows, {selected.right() - 2, selected.center().y()});
    EXPECT_LT(qGray(selection.rgb()), 0xC0) << "the selection hardly shows on white";
    EXPECT_NE(selection.rgb(), darkPalette().color(QPalette::Highlight).rgb());
    // The held button's sunken edge: dark above and left, light below and right.
    const QPalette standard = QApplication::style()->standardPalette();
    const QPoint button = form->S24->mapTo(form.get(), QPoint(0, 0));
    EXPECT_EQ(onDark.pixel(button), standard.color(QPalette::Dark).rgb());
    EXPECT_EQ(onDark.pixel(button + QPoint(22, 22)), standard.color(QPalette::Light).rgb());
}

} // namespace
