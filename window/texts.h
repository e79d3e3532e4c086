// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "language.h"

#include <QString>
#include <QtGlobal>

#include <string>

// The window's own texts, in German and UTF-8, under the translation context "texts"; the window
// shows them through translated(). The list entries come from the pattern table.
namespace texts {

// The window's caption and the application's title.
inline constexpr char Title[] = QT_TRANSLATE_NOOP("texts", "Quembels magisches Quadrat");
inline constexpr char Heading[] =
    QT_TRANSLATE_NOOP("texts", "Magisches Quadrat der Ordnung 4\r\naus Quembels \"Melancholia\"");
inline constexpr char Symmetries[] = QT_TRANSLATE_NOOP("texts", "Symmetrieoperationen");
inline constexpr char MagicSumIn[] =
    QT_TRANSLATE_NOOP("texts", "Die magische Summe von 34 tritt auf, in ...");

// What screen readers call the controls. The list is named by the sentence that its entries
// complete, MagicSumIn without the dots that point to it on screen.
namespace accessible {

inline constexpr char FlipTopBottom[] =
    QT_TRANSLATE_NOOP("texts", "An der waagrechten Mittellinie spiegeln");
inline constexpr char FlipLeftRight[] =
    QT_TRANSLATE_NOOP("texts", "An der senkrechten Mittellinie spiegeln");
inline constexpr char RotateQuarterTurn[] =
    QT_TRANSLATE_NOOP("texts", "Um eine Vierteldrehung gegen den Uhrzeigersinn drehen");
inline constexpr char MirrorMainDiagonal[] =
    QT_TRANSLATE_NOOP("texts", "An der Hauptdiagonale spiegeln");
inline constexpr char MirrorAntiDiagonal[] =
    QT_TRANSLATE_NOOP("texts", "An der Nebendiagonale spiegeln");
inline constexpr char Engraving[] =
    QT_TRANSLATE_NOOP("texts", "Kupferstich des magischen Quadrats");
inline constexpr char Drawing[] = QT_TRANSLATE_NOOP("texts", "Zeichnung des magischen Quadrats");
// The blank entry, which shows a single space.
inline constexpr char BlankEntry[] = QT_TRANSLATE_NOOP("texts", "kein Summenmuster");
// Follows the text of a cell whose number the learner has marked.
inline constexpr char MarkedCell[] = QT_TRANSLATE_NOOP("texts", ", markiert");

// What screen readers hear that each symmetry operation has done.
inline constexpr char FlippedTopBottom[] =
    QT_TRANSLATE_NOOP("texts", "Spiegelung an der waagrechten Mittellinie");
inline constexpr char FlippedLeftRight[] =
    QT_TRANSLATE_NOOP("texts", "Spiegelung an der senkrechten Mittellinie");
inline constexpr char TurnedQuarter[] =
    QT_TRANSLATE_NOOP("texts", "Vierteldrehung gegen den Uhrzeigersinn");
inline constexpr char MirroredMainDiagonal[] =
    QT_TRANSLATE_NOOP("texts", "Spiegelung an der Hauptdiagonale");
inline constexpr char MirroredAntiDiagonal[] =
    QT_TRANSLATE_NOOP("texts", "Spiegelung an der Nebendiagonale");
// What screen readers hear when the square's menu has set the starting arrangement again.
inline constexpr char BackToStart[] = QT_TRANSLATE_NOOP("texts", "Zurück zur Ausgangsstellung");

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

// Finding the groups oneself: the square's tool tip, its context menu, its question and what the
// window says when the kept progress cannot be used. A %1 stands where a file name goes. The &
// before a letter of a menu item marks its access key, one of its own in each language.
namespace finding {

inline constexpr char ShowFound[] = QT_TRANSLATE_NOOP("texts", "&Gefundene Gruppen zeigen");
inline constexpr char ShowAll[] = QT_TRANSLATE_NOOP("texts", "&Alle 86 Gruppen zeigen");
inline constexpr char Restart[] = QT_TRANSLATE_NOOP("texts", "Neu &beginnen");
inline constexpr char NextGroup[] = QT_TRANSLATE_NOOP("texts", "&Nächste Gruppe");
inline constexpr char PreviousGroup[] = QT_TRANSLATE_NOOP("texts", "&Vorige Gruppe");
inline constexpr char EndReview[] = QT_TRANSLATE_NOOP("texts", "&Durchsicht beenden");
inline constexpr char StartingArrangement[] = QT_TRANSLATE_NOOP("texts", "Ausgangs&stellung");
// The square's tool tip, which also tells screen readers what the square is for.
inline constexpr char SquareHint[] = QT_TRANSLATE_NOOP(
    "texts", "Klicke vier Zahlen an, die zusammen 34 ergeben. Rechtsklick: weitere Möglichkeiten");
inline constexpr char RestartQuestion[] =
    QT_TRANSLATE_NOOP("texts", "Alle gefundenen Gruppen vergessen und neu beginnen?");
inline constexpr char DamagedNotice[] = QT_TRANSLATE_NOOP(
    "texts", "Der gespeicherte Fortschritt war beschädigt und wurde als „%1“ beiseitegelegt. "
             "Das Finden beginnt neu.");
inline constexpr char NewerNotice[] = QT_TRANSLATE_NOOP(
    "texts", "Der gespeicherte Fortschritt stammt von einer neueren Version des Programms. Die "
             "Gruppen darin zählen; was jetzt gefunden wird, gilt nur bis zum Schließen des "
             "Fensters, damit die Datei unverändert bleibt.");
inline constexpr char ProgressLocked[] = QT_TRANSLATE_NOOP(
    "texts", "Der gespeicherte Fortschritt ist von einem anderen Fenster gesperrt.");
inline constexpr char ProgressNotSaved[] =
    QT_TRANSLATE_NOOP("texts", "Der Fortschritt kann nicht gespeichert werden.");
inline constexpr char ProgressNotCleared[] =
    QT_TRANSLATE_NOOP("texts", "Der gespeicherte Fortschritt kann nicht gelöscht werden.");
inline constexpr char ProgressNotSetAside[] = QT_TRANSLATE_NOOP(
    "texts", "Der gespeicherte Fortschritt ist beschädigt und kann nicht beiseitegelegt werden.");

} // namespace finding

// Teaching with the square: the full-screen view, the help and its menu items. The & marks the
// access keys, which stay unique among the square's menu items.
namespace classroom {

inline constexpr char FullScreen[] = QT_TRANSLATE_NOOP("texts", "Vo&llbild");
inline constexpr char OtherScreen[] = QT_TRANSLATE_NOOP("texts", "Auf den anderen Bildschir&m");
inline constexpr char Help[] = QT_TRANSLATE_NOOP("texts", "&Hilfe");

} // namespace classroom

// The help window: what the parts of the window do, and the keys. The keys themselves are named
// as Qt names them in the menu.
namespace help {

inline constexpr char WindowTitle[] = QT_TRANSLATE_NOOP("texts", "Hilfe zum magischen Quadrat");
inline constexpr char Close[] = QT_TRANSLATE_NOOP("texts", "&Schließen");
inline constexpr char SquareHeading[] = QT_TRANSLATE_NOOP("texts", "Das Quadrat");
inline constexpr char Square[] = QT_TRANSLATE_NOOP(
    "texts", "Im Quadrat rechts stehen die Zahlen 1 bis 16 so, dass jede Reihe, jede Spalte und "
             "beide Diagonalen zusammen 34 ergeben.");
inline constexpr char ListHeading[] = QT_TRANSLATE_NOOP("texts", "Die Liste");
inline constexpr char List[] = QT_TRANSLATE_NOOP(
    "texts", "Die Liste links nennt Muster, in denen die Summe 34 auftritt. Wähle ein Muster, "
             "dann werden die Zellen jeder Gruppe in einer eigenen Farbe gefüllt.");
inline constexpr char ButtonsHeading[] = QT_TRANSLATE_NOOP("texts", "Die fünf Knöpfe");
inline constexpr char Buttons[] = QT_TRANSLATE_NOOP(
    "texts", "Die Knöpfe spiegeln das Quadrat an einer Mittellinie oder an einer Diagonale oder "
             "drehen es um eine Vierteldrehung. Die Farben bleiben auf ihren Plätzen, die "
             "Zahlen wandern.");
inline constexpr char FindingHeading[] = QT_TRANSLATE_NOOP("texts", "Gruppen finden");
inline constexpr char Finding[] = QT_TRANSLATE_NOOP(
    "texts", "Es gibt genau 86 Gruppen von vier Zahlen mit der Summe 34. Klicke vier Zahlen an: "
             "Unter dem Quadrat steht ihre Summe und nach der vierten, ob du eine neue Gruppe "
             "gefunden hast. Die gefundenen Gruppen bleiben bis zum nächsten Start erhalten. Ein "
             "Rechtsklick auf das Quadrat öffnet sein Menü.");
inline constexpr char KeysHeading[] = QT_TRANSLATE_NOOP("texts", "Tasten");
inline constexpr char TabAction[] =
    QT_TRANSLATE_NOOP("texts", "zwischen der Liste und dem Quadrat wechseln");
inline constexpr char ArrowKeys[] = QT_TRANSLATE_NOOP("texts", "Pfeiltasten");
inline constexpr char ArrowAction[] =
    QT_TRANSLATE_NOOP("texts", "in der Liste ein Muster wählen, im Quadrat die Zelle wechseln");
inline constexpr char MarkAction[] =
    QT_TRANSLATE_NOOP("texts", "die Zahl der Zelle markieren oder die Markierung aufheben");
inline constexpr char EscapeAction[] = QT_TRANSLATE_NOOP(
    "texts", "die Durchsicht beenden, sonst die Markierungen aufheben, sonst das Vollbild "
             "verlassen");
inline constexpr char PageAction[] =
    QT_TRANSLATE_NOOP("texts", "die nächste oder die vorige Gruppe der Durchsicht");
inline constexpr char MenuAction[] = QT_TRANSLATE_NOOP("texts", "das Menü des Quadrats");
inline constexpr char FullScreenAction[] =
    QT_TRANSLATE_NOOP("texts", "das Quadrat allein auf dem ganzen Bildschirm, und zurück");
inline constexpr char HelpAction[] = QT_TRANSLATE_NOOP("texts", "diese Hilfe");
inline constexpr char CloseAction[] = QT_TRANSLATE_NOOP("texts", "das Fenster schließen");

} // namespace help

// One of these texts in the user's language: the translation installed at start, or the text.
QString translated(const char* text);

// The list's accessible name: MagicSumIn in the user's language, without its closing dots.
QString patternListName();

// A list entry in the user's language.
QString patternEntry(int index);

// The user's language for the texts that the square's description and the finding build.
std::string translatedText(const char* context, const char* german);
inline constexpr view::Language UserLanguage{&translatedText};

} // namespace texts
