// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <string_view>

// The window's own texts, in UTF-8. The list entries come from the pattern table.
namespace texts {

// The window's caption and the application's title.
inline constexpr char Title[] = "Quembels magisches Quadrat";
inline constexpr char Heading[] = "Magisches Quadrat der Ordnung 4\r\naus Quembels \"Melancholia\"";
inline constexpr char Symmetries[] = QT_TRANSLATE_NOOP("texts", "Symmetrieoperationen");
inline constexpr char MagicSumIn[] = "Die magische Summe von 34 tritt auf, in ...";

// What screen readers call the controls. The list is named by the sentence that its entries
// complete, without the dots that point to it on screen.
namespace accessible {

inline constexpr std::string_view Ellipsis = " ...";
inline constexpr std::string_view PatternList{MagicSumIn, sizeof MagicSumIn - 1 - Ellipsis.size()};
static_assert(std::string_view(MagicSumIn).ends_with(Ellipsis));

inline constexpr char FlipTopBottom[] = "An der waagrechten Mittellinie spiegeln";
inline constexpr char FlipLeftRight[] = "An der senkrechten Mittellinie spiegeln";
inline constexpr char RotateQuarterTurn[] = "Um eine Vierteldrehung gegen den Uhrzeigersinn drehen";
inline constexpr char MirrorMainDiagonal[] = "An der Hauptdiagonale spiegeln";
inline constexpr char MirrorAntiDiagonal[] = "An der Nebendiagonale spiegeln";
inline constexpr char Engraving[] = "Kupferstich des magischen Quadrats";
inline constexpr char Drawing[] = "Zeichnung des magischen Quadrats";
// The blank entry, which shows a single space.
inline constexpr char BlankEntry[] = "kein Summenmuster";
// Follows the text of a cell whose number the learner has marked.
inline constexpr char MarkedCell[] = ", markiert";

// What screen readers hear that each symmetry operation has done.
inline constexpr char FlippedTopBottom[] = "Spiegelung an der waagrechten Mittellinie";
inline constexpr char FlippedLeftRight[] = "Spiegelung an der senkrechten Mittellinie";
inline constexpr char TurnedQuarter[] = "Vierteldrehung gegen den Uhrzeigersinn";
inline constexpr char MirroredMainDiagonal[] = "Spiegelung an der Hauptdiagonale";
inline constexpr char MirroredAntiDiagonal[] = "Spiegelung an der Nebendiagonale";

} // namespace accessible

// The keys of the five symmetry operations, which work while the list has the keyboard focus:
// with Alt, no letter starts a search in the list, and Alt with a letter is how a desktop
// reaches a button by the keyboard. The initial of the German word: waagrecht,
// senkrecht, Drehung, Hauptdiagonale, Nebendiagonale.
namespace shortcuts {

inline constexpr char FlipTopBottom[] = "Alt+W";
inline constexpr char FlipLeftRight[] = "Alt+S";
inline constexpr char RotateQuarterTurn[] = "Alt+D";
inline constexpr char MirrorMainDiagonal[] = "Alt+H";
inline constexpr char MirrorAntiDiagonal[] = "Alt+N";

} // namespace shortcuts

// Finding the groups oneself: the square's context menu, its question and what the window says
// when the kept progress cannot be used. A %1 stands where a file name goes.
namespace finding {

inline constexpr char ShowFound[] = "Gefundene Gruppen zeigen";
inline constexpr char ShowAll[] = "Alle 86 Gruppen zeigen";
inline constexpr char Restart[] = "Neu beginnen";
inline constexpr char NextGroup[] = "Nächste Gruppe";
inline constexpr char PreviousGroup[] = "Vorige Gruppe";
inline constexpr char EndReview[] = "Durchsicht beenden";
inline constexpr char RestartQuestion[] = "Alle gefundenen Gruppen vergessen und neu beginnen?";
inline constexpr char DamagedNotice[] =
    "Der gespeicherte Fortschritt war beschädigt und wurde als „%1“ beiseitegelegt. "
    "Das Finden beginnt neu.";
inline constexpr char ProgressLocked[] =
    "Der gespeicherte Fortschritt ist von einem anderen Fenster gesperrt.";
inline constexpr char ProgressNotSaved[] = "Der Fortschritt kann nicht gespeichert werden.";
inline constexpr char ProgressNotCleared[] =
    "Der gespeicherte Fortschritt kann nicht gelöscht werden.";
inline constexpr char ProgressNotSetAside[] =
    "Der gespeicherte Fortschritt ist beschädigt und kann nicht beiseitegelegt werden.";

} // namespace finding

} // namespace texts
