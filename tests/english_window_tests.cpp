// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window for a user whose language is English: the program chooses the translation from the
// locale as it does at start, and every text of the window is then English and stands in the
// place of its German one, whole.

#include "findtexts.h"
#include "messageboxes.h"
#include "ownfolders.h"
#include "square.h"
#include "squareaccessible.h"
#include "squaredescription.h"
#include "squareview.h"
#include "support/menukeys.h"
#include "tbitmap.h"
#include "texts.h"
#include "tform10.h"
#include "translations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// One text of the window, by what shows it.
struct ShownText {
    std::string what;
    QString text;
};

std::vector<ShownText> shownTexts(TForm10& form) {
    std::vector<ShownText> shown = {
        {"window title", form.windowTitle()},
        {"heading", form.L48->Caption()},
        {"symmetries label", form.L32->Caption()},
        {"list label", form.L16->Caption()},
        {"list name", form.LB7->accessibleName()},
        {"blank entry name", form.LB7->item(0)->data(Qt::AccessibleTextRole).toString()},
        {"window description", form.accessibleDescription()},
        {"engraving name", form.I5->accessibleName()},
        {"drawing name", form.PB4->accessibleName()},
        {"drawing tool tip", form.PB4->toolTip()},
    };
    for (int i = 1; i < form.LB7->count(); ++i)
        shown.push_back({"list entry " + std::to_string(i), form.LB7->item(i)->text()});
    const std::pair<const char*, const TSpeedButton*> buttons[] = {
        {"S24", form.S24}, {"S26", form.S26}, {"S8", form.S8}, {"S9", form.S9}, {"S10", form.S10}};
    for (const auto& [name, button] : buttons) {
        shown.push_back({std::string(name) + " name", button->accessibleName()});
        shown.push_back({std::string(name) + " tool tip", button->toolTip()});
    }
    for (const QAction* action : form.PM1->actions())
        if (!action->isSeparator())
            shown.push_back({"menu item", action->text()});
    // The help, as F1 opens it.
    form.HelpC(&form);
    shown.push_back({"help title", form.helpWindow()->windowTitle()});
    shown.push_back({"help text", form.helpWindow()->text()->toPlainText()});
    form.helpWindow()->close();
    QAccessibleInterface* square = QAccessible::queryAccessibleInterface(form.PB4);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            shown.push_back(
                {"cell " + std::to_string(row) + "," + std::to_string(column),
                 square->tableInterface()->cellAt(row, column)->text(QAccessible::Name)});
    return shown;
}

std::unique_ptr<TForm10> shownWindow() {
    auto form = std::make_unique<TForm10>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

// The widest part of the texts in the paint box's font for the lines under the square: the
// drawing breaks a text between its parts where the whole is too wide.
int widestOverlayPart(const std::vector<std::string>& texts) {
    TBitmap bitmap(1.0);
    view::Canvas& canvas = bitmap.canvas();
    canvas.setFontName("Verdana");
    canvas.setFontSize(view::OverlayFontSize);
    canvas.setFontStyle(0);
    int widest = 0;
    for (const std::string& text : texts) {
        std::size_t start = 0;
        for (std::size_t end = 0; end != std::string::npos;
             start = end + view::PartSeparator.size()) {
            end = text.find(view::PartSeparator, start);
            widest = std::max(widest, canvas.TextWidth(text.substr(start, end - start)));
        }
    }
    return widest;
}

// Every line the learner can see under the square: each group of the review, found or not, the
// longest verdicts, with the largest numbers, each group's patterns on the starting
// arrangement, and the count with each word of praise.
std::vector<std::string> overlayTexts(const view::Language& language) {
    ResetSquare();
    std::vector<std::string> texts = {view::foundCountText(0, language),
                                      view::foundCountText(GroupCount, language)};
    FoundGroups all;
    all.set();
    for (int group = 0; group < GroupCount; ++group) {
        for (const bool found : {false, true})
            texts.push_back(view::reviewText(group, found, language));
        texts.push_back(view::foundReviewText(group, all, language));
        Marking marking = Marking::ofGroup(group);
        texts.push_back(
            view::verdictText(marking, *marking.verdict({}), GroupCount, Square, language));
    }
    for (const int count : {10, 20, 43, 86})
        texts.push_back(view::progressText(count, true, language));
    Marking notMagic;
    for (const std::uint8_t number : {16, 15, 14, 13})
        notMagic.toggle(number);
    Marking magic;
    for (const std::uint8_t number : {16, 13, 4, 1})
        magic.toggle(number);
    texts.push_back(view::verdictText(notMagic, *notMagic.verdict({}), 0, Square, language));
    for (const bool before : {false, true})
        texts.push_back(view::verdictText(magic, *magic.verdict(before ? all : FoundGroups{}),
                                          GroupCount, Square, language));
    return texts;
}

// What the test compares of the German window: its texts, the labels' places and the width of
// its widest list entry.
struct GermanWindow {
    std::vector<ShownText> texts;
    std::vector<QRect> labels;
    int widestEntry = 0;
};

int widestEntry(const TForm10& form) {
    int widest = 0;
    for (int i = 0; i < form.LB7->count(); ++i)
        widest =
            std::max(widest, form.LB7->fontMetrics().horizontalAdvance(form.LB7->item(i)->text()));
    return widest;
}

std::vector<QRect> labelPlaces(const TForm10& form) {
    return {form.L48->geometry(), form.L32->geometry(), form.L16->geometry()};
}

class EnglishWindowTest : public testing::Test {
protected:
    // The German window first, read before any translation is installed, as a screen reader's
    // texts are made when it asks for them; then the English one, with the translations that
    // the program loads for the user's locale.
    static void SetUpTestSuite() {
        if (const std::unique_ptr<TForm10> german = shownWindow())
            german_ =
                new GermanWindow{shownTexts(*german), labelPlaces(*german), widestEntry(*german)};
        translations_ = new TTranslations;
        translations_->load(QStringLiteral("magisches-quadrat"));
        translations_->install();
        english_ = shownWindow().release();
    }

    static void TearDownTestSuite() {
        delete english_;
        delete translations_;
        delete german_;
    }

    void SetUp() override {
        ASSERT_NE(german_, nullptr);
        ASSERT_NE(english_, nullptr);
    }

    static GermanWindow* german_;
    static TForm10* english_;
    static TTranslations* translations_;
};

GermanWindow* EnglishWindowTest::german_ = nullptr;
TForm10* EnglishWindowTest::english_ = nullptr;
TTranslations* EnglishWindowTest::translations_ = nullptr;

bool hasGermanLetters(const QString& text) {
    return text.contains(QRegularExpression(QStringLiteral("[äöüÄÖÜß„“]")));
}

TEST_F(EnglishWindowTest, EveryTextIsInEnglish) {
    const std::vector<ShownText>& german = german_->texts;
    const std::vector<ShownText> english = shownTexts(*english_);
    ASSERT_EQ(german.size(), english.size());
    for (std::size_t i = 0; i < german.size(); ++i) {
        SCOPED_TRACE(english[i].what + ": " + english[i].text.toStdString());
        EXPECT_NE(english[i].text.toStdString(), german[i].text.toStdString());
        EXPECT_FALSE(english[i].text.trimmed().isEmpty());
        EXPECT_FALSE(hasGermanLetters(english[i].text));
    }
    // A few as a learner reads them: the list's sentence with an entry, a cell, a button.
    EXPECT_EQ(english_->L16->Caption() + u' ' + english_->LB7->item(3)->text(),
              QStringLiteral("The magic sum of 34 occurs in ... two diagonals"));
    QAccessibleInterface* square = QAccessible::queryAccessibleInterface(english_->PB4);
    EXPECT_EQ(square->tableInterface()->cellAt(0, 3)->text(QAccessible::Name),
              QStringLiteral("Row 1, column 4: 13"));
    EXPECT_EQ(english_->LB7->accessibleName(), QStringLiteral("The magic sum of 34 occurs in"));
}

// The menu's items keep an access key of their own in English, and the question's buttons are
// the program's own English ones.
TEST_F(EnglishWindowTest, TheMenuHasItsOwnKeysAndTheQuestionItsOwnButtons) {
    expectOwnAccessKeys(*english_->PM1);

    QStringList buttons;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box == nullptr || !box->isVisible() || box->objectName() != QuestionBoxName)
                continue;
            buttons << box->button(QMessageBox::Yes)->text()
                    << box->button(QMessageBox::No)->text();
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        }
    });
    answerer.start(10);
    EXPECT_FALSE(askYesNo(english_, texts::translated(texts::finding::RestartQuestion)));
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
}

// What the square and the finding say, through the language the window passes: each text
// differs from the German, and the numbers in it stay.
TEST_F(EnglishWindowTest, TheSquaresAndTheFindingsTextsAreInEnglish) {
    Marking marking;
    for (const std::uint8_t number : {16, 3, 2, 13})
        marking.toggle(number);
    const Verdict verdict = *marking.verdict({});
    const std::vector<std::pair<std::string, std::string>> texts = {
        {view::verdictText(marking, verdict, 1, Square),
         view::verdictText(marking, verdict, 1, Square, texts::UserLanguage)},
        {view::toggleSpeech(13, marking, verdict, 10, Square),
         view::toggleSpeech(13, marking, verdict, 10, Square, texts::UserLanguage)},
        {view::foundReviewText(36, FoundGroups{}.set()),
         view::foundReviewText(36, FoundGroups{}.set(), texts::UserLanguage)},
        {view::progressText(43, true), view::progressText(43, true, texts::UserLanguage)},
        {view::reviewSpeech(36, false), view::reviewSpeech(36, false, texts::UserLanguage)},
        {view::marksClearedSpeech(), view::marksClearedSpeech(texts::UserLanguage)},
        {view::patternDescription(Square, 3),
         view::patternDescription(Square, 3, texts::UserLanguage)},
        {view::operationAnnouncement("", Square, 3),
         view::operationAnnouncement("", Square, 3, texts::UserLanguage)},
    };
    for (const auto& [german, english] : texts) {
        SCOPED_TRACE(english);
        EXPECT_NE(english, german);
        EXPECT_FALSE(hasGermanLetters(QString::fromStdString(english)));
        std::string germanDigits = german;
        std::string englishDigits = english;
        std::erase_if(germanDigits, [](char c) { return c < '0' || c > '9'; });
        std::erase_if(englishDigits, [](char c) { return c < '0' || c > '9'; });
        EXPECT_EQ(englishDigits, germanDigits);
    }
    EXPECT_EQ(view::verdictText(marking, verdict, 1, Square, texts::UserLanguage),
              "16 + 3 + 2 + 13 = 34 · newly found, 1 of 86 · one of the four rows");
}

// Every label keeps within the width that its German caption takes, the heading stays centred
// where the German one is, the entries within the German entries' width, and the lines under
// the square within the German ones' width.
TEST_F(EnglishWindowTest, EveryTextFitsThePlaceOfItsGermanOne) {
    const std::vector<QRect> english = labelPlaces(*english_);
    const TLabel* labels[] = {english_->L48, english_->L32, english_->L16};
    for (std::size_t i = 0; i < english.size(); ++i) {
        const TLabel& label = *labels[i];
        SCOPED_TRACE(label.Caption().toStdString());
        EXPECT_LE(english[i].width(), german_->labels[i].width());
        EXPECT_EQ(english[i].height(), german_->labels[i].height());
        int widest = 0;
        for (const QString& line : label.Caption().split(QStringLiteral("\r\n")))
            widest = std::max(widest, label.fontMetrics().horizontalAdvance(line));
        EXPECT_LE(widest, label.width()) << "clipped";
    }
    EXPECT_LE(std::abs(english[0].center().x() - german_->labels[0].center().x()), 1);

    EXPECT_LE(widestEntry(*english_), german_->widestEntry);
    EXPECT_LE(widestEntry(*english_), english_->LB7->viewport()->width());

    const int englishParts = widestOverlayPart(overlayTexts(texts::UserLanguage));
    EXPECT_LE(englishParts, widestOverlayPart(overlayTexts({})));
    EXPECT_LE(englishParts, english_->PB4->width());
}

// Every text under the square, with the longest count line, stands under the grid in both
// languages: at its full size in the window as designed, and smaller, but still under the grid,
// in a window that a small screen makes lower. The paint box is as high as the client area.
TEST_F(EnglishWindowTest, EveryLineUnderTheSquareFitsTheMarginUnderTheGrid) {
    const int frame = english_->Height() - english_->PB4->height();
    const int width = english_->PB4->width();
    for (const bool inEnglish : {false, true}) {
        const view::Language language = inEnglish ? texts::UserLanguage : view::Language{};
        const std::string progress = view::progressText(GroupCount, true, language);
        for (const int outerHeight : {english_->Height(), 600, 500}) {
            SCOPED_TRACE(testing::Message()
                         << (inEnglish ? "English" : "German") << ", Hw " << outerHeight);
            const int height = outerHeight - frame;
            const view::GridGeometry grid(width, height, view::cellSizeForOuterHeight(outerHeight));
            TBitmap bitmap(1.0);
            view::Canvas& canvas = bitmap.canvas();
            canvas.setFontName("Verdana");
            canvas.setFontStyle(0);
            const auto measure = [&canvas](const std::string& text, int points) {
                canvas.setFontSize(points);
                return view::TextExtent{canvas.TextWidth(text), canvas.TextHeight(text)};
            };
            int smallest = view::OverlayFontSize;
            for (const std::string& text : overlayTexts(language)) {
                const view::OverlayLayout layout = view::overlayLayout(
                    grid, width, height, {text, progress}, view::OverlayFontSize, measure);
                EXPECT_FALSE(layout.overGrid) << text;
                smallest = std::min(smallest, layout.fontSize);
            }
            if (outerHeight == english_->Height()) {
                EXPECT_EQ(smallest, view::OverlayFontSize);
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const OwnFolders folders;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A user whose language is English, whatever the caller's own settings are.
    qputenv("LANG", "en_US.UTF-8");
    qunsetenv("LANGUAGE");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    QApplication app(argc, argv);
    installAccessibility();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
