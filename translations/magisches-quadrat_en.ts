<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>description</name>
    <message>
        <source>Reihe %1, Spalte %2: %3</source>
        <translation>Row %1, column %2: %3</translation>
    </message>
    <message>
        <source>Reihe %1, Spalte %2: %3 in Gruppe %4</source>
        <translation>Row %1, column %2: %3 in group %4</translation>
    </message>
    <message>
        <source>Kein Summenmuster ausgewählt</source>
        <translation>No sum pattern selected</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Gruppe %1 ergibt %2</source>
        <translation>group %1 adds up to %2</translation>
    </message>
    <message>
        <source>Reihe %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>Gruppe %1: %2, Summe %3</source>
        <translation>Group %1: %2, sum %3</translation>
    </message>
    <message>
        <source>%1. Neue Anordnung: %2</source>
        <translation>%1. New arrangement: %2</translation>
    </message>
    <message>
        <source>%1. Neue Anordnung: %2. %3: %4</source>
        <translation>%1. New arrangement: %2. %3: %4</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>%1

Technische Angabe: %2</source>
        <translation>%1

Technical detail: %2</translation>
    </message>
    <message>
        <source>Eine Bitmap kann nicht angelegt werden.</source>
        <translation>A bitmap cannot be created.</translation>
    </message>
    <message>
        <source>Ein JPEG-Bild kann nicht entpackt werden.</source>
        <translation>A JPEG picture cannot be decoded.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>There is not enough memory.</translation>
    </message>
    <message>
        <source>Ein unerwarteter Fehler ist aufgetreten.</source>
        <translation>An unexpected error occurred.</translation>
    </message>
    <message>
        <source>Ein unbekannter Fehler ist aufgetreten.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>Eine Bitmap von %1 Pixeln ist zu groß zum Zeichnen.</source>
        <translation>A bitmap of %1 pixels is too large to draw.</translation>
    </message>
    <message>
        <source>Kein Speicher für eine Bitmap von %1 Pixeln.</source>
        <translation>No memory for a bitmap of %1 pixels.</translation>
    </message>
</context>
<context>
    <name>finding</name>
    <message>
        <source>%1 = %2 · neu gefunden, %3 von %4</source>
        <translation>%1 = %2 · newly found, %3 of %4</translation>
    </message>
    <message>
        <source>%1 = %2 · schon gefunden, %3 von %4</source>
        <translation>%1 = %2 · found before, %3 of %4</translation>
    </message>
    <message>
        <source>%1 = %2, nicht %3</source>
        <translation>%1 = %2, not %3</translation>
    </message>
    <message>
        <source>Gruppe %1 von %2: %3 · gefunden</source>
        <translation>Group %1 of %2: %3 · found</translation>
    </message>
    <message>
        <source>Gruppe %1 von %2: %3 · noch nicht gefunden</source>
        <translation>Group %1 of %2: %3 · not found yet</translation>
    </message>
    <message>
        <source>%1 von %2 gefunden</source>
        <translation>%1 of %2 found</translation>
    </message>
    <message>
        <source>Noch keine Gruppe gefunden</source>
        <translation>No group found yet</translation>
    </message>
    <message>
        <source>Summe %1</source>
        <translation>Sum %1</translation>
    </message>
    <message>
        <source>%1 markiert. %2</source>
        <translation>%1 marked. %2</translation>
    </message>
    <message>
        <source>%1 nicht mehr markiert. %2</source>
        <translation>%1 unmarked. %2</translation>
    </message>
    <message>
        <source>%1 nicht mehr markiert. Keine Zahl markiert</source>
        <translation>%1 unmarked. No number marked</translation>
    </message>
    <message>
        <source>%1 = %2. Neu gefunden, %3 von %4</source>
        <translation>%1 = %2. Newly found, %3 of %4</translation>
    </message>
    <message>
        <source>%1 = %2. Schon gefunden, %3 von %4</source>
        <translation>%1 = %2. Found before, %3 of %4</translation>
    </message>
    <message>
        <source>Gruppe %1 von %2: %3. Gefunden</source>
        <translation>Group %1 of %2: %3. Found</translation>
    </message>
    <message>
        <source>Gruppe %1 von %2: %3. Noch nicht gefunden</source>
        <translation>Group %1 of %2: %3. Not found yet</translation>
    </message>
    <message>
        <source>Alle Markierungen aufgehoben</source>
        <translation>All marks cleared</translation>
    </message>
</context>
<context>
    <name>messageboxes</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>overview</name>
    <message>
        <source>Übersicht der Gruppen</source>
        <translation>Overview of the groups</translation>
    </message>
    <message>
        <source>Gefunden: %1 von %2</source>
        <translation>Found: %1 of %2</translation>
    </message>
    <message>
        <source>&amp;Zeigen:</source>
        <translation>&amp;Show:</translation>
    </message>
    <message>
        <source>Alle Gruppen</source>
        <translation>All groups</translation>
    </message>
    <message>
        <source>Nur Gruppen der Muster der Liste</source>
        <translation>Only groups of the list&apos;s patterns</translation>
    </message>
    <message>
        <source>Nur Gruppen in keinem Muster der Liste</source>
        <translation>Only groups in none of the list&apos;s patterns</translation>
    </message>
    <message>
        <source>Gruppe %1: %2, gefunden</source>
        <translation>Group %1: %2, found</translation>
    </message>
    <message>
        <source>Gruppe %1, noch nicht gefunden</source>
        <translation>Group %1, not found yet</translation>
    </message>
    <message>
        <source>&amp;Übersicht der Gruppen</source>
        <translation>&amp;Overview of the groups</translation>
    </message>
    <message>
        <source>Die Gruppen. Gefunden: %1 von %2</source>
        <translation>The groups. Found: %1 of %2</translation>
    </message>
</context>
<context>
    <name>patterns</name>
    <message>
        <source>vier Spalten</source>
        <translation>four columns</translation>
    </message>
    <message>
        <source>vier Reihen</source>
        <translation>four rows</translation>
    </message>
    <message>
        <source>zwei Diagonalen</source>
        <translation>two diagonals</translation>
    </message>
    <message>
        <source>zwei Quadraten</source>
        <translation>two squares</translation>
    </message>
    <message>
        <source>zwei Rechtecken</source>
        <translation>two rectangles</translation>
    </message>
    <message>
        <source>zwei schrägen Rechtecken</source>
        <translation>two slanted rectangles</translation>
    </message>
    <message>
        <source>zwei Rhomben</source>
        <translation>two rhombi</translation>
    </message>
    <message>
        <source>zwei rechtsverschobene Quadrate</source>
        <translation>two squares shifted right</translation>
    </message>
    <message>
        <source>zwei linksverschobene Quadrate</source>
        <translation>two squares shifted left</translation>
    </message>
    <message>
        <source>vier Quadrate</source>
        <translation>four squares</translation>
    </message>
    <message>
        <source>zwei Parallelogramme</source>
        <translation>two parallelograms</translation>
    </message>
    <message>
        <source>zwei gedrehte Parallelogramme</source>
        <translation>two turned parallelograms</translation>
    </message>
    <message>
        <source>zwei gedrehte Quadrate</source>
        <translation>two turned squares</translation>
    </message>
    <message>
        <source>zwei links gedrehte Parallelogramme</source>
        <translation>two parallelograms turned left</translation>
    </message>
    <message>
        <source>zwei rechts gedrehte Parallelogramme</source>
        <translation>two parallelograms turned right</translation>
    </message>
    <message>
        <source>zwei verschobene Zeilen</source>
        <translation>two shifted rows</translation>
    </message>
    <message>
        <source>zwei verschobene Spalten</source>
        <translation>two shifted columns</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>Symmetrieoperationen</source>
        <translation>Symmetry operations</translation>
    </message>
    <message>
        <source>Quembels magisches Quadrat</source>
        <translation>Quembel&apos;s Magic Square</translation>
    </message>
    <message>
        <source>Magisches Quadrat der Ordnung 4<byte value="xd"/>
aus Quembels &quot;Melancholia&quot;</source>
        <translation>Magic square of order 4<byte value="xd"/>
from Quembel&apos;s &quot;Melancholia&quot;</translation>
    </message>
    <message>
        <source>Die magische Summe von 34 tritt auf, in ...</source>
        <translation>The magic sum of 34 occurs in ...</translation>
    </message>
    <message>
        <source>An der waagrechten Mittellinie spiegeln</source>
        <translation>Reflect in the horizontal midline</translation>
    </message>
    <message>
        <source>An der senkrechten Mittellinie spiegeln</source>
        <translation>Reflect in the vertical midline</translation>
    </message>
    <message>
        <source>Um eine Vierteldrehung gegen den Uhrzeigersinn drehen</source>
        <translation>Rotate a quarter turn counterclockwise</translation>
    </message>
    <message>
        <source>An der Hauptdiagonale spiegeln</source>
        <translation>Reflect in the main diagonal</translation>
    </message>
    <message>
        <source>An der Nebendiagonale spiegeln</source>
        <translation>Reflect in the anti-diagonal</translation>
    </message>
    <message>
        <source>Kupferstich des magischen Quadrats</source>
        <translation>Engraving of the magic square</translation>
    </message>
    <message>
        <source>Zeichnung des magischen Quadrats</source>
        <translation>Drawing of the magic square</translation>
    </message>
    <message>
        <source>kein Summenmuster</source>
        <translation>no sum pattern</translation>
    </message>
    <message>
        <source>, markiert</source>
        <translation>, marked</translation>
    </message>
    <message>
        <source>Spiegelung an der waagrechten Mittellinie</source>
        <translation>Reflected in the horizontal midline</translation>
    </message>
    <message>
        <source>Spiegelung an der senkrechten Mittellinie</source>
        <translation>Reflected in the vertical midline</translation>
    </message>
    <message>
        <source>Vierteldrehung gegen den Uhrzeigersinn</source>
        <translation>Rotated a quarter turn counterclockwise</translation>
    </message>
    <message>
        <source>Spiegelung an der Hauptdiagonale</source>
        <translation>Reflected in the main diagonal</translation>
    </message>
    <message>
        <source>Spiegelung an der Nebendiagonale</source>
        <translation>Reflected in the anti-diagonal</translation>
    </message>
    <message>
        <source>&amp;Gefundene Gruppen zeigen</source>
        <translation>Show the &amp;groups found</translation>
    </message>
    <message>
        <source>&amp;Alle 86 Gruppen zeigen</source>
        <translation>Show &amp;all 86 groups</translation>
    </message>
    <message>
        <source>Neu &amp;beginnen</source>
        <translation>&amp;Start over</translation>
    </message>
    <message>
        <source>&amp;Nächste Gruppe</source>
        <translation>&amp;Next group</translation>
    </message>
    <message>
        <source>&amp;Vorige Gruppe</source>
        <translation>&amp;Previous group</translation>
    </message>
    <message>
        <source>&amp;Durchsicht beenden</source>
        <translation>&amp;End the review</translation>
    </message>
    <message>
        <source>Alle gefundenen Gruppen vergessen und neu beginnen?</source>
        <translation>Forget all the groups found and start over?</translation>
    </message>
    <message>
        <source>Der gespeicherte Fortschritt war beschädigt und wurde als „%1“ beiseitegelegt. Das Finden beginnt neu.</source>
        <translation>The saved progress was damaged and has been set aside as “%1”. Finding starts over.</translation>
    </message>
    <message>
        <source>Der gespeicherte Fortschritt ist von einem anderen Fenster gesperrt.</source>
        <translation>The saved progress is locked by another window.</translation>
    </message>
    <message>
        <source>Der Fortschritt kann nicht gespeichert werden.</source>
        <translation>The progress cannot be saved.</translation>
    </message>
    <message>
        <source>Der gespeicherte Fortschritt kann nicht gelöscht werden.</source>
        <translation>The saved progress cannot be deleted.</translation>
    </message>
    <message>
        <source>Der gespeicherte Fortschritt ist beschädigt und kann nicht beiseitegelegt werden.</source>
        <translation>The saved progress is damaged and cannot be set aside.</translation>
    </message>
    <message>
        <source>Der gespeicherte Fortschritt stammt von einer neueren Version des Programms. Die Gruppen darin zählen; was jetzt gefunden wird, gilt nur bis zum Schließen des Fensters, damit die Datei unverändert bleibt.</source>
        <translation>The saved progress comes from a newer version of the program. The groups in it count; what is found now lasts only until the window is closed, so that the file stays unchanged.</translation>
    </message>
</context>
</TS>
