<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
  <context>
    <name>Boxes</name>
    <message>
      <source>%1
This file is read-only. Choose another name.</source>
      <translation>%1
Diese Datei ist schreibgeschützt. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to replace it?</source>
      <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
      <source>&amp;Close</source>
      <translation>&amp;Schließen</translation>
    </message>
    <message>
      <source>&amp;Next Phrase</source>
      <translation>&amp;Nächster Satz</translation>
    </message>
    <message>
      <source>&amp;Save Summary...</source>
      <translation>&amp;Ergebnis speichern...</translation>
    </message>
    <message>
      <source>About Rondel Tavrel</source>
      <translation>Über Rondel Tavrel</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Abbrechen</translation>
    </message>
    <message>
      <source>Choose Number</source>
      <translation>Zahl wählen</translation>
    </message>
    <message>
      <source>Forget Learned Words</source>
      <translation>Gelernte Wörter vergessen</translation>
    </message>
    <message>
      <source>Forget every word learned so far? They cannot be brought back.</source>
      <translation>Alle bisher gelernten Wörter vergessen? Sie lassen sich nicht wiederherstellen.</translation>
    </message>
    <message>
      <source>Free software: GNU GPL 3 or later.</source>
      <translation>Freie Software: GNU GPL 3 oder neuer.</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>One moment please...</source>
      <translation>Einen Moment bitte...</translation>
    </message>
    <message>
      <source>Please enter a positive integer.</source>
      <translation>Bitte geben Sie eine positive ganze Zahl ein.</translation>
    </message>
    <message>
      <source>Please enter an integer between 1 and 2000.</source>
      <translation>Bitte geben Sie eine ganze Zahl zwischen 1 und 2000 ein.</translation>
    </message>
    <message>
      <source>Please wait...</source>
      <translation>Bitte warten...</translation>
    </message>
    <message>
      <source>Slowly trace your square. After you do, do you want to keep it?
(You may want to move this window out of the way first.)</source>
      <translation>Fahren Sie Ihr Quadrat langsam nach. Möchten Sie es danach behalten?
(Schieben Sie dieses Fenster vorher am besten zur Seite.)</translation>
    </message>
    <message>
      <source>Square Files (*.txt)|*.txt|</source>
      <translation>Quadratdateien (*.txt)|*.txt|</translation>
    </message>
    <message>
      <source>Tavrel - Gesture Chart</source>
      <translation>Tavrel - Gestentabelle</translation>
    </message>
    <message>
      <source>Tavrel - Practice</source>
      <translation>Tavrel - Üben</translation>
    </message>
    <message>
      <source>Trace Square</source>
      <translation>Quadrat nachfahren</translation>
    </message>
    <message>
      <source>Type and point with a joystick.</source>
      <translation>Mit dem Joystick schreiben und zeigen.</translation>
    </message>
  </context>
  <context>
    <name>Chart</name>
    <message>
      <source>%1 gives %2</source>
      <translation>%1 ergibt %2</translation>
    </message>
    <message>
      <source>How to write each character</source>
      <translation>So schreiben Sie jedes Zeichen</translation>
    </message>
    <message>
      <source>In grey: other ways to write the same character.</source>
      <translation>In Grau: andere Wege zum selben Zeichen.</translation>
    </message>
    <message>
      <source>Move through the corners in the order of the numbers,</source>
      <translation>Fahren Sie die Ecken in der Reihenfolge der Zahlen ab,</translation>
    </message>
    <message>
      <source>Start at rest in the centre (o).</source>
      <translation>Beginnen Sie in Ruhestellung in der Mitte (o).</translation>
    </message>
    <message>
      <source>TL top left, TR top right, BR bottom right, BL bottom left.</source>
      <translation>TL oben links, TR oben rechts, BR unten rechts, BL unten links.</translation>
    </message>
    <message>
      <source>TL, TR or BL alone</source>
      <translation>TL, TR oder BL allein</translation>
    </message>
    <message>
      <source>a backspace</source>
      <translation>eine Rücktaste</translation>
    </message>
    <message>
      <source>a letter, then TL</source>
      <translation>ein Buchstabe, dann TL</translation>
    </message>
    <message>
      <source>accent</source>
      <translation>Akzent</translation>
    </message>
    <message>
      <source>acute ´</source>
      <translation>Akut ´</translation>
    </message>
    <message>
      <source>any letter, then TL</source>
      <translation>jeder Buchstabe, dann TL</translation>
    </message>
    <message>
      <source>apostrophe '</source>
      <translation>Apostroph '</translation>
    </message>
    <message>
      <source>backspace</source>
      <translation>Rücktaste</translation>
    </message>
    <message>
      <source>backspace, quick</source>
      <translation>Rücktaste, schnell</translation>
    </message>
    <message>
      <source>capitals</source>
      <translation>Großbuchstaben</translation>
    </message>
    <message>
      <source>cedilla ¸</source>
      <translation>Cedille ¸</translation>
    </message>
    <message>
      <source>circumflex ^</source>
      <translation>Zirkumflex ^</translation>
    </message>
    <message>
      <source>click on the square</source>
      <translation>aufs Quadrat klicken</translation>
    </message>
    <message>
      <source>comma ,</source>
      <translation>Komma ,</translation>
    </message>
    <message>
      <source>diaeresis ¨</source>
      <translation>Trema ¨</translation>
    </message>
    <message>
      <source>flick left, no corner</source>
      <translation>kurz nach links, ohne Ecke</translation>
    </message>
    <message>
      <source>flick right, no corner</source>
      <translation>kurz nach rechts, ohne Ecke</translation>
    </message>
    <message>
      <source>full stop .</source>
      <translation>Punkt .</translation>
    </message>
    <message>
      <source>grave `</source>
      <translation>Gravis `</translation>
    </message>
    <message>
      <source>hyphen -</source>
      <translation>Bindestrich -</translation>
    </message>
    <message>
      <source>line feed</source>
      <translation>neue Zeile</translation>
    </message>
    <message>
      <source>mouse mode</source>
      <translation>Mausmodus</translation>
    </message>
    <message>
      <source>other ways</source>
      <translation>andere Wege</translation>
    </message>
    <message>
      <source>quotes "</source>
      <translation>Gänsefüßchen "</translation>
    </message>
    <message>
      <source>right after</source>
      <translation>gleich danach</translation>
    </message>
    <message>
      <source>ring ˚</source>
      <translation>Ring ˚</translation>
    </message>
    <message>
      <source>space</source>
      <translation>Leerzeichen</translation>
    </message>
    <message>
      <source>space, quick</source>
      <translation>Leertaste, schnell</translation>
    </message>
    <message>
      <source>tab</source>
      <translation>Tabulator</translation>
    </message>
    <message>
      <source>takes it back</source>
      <translation>nimmt es zurück</translation>
    </message>
    <message>
      <source>the stick moves the pointer</source>
      <translation>der Joystick bewegt den Zeiger</translation>
    </message>
    <message>
      <source>the word shown there, a space</source>
      <translation>das Wort dort, ein Leerzeichen</translation>
    </message>
    <message>
      <source>then a letter:</source>
      <translation>dann ein Buchstabe:</translation>
    </message>
    <message>
      <source>then back to the centre</source>
      <translation>dann zurück zur Mitte</translation>
    </message>
    <message>
      <source>then the next character</source>
      <translation>dann das nächste Zeichen</translation>
    </message>
    <message>
      <source>this table has no letters</source>
      <translation>Tabelle ohne Buchstaben</translation>
    </message>
    <message>
      <source>tilde ~</source>
      <translation>Tilde ~</translation>
    </message>
    <message>
      <source>to the arrow; then back to the centre, and rest there.</source>
      <translation>bis zum Pfeil; dann zurück zur Mitte und dort ruhen lassen.</translation>
    </message>
    <message>
      <source>types no character</source>
      <translation>schreibt kein Zeichen</translation>
    </message>
    <message>
      <source>typing again</source>
      <translation>wieder schreiben</translation>
    </message>
    <message>
      <source>underscore _</source>
      <translation>Unterstrich _</translation>
    </message>
    <message>
      <source>value %1</source>
      <translation>Wert %1</translation>
    </message>
    <message>
      <source>when it is on;</source>
      <translation>wenn aktiv;</translation>
    </message>
    <message>
      <source>with the switch, in mouse mode</source>
      <translation>mit dem Schalter, im Mausmodus</translation>
    </message>
    <message>
      <source>word completion</source>
      <translation>Wortergänzung</translation>
    </message>
  </context>
  <context>
    <name>Menu</name>
    <message>
      <source>&amp;100 %</source>
      <translation>&amp;100 %</translation>
    </message>
    <message>
      <source>&amp;200 %</source>
      <translation>&amp;200 %</translation>
    </message>
    <message>
      <source>&amp;300 %</source>
      <translation>&amp;300 %</translation>
    </message>
    <message>
      <source>&amp;About Rondel Tavrel</source>
      <translation>Ü&amp;ber Rondel Tavrel</translation>
    </message>
    <message>
      <source>&amp;Always on Top</source>
      <translation>&amp;Immer im Vordergrund</translation>
    </message>
    <message>
      <source>&amp;Custom...</source>
      <translation>&amp;Eigener Wert...</translation>
    </message>
    <message>
      <source>&amp;Define Square...</source>
      <translation>&amp;Quadrat festlegen...</translation>
    </message>
    <message>
      <source>&amp;Dwell</source>
      <translation>&amp;Verweilzeit</translation>
    </message>
    <message>
      <source>&amp;Extended Characters</source>
      <translation>&amp;Erweiterte Zeichen</translation>
    </message>
    <message>
      <source>&amp;File</source>
      <translation>&amp;Datei</translation>
    </message>
    <message>
      <source>&amp;Forget Learned Words...</source>
      <translation>Gelernte Wörter &amp;vergessen...</translation>
    </message>
    <message>
      <source>&amp;Gesture Chart</source>
      <translation>&amp;Gestentabelle</translation>
    </message>
    <message>
      <source>&amp;Help</source>
      <translation>&amp;Hilfe</translation>
    </message>
    <message>
      <source>&amp;High Contrast</source>
      <translation>&amp;Hoher Kontrast</translation>
    </message>
    <message>
      <source>&amp;Learn My Words</source>
      <translation>Meine Wörter &amp;lernen</translation>
    </message>
    <message>
      <source>&amp;Long</source>
      <translation>&amp;Lang</translation>
    </message>
    <message>
      <source>&amp;Medium</source>
      <translation>&amp;Mittel</translation>
    </message>
    <message>
      <source>&amp;Mode</source>
      <translation>&amp;Modus</translation>
    </message>
    <message>
      <source>&amp;Mouse</source>
      <translation>&amp;Maus</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
      <source>&amp;Practice</source>
      <translation>&amp;Üben</translation>
    </message>
    <message>
      <source>&amp;Remember Settings</source>
      <translation>&amp;Einstellungen merken</translation>
    </message>
    <message>
      <source>&amp;Save As...</source>
      <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
      <source>&amp;Short</source>
      <translation>&amp;Kurz</translation>
    </message>
    <message>
      <source>&amp;Text</source>
      <translation>&amp;Text</translation>
    </message>
    <message>
      <source>&amp;Transcript</source>
      <translation>&amp;Mitschrift</translation>
    </message>
    <message>
      <source>&amp;View</source>
      <translation>&amp;Ansicht</translation>
    </message>
    <message>
      <source>1&amp;50 %</source>
      <translation>1&amp;50 %</translation>
    </message>
    <message>
      <source>Ctrl+D</source>
      <translation>Strg+D</translation>
    </message>
    <message>
      <source>Ctrl+M</source>
      <translation>Strg+M</translation>
    </message>
    <message>
      <source>Ctrl+O</source>
      <translation>Strg+O</translation>
    </message>
    <message>
      <source>Ctrl+S</source>
      <translation>Strg+S</translation>
    </message>
    <message>
      <source>Ctrl+T</source>
      <translation>Strg+T</translation>
    </message>
    <message>
      <source>Custom...</source>
      <translation>Eigener Wert...</translation>
    </message>
    <message>
      <source>E&amp;xit</source>
      <translation>&amp;Beenden</translation>
    </message>
    <message>
      <source>L&amp;anguage</source>
      <translation>&amp;Sprache</translation>
    </message>
    <message>
      <source>S&amp;witch</source>
      <translation>&amp;Schalter</translation>
    </message>
    <message>
      <source>Very L&amp;ong</source>
      <translation>Sehr l&amp;ang</translation>
    </message>
    <message>
      <source>Very S&amp;hort</source>
      <translation>Sehr k&amp;urz</translation>
    </message>
    <message>
      <source>Word &amp;Completion</source>
      <translation>&amp;Wortergänzung</translation>
    </message>
  </context>
  <context>
    <name>Messages</name>
    <message>
      <source>%1. The built-in table is used.</source>
      <translation>%1. Die eingebaute Tabelle wird verwendet.</translation>
    </message>
    <message>
      <source>%1; its settings are not used, and it is left as it is until File &gt; Remember Settings is checked again</source>
      <translation>%1; ihre Einstellungen werden nicht verwendet, und sie bleibt unverändert, bis Datei &gt; Einstellungen merken wieder eingeschaltet wird</translation>
    </message>
    <message>
      <source>; nothing is learned, and the file is left as it is</source>
      <translation>; es wird nichts gelernt, und die Datei bleibt unverändert</translation>
    </message>
    <message>
      <source>Nothing usable was traced: no traced point lay within the square area at all. The square is unchanged.</source>
      <translation>Es wurde nichts Brauchbares nachgefahren: Kein nachgefahrener Punkt lag überhaupt im Bereich des Quadrats. Das Quadrat bleibt unverändert.</translation>
    </message>
    <message>
      <source>Nothing usable was traced: no traced point lay within the square area from left to right. The square is unchanged.</source>
      <translation>Es wurde nichts Brauchbares nachgefahren: Kein nachgefahrener Punkt lag von links nach rechts im Bereich des Quadrats. Das Quadrat bleibt unverändert.</translation>
    </message>
    <message>
      <source>Nothing usable was traced: no traced point lay within the square area from top to bottom. The square is unchanged.</source>
      <translation>Es wurde nichts Brauchbares nachgefahren: Kein nachgefahrener Punkt lag von oben nach unten im Bereich des Quadrats. Das Quadrat bleibt unverändert.</translation>
    </message>
    <message>
      <source>cannot delete the settings file %1: %2</source>
      <translation>die Einstellungsdatei %1 kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
      <source>cannot open the square file %1: %2</source>
      <translation>die Quadratdatei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
      <source>cannot open the square file %1: it is a folder</source>
      <translation>die Quadratdatei %1 kann nicht geöffnet werden: Das ist ein Ordner</translation>
    </message>
    <message>
      <source>cannot read the learned words %1</source>
      <translation>die gelernten Wörter in %1 können nicht gelesen werden</translation>
    </message>
    <message>
      <source>cannot read the settings file %1: %2</source>
      <translation>die Einstellungsdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
      <source>cannot save the settings to %1: %2</source>
      <translation>die Einstellungen können nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
      <source>cannot save the square to %1: %2</source>
      <translation>das Quadrat kann nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
      <source>cannot write the learned words %1: %2</source>
      <translation>die gelernten Wörter können nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
      <source>the joystick moves: leave it at rest; it is taken up once it has rested for half a second</source>
      <translation>der Joystick bewegt sich: Lassen Sie ihn ruhen; er wird verbunden, sobald er eine halbe Sekunde geruht hat</translation>
    </message>
    <message>
      <source>the joystick rests far off its centre (more than 0.6 V on an axis), so a stroke may not end: check that nothing leans on it, then File &gt; Define Square or start the program again with it at rest</source>
      <translation>der Joystick ruht weit neben seiner Mitte (mehr als 0,6 V auf einer Achse), daher endet ein Strich womöglich nicht: Prüfen Sie, ob etwas gegen ihn drückt, dann Datei &gt; Quadrat festlegen, oder starten Sie das Programm neu, während er ruht</translation>
    </message>
    <message>
      <source>there is nowhere to keep settings (--no-settings, or no home folder)</source>
      <translation>es gibt keinen Ort für die Einstellungen (--no-settings oder kein persönlicher Ordner)</translation>
    </message>
  </context>
  <context>
    <name>Practice</name>
    <message>
      <source>%1 % uncorrected errors, </source>
      <translation>%1 % nicht korrigierte Fehler, </translation>
    </message>
    <message>
      <source>%1 corrected error</source>
      <translation>%1 korrigierter Fehler</translation>
    </message>
    <message>
      <source>%1 corrected errors</source>
      <translation>%1 korrigierte Fehler</translation>
    </message>
    <message>
      <source>%1 phrase: </source>
      <translation>%1 Satz: </translation>
    </message>
    <message>
      <source>%1 phrases: </source>
      <translation>%1 Sätze: </translation>
    </message>
    <message>
      <source>%1 strokes a character, </source>
      <translation>%1 Striche je Zeichen, </translation>
    </message>
    <message>
      <source>%1 wpm, </source>
      <translation>%1 WpM, </translation>
    </message>
    <message>
      <source>, %1 word picked</source>
      <translation>, %1 Wort ausgewählt</translation>
    </message>
    <message>
      <source>, %1 words picked</source>
      <translation>, %1 Wörter ausgewählt</translation>
    </message>
    <message>
      <source>CSV Files (*.csv)|*.csv|</source>
      <translation>CSV-Dateien (*.csv)|*.csv|</translation>
    </message>
    <message>
      <source>Last phrase: %1</source>
      <translation>Letzter Satz: %1</translation>
    </message>
    <message>
      <source>Phrase %1</source>
      <translation>Satz %1</translation>
    </message>
    <message>
      <source>Save the summary of this practice session?</source>
      <translation>Möchten Sie das Ergebnis dieser Übung speichern?</translation>
    </message>
    <message>
      <source>Session: %1</source>
      <translation>Insgesamt: %1</translation>
    </message>
    <message>
      <source>Write the phrase, then a line feed (TR BL) for the next one.</source>
      <translation>Schreiben Sie den Satz, dann eine neue Zeile (TR BL) für den nächsten.</translation>
    </message>
    <message>
      <source>cannot save the practice summary to %1: %2</source>
      <translation>das Ergebnis der Übung kann nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
      <source>none yet</source>
      <translation>noch keiner</translation>
    </message>
  </context>
  <context>
    <name>Window</name>
    <message>
      <source>Acquiring the joystick...</source>
      <translation>Joystick wird verbunden...</translation>
    </message>
    <message>
      <source>Click here to type</source>
      <translation>Zum Schreiben hier klicken</translation>
    </message>
    <message>
      <source>Joystick lost: plug it in again...</source>
      <translation>Joystick getrennt: Schließen Sie ihn wieder an...</translation>
    </message>
    <message>
      <source>Leave the joystick at rest: it is taken up once it rests...</source>
      <translation>Lassen Sie den Joystick ruhen: Er wird verbunden, sobald er ruht...</translation>
    </message>
    <message>
      <source>Mouse mode</source>
      <translation>Mausmodus</translation>
    </message>
    <message>
      <source>Plug in the joystick</source>
      <translation>Joystick anschließen</translation>
    </message>
    <message>
      <source>Tavrel - Mouse mode</source>
      <translation>Tavrel - Mausmodus</translation>
    </message>
    <message>
      <source>Tavrel - Plug in the joystick</source>
      <translation>Tavrel - Joystick anschließen</translation>
    </message>
    <message>
      <source>The gesture in progress was dropped.</source>
      <translation>Die angefangene Geste wurde verworfen.</translation>
    </message>
    <message>
      <source>nothing is typed</source>
      <translation>es wird nichts geschrieben</translation>
    </message>
  </context>
</TS>
