// SPDX-FileCopyrightText: 2027 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// The texts of the square's pictures and worksheets, under the translation context "texts" like
// the window's own; shown through texts::translated().
namespace texts::pages {

// The ampersand marks the access key of an item. The four here use K, I, R and F, so a changed
// text or a translation has to keep the letters distinct within one menu, or a key no longer picks
// one item directly.
inline constexpr char CopyPicture[] = QT_TRANSLATE_NOOP("texts", "Bild &kopieren");
inline constexpr char SavePicture[] = QT_TRANSLATE_NOOP("texts", "B&ild speichern …");
inline constexpr char Print[] = QT_TRANSLATE_NOOP("texts", "D&rucken …");
inline constexpr char SaveWorksheet[] =
    QT_TRANSLATE_NOOP("texts", "Arbeitsblatt als PD&F speichern …");

// Without the ampersand of the matching items above, since a window title would show it as a plain
// character.
inline constexpr char SavePictureCaption[] = QT_TRANSLATE_NOOP("texts", "Bild speichern");
inline constexpr char SaveWorksheetCaption[] =
    QT_TRANSLATE_NOOP("texts", "Arbeitsblatt als PDF speichern");
// Qt's file dialogs take the pattern in the parentheses as the filter, so a translation may change
// the words before it but must keep "(*.png)" as it stands.
inline constexpr char PngFilter[] = QT_TRANSLATE_NOOP("texts", "PNG-Bild (*.png)");
inline constexpr char SvgFilter[] = QT_TRANSLATE_NOOP("texts", "SVG-Grafik (*.svg)");
inline constexpr char PdfFilter[] = QT_TRANSLATE_NOOP("texts", "PDF-Dokument (*.pdf)");
inline constexpr char PictureFileName[] = QT_TRANSLATE_NOOP("texts", "magisches-quadrat");
inline constexpr char WorksheetFileName[] = QT_TRANSLATE_NOOP("texts", "arbeitsblatt");
// %1 is a placeholder for the file's name; a translation that drops it leaves the question without
// the file it is about.
inline constexpr char ReplaceQuestion[] =
    QT_TRANSLATE_NOOP("texts", "„%1“ gibt es schon. Soll die Datei ersetzt werden?");

// The teacher's choice before a worksheet is printed or saved.
inline constexpr char WorksheetCaption[] = QT_TRANSLATE_NOOP("texts", "Arbeitsblatt");
inline constexpr char AsDrawn[] = QT_TRANSLATE_NOOP("texts", "Das Quadrat, &wie es jetzt ist");
inline constexpr char BlankGrid[] =
    QT_TRANSLATE_NOOP("texts", "Ein &leeres Quadrat mit den Zahlen");
inline constexpr char WithAnswerKey[] =
    QT_TRANSLATE_NOOP("texts", "Mit &Lösungsblatt: alle 86 Gruppen");

// On the pages.
inline constexpr char Task[] =
    QT_TRANSLATE_NOOP("texts", "Finde Gruppen von vier Zahlen mit der Summe 34 und male sie an.");
// The 86 is written out here and in WithAnswerKey, not taken from GroupCount, so the texts and
// their translations do not follow a change there.
inline constexpr char AnswerKeyTitle[] =
    QT_TRANSLATE_NOOP("texts", "Lösungen: die 86 Gruppen von vier Zahlen mit der Summe 34");

inline constexpr char PictureNotSaved[] =
    QT_TRANSLATE_NOOP("texts", "Das Bild kann nicht als „%1“ gespeichert werden.");
inline constexpr char WorksheetNotSaved[] =
    QT_TRANSLATE_NOOP("texts", "Das Arbeitsblatt kann nicht als „%1“ gespeichert werden.");
// Has no %1, unlike the two messages above: printing has no file name to give.
inline constexpr char NotPrinted[] =
    QT_TRANSLATE_NOOP("texts", "Das Arbeitsblatt kann nicht gedruckt werden.");

} // namespace texts::pages
