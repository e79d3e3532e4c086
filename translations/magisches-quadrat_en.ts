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
    <message>
        <source>%1 = %2 · neu gefunden, %3 von %4 · %5</source>
        <translation>%1 = %2 · newly found, %3 of %4 · %5</translation>
    </message>
    <message>
        <source>%1 = %2 · schon gefunden, %3 von %4 · %5</source>
        <translation>%1 = %2 · found before, %3 of %4 · %5</translation>
    </message>
    <message>
        <source>Gefundene Gruppe %1 von %2: %3</source>
        <translation>Found group %1 of %2: %3</translation>
    </message>
    <message>
        <source>Gefunden: %1 von %2</source>
        <translation>Found: %1 of %2</translation>
    </message>
    <message>
        <source>Gefunden: %1 von %2 · %3</source>
        <translation>Found: %1 of %2 · %3</translation>
    </message>
    <message>
        <source>%1 = %2. Neu gefunden, %3 von %4, %5</source>
        <translation>%1 = %2. Newly found, %3 of %4, %5</translation>
    </message>
    <message>
        <source>%1 = %2. Schon gefunden, %3 von %4, %5</source>
        <translation>%1 = %2. Found before, %3 of %4, %5</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>eine der vier Spalten</source>
        <translation>one of the four columns</translation>
    </message>
    <message>
        <source>eine der vier Reihen</source>
        <translation>one of the four rows</translation>
    </message>
    <message>
        <source>eine der zwei Diagonalen</source>
        <translation>one of the two diagonals</translation>
    </message>
    <message>
        <source>eines der zwei Quadrate</source>
        <translation>one of the two squares</translation>
    </message>
    <message>
        <source>eines der zwei Rechtecke</source>
        <translation>one of the two rectangles</translation>
    </message>
    <message>
        <source>eines der zwei schrägen Rechtecke</source>
        <translation>one of the two slanted rectangles</translation>
    </message>
    <message>
        <source>einer der zwei Rhomben</source>
        <translation>one of the two rhombi</translation>
    </message>
    <message>
        <source>eines der zwei rechtsverschobenen Quadrate</source>
        <translation>one of the two squares shifted right</translation>
    </message>
    <message>
        <source>eines der zwei linksverschobenen Quadrate</source>
        <translation>one of the two squares shifted left</translation>
    </message>
    <message>
        <source>eines der vier Quadrate</source>
        <translation>one of the four squares</translation>
    </message>
    <message>
        <source>eines der zwei Parallelogramme</source>
        <translation>one of the two parallelograms</translation>
    </message>
    <message>
        <source>eines der zwei gedrehten Parallelogramme</source>
        <translation>one of the two turned parallelograms</translation>
    </message>
    <message>
        <source>eines der zwei gedrehten Quadrate</source>
        <translation>one of the two turned squares</translation>
    </message>
    <message>
        <source>eines der zwei links gedrehten Parallelogramme</source>
        <translation>one of the two parallelograms turned left</translation>
    </message>
    <message>
        <source>eines der zwei rechts gedrehten Parallelogramme</source>
        <translation>one of the two parallelograms turned right</translation>
    </message>
    <message>
        <source>eine der zwei verschobenen Zeilen</source>
        <translation>one of the two shifted rows</translation>
    </message>
    <message>
        <source>eine der zwei verschobenen Spalten</source>
        <translation>one of the two shifted columns</translation>
    </message>
    <message>
        <source>kein Muster der Liste</source>
        <translation>none of the list&apos;s patterns</translation>
    </message>
    <message>
        <source>Schon zehn Gruppen – weiter so!</source>
        <translation>Ten groups already – keep going!</translation>
    </message>
    <message>
        <source>Zwanzig Gruppen – stark!</source>
        <translation>Twenty groups – well done!</translation>
    </message>
    <message>
        <source>Schon die Hälfte!</source>
        <translation>Half of them already!</translation>
    </message>
    <message>
        <source>Geschafft! Alle 86 Gruppen gefunden.</source>
        <translation>Done! All 86 groups found.</translation>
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
    <message>
        <source>Vo&amp;llbild</source>
        <translation>F&amp;ull screen</translation>
    </message>
    <message>
        <source>Auf den anderen Bildschir&amp;m</source>
        <translation>&amp;Move to the other screen</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Hilfe zum magischen Quadrat</source>
        <translation>Help on the magic square</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Das Quadrat</source>
        <translation>The square</translation>
    </message>
    <message>
        <source>Im Quadrat rechts stehen die Zahlen 1 bis 16 so, dass jede Reihe, jede Spalte und beide Diagonalen zusammen 34 ergeben.</source>
        <translation>The square on the right holds the numbers 1 to 16 so that every row, every column and both diagonals add up to 34.</translation>
    </message>
    <message>
        <source>Die Liste</source>
        <translation>The list</translation>
    </message>
    <message>
        <source>Die Liste links nennt Muster, in denen die Summe 34 auftritt. Wähle ein Muster, dann werden die Zellen jeder Gruppe in einer eigenen Farbe gefüllt.</source>
        <translation>The list on the left names patterns in which the sum 34 appears. Choose a pattern, and the cells of each group are filled in a colour of their own.</translation>
    </message>
    <message>
        <source>Die fünf Knöpfe</source>
        <translation>The five buttons</translation>
    </message>
    <message>
        <source>Die Knöpfe spiegeln das Quadrat an einer Mittellinie oder an einer Diagonale oder drehen es um eine Vierteldrehung. Die Farben bleiben auf ihren Plätzen, die Zahlen wandern.</source>
        <translation>The buttons mirror the square in a centre line or in a diagonal, or turn it a quarter turn. The colours stay in their places; the numbers move.</translation>
    </message>
    <message>
        <source>Gruppen finden</source>
        <translation>Finding groups</translation>
    </message>
    <message>
        <source>Es gibt genau 86 Gruppen von vier Zahlen mit der Summe 34. Klicke vier Zahlen an: Unter dem Quadrat steht ihre Summe und nach der vierten, ob du eine neue Gruppe gefunden hast. Die gefundenen Gruppen bleiben bis zum nächsten Start erhalten. Ein Rechtsklick auf das Quadrat öffnet sein Menü.</source>
        <translation>There are exactly 86 groups of four numbers that add up to 34. Click four numbers: under the square you see their sum and, after the fourth, whether you have found a new group. The groups found are kept until the next start. A right click on the square opens its menu.</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>zwischen der Liste und dem Quadrat wechseln</source>
        <translation>go between the list and the square</translation>
    </message>
    <message>
        <source>Pfeiltasten</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>in der Liste ein Muster wählen, im Quadrat die Zelle wechseln</source>
        <translation>choose a pattern in the list, move to another cell in the square</translation>
    </message>
    <message>
        <source>die Zahl der Zelle markieren oder die Markierung aufheben</source>
        <translation>mark the cell&apos;s number or take the mark away</translation>
    </message>
    <message>
        <source>die Durchsicht beenden, sonst die Markierungen aufheben, sonst das Vollbild verlassen</source>
        <translation>end the review, or else take the marks away, or else leave full screen</translation>
    </message>
    <message>
        <source>die nächste oder die vorige Gruppe der Durchsicht</source>
        <translation>the next or the previous group of the review</translation>
    </message>
    <message>
        <source>das Menü des Quadrats</source>
        <translation>the square&apos;s menu</translation>
    </message>
    <message>
        <source>das Quadrat allein auf dem ganzen Bildschirm, und zurück</source>
        <translation>the square alone on the whole screen, and back</translation>
    </message>
    <message>
        <source>diese Hilfe</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>das Fenster schließen</source>
        <translation>close the window</translation>
    </message>
    <message>
        <source>Zurück zur Ausgangsstellung</source>
        <translation>Back to the starting arrangement</translation>
    </message>
    <message>
        <source>Ausgangs&amp;stellung</source>
        <translation>S&amp;tarting arrangement</translation>
    </message>
    <message>
        <source>Klicke vier Zahlen an, die zusammen 34 ergeben. Rechtsklick: weitere Möglichkeiten</source>
        <translation>Click four numbers that add up to 34. Right-click for more</translation>
    </message>
    <message>
        <source>Bild &amp;kopieren</source>
        <translation>&amp;Copy picture</translation>
    </message>
    <message>
        <source>B&amp;ild speichern …</source>
        <translation>Save p&amp;icture …</translation>
    </message>
    <message>
        <source>D&amp;rucken …</source>
        <translation>P&amp;rint …</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PD&amp;F speichern …</source>
        <translation>Save &amp;worksheet as PDF …</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF speichern</source>
        <translation>Save worksheet as PDF</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>magisches-quadrat</source>
        <translation>magic-square</translation>
    </message>
    <message>
        <source>arbeitsblatt</source>
        <translation>worksheet</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon. Soll die Datei ersetzt werden?</source>
        <translation>“%1” already exists. Replace the file?</translation>
    </message>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Das Quadrat, &amp;wie es jetzt ist</source>
        <translation>The square &amp;as it is now</translation>
    </message>
    <message>
        <source>Ein &amp;leeres Quadrat mit den Zahlen</source>
        <translation>A &amp;blank square with the numbers</translation>
    </message>
    <message>
        <source>Mit &amp;Lösungsblatt: alle 86 Gruppen</source>
        <translation>With an answer &amp;key: all 86 groups</translation>
    </message>
    <message>
        <source>Finde Gruppen von vier Zahlen mit der Summe 34 und male sie an.</source>
        <translation>Find groups of four numbers that add up to 34 and colour them in.</translation>
    </message>
    <message>
        <source>Lösungen: die 86 Gruppen von vier Zahlen mit der Summe 34</source>
        <translation>Answers: the 86 groups of four numbers that add up to 34</translation>
    </message>
    <message>
        <source>Das Bild kann nicht als „%1“ gespeichert werden.</source>
        <translation>The picture cannot be saved as “%1”.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt kann nicht als „%1“ gespeichert werden.</source>
        <translation>The worksheet cannot be saved as “%1”.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt kann nicht gedruckt werden.</source>
        <translation>The worksheet cannot be printed.</translation>
    </message>
</context>
</TS>
