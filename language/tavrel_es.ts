<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
  <context>
    <name>Boxes</name>
    <message>
      <source>%1
This file is read-only. Choose another name.</source>
      <translation>%1
Este archivo es de solo lectura. Elija otro nombre.</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to replace it?</source>
      <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
      <source>&amp;Close</source>
      <translation>&amp;Cerrar</translation>
    </message>
    <message>
      <source>&amp;Next Phrase</source>
      <translation>&amp;Siguiente frase</translation>
    </message>
    <message>
      <source>&amp;Save Summary...</source>
      <translation>&amp;Guardar resumen...</translation>
    </message>
    <message>
      <source>About Rondel Tavrel</source>
      <translation>Acerca de Rondel Tavrel</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancelar</translation>
    </message>
    <message>
      <source>Choose Number</source>
      <translation>Elegir número</translation>
    </message>
    <message>
      <source>Forget Learned Words</source>
      <translation>Olvidar palabras aprendidas</translation>
    </message>
    <message>
      <source>Forget every word learned so far? They cannot be brought back.</source>
      <translation>¿Olvidar todas las palabras aprendidas hasta ahora? No se podrán recuperar.</translation>
    </message>
    <message>
      <source>Free software: GNU GPL 3 or later.</source>
      <translation>Software libre: GNU GPL 3 o posterior.</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>Aceptar</translation>
    </message>
    <message>
      <source>One moment please...</source>
      <translation>Un momento, por favor...</translation>
    </message>
    <message>
      <source>Please enter a positive integer.</source>
      <translation>Escriba un número entero positivo.</translation>
    </message>
    <message>
      <source>Please enter an integer between 1 and 2000.</source>
      <translation>Escriba un número entero entre 1 y 2000.</translation>
    </message>
    <message>
      <source>Please wait...</source>
      <translation>Espere, por favor...</translation>
    </message>
    <message>
      <source>Slowly trace your square. After you do, do you want to keep it?
(You may want to move this window out of the way first.)</source>
      <translation>Trace despacio su cuadrado. Cuando termine, ¿desea conservarlo?
(Quizá le convenga apartar antes esta ventana.)</translation>
    </message>
    <message>
      <source>Square Files (*.txt)|*.txt|</source>
      <translation>Archivos de cuadrado (*.txt)|*.txt|</translation>
    </message>
    <message>
      <source>Tavrel - Gesture Chart</source>
      <translation>Tavrel - Tabla de gestos</translation>
    </message>
    <message>
      <source>Tavrel - Practice</source>
      <translation>Tavrel - Práctica</translation>
    </message>
    <message>
      <source>Trace Square</source>
      <translation>Trazar cuadrado</translation>
    </message>
    <message>
      <source>Type and point with a joystick.</source>
      <translation>Escribir y señalar con un joystick.</translation>
    </message>
  </context>
  <context>
    <name>Chart</name>
    <message>
      <source>%1 gives %2</source>
      <translation>%1 da %2</translation>
    </message>
    <message>
      <source>How to write each character</source>
      <translation>Cómo escribir cada carácter</translation>
    </message>
    <message>
      <source>In grey: other ways to write the same character.</source>
      <translation>En gris: otras formas de escribir el mismo carácter.</translation>
    </message>
    <message>
      <source>Move through the corners in the order of the numbers,</source>
      <translation>Pase por las esquinas en el orden de los números,</translation>
    </message>
    <message>
      <source>Start at rest in the centre (o).</source>
      <translation>Empiece en reposo en el centro (o).</translation>
    </message>
    <message>
      <source>TL top left, TR top right, BR bottom right, BL bottom left.</source>
      <translation>TL arriba izquierda, TR arriba derecha, BR abajo derecha, BL abajo izquierda.</translation>
    </message>
    <message>
      <source>TL, TR or BL alone</source>
      <translation>solo TL, TR o BL</translation>
    </message>
    <message>
      <source>a backspace</source>
      <translation>un retroceso</translation>
    </message>
    <message>
      <source>a letter, then TL</source>
      <translation>una letra, luego TL</translation>
    </message>
    <message>
      <source>accent</source>
      <translation>acento</translation>
    </message>
    <message>
      <source>acute ´</source>
      <translation>agudo ´</translation>
    </message>
    <message>
      <source>any letter, then TL</source>
      <translation>cualquier letra y TL</translation>
    </message>
    <message>
      <source>apostrophe '</source>
      <translation>apóstrofo '</translation>
    </message>
    <message>
      <source>backspace</source>
      <translation>retroceso</translation>
    </message>
    <message>
      <source>backspace, quick</source>
      <translation>retroceso rápido</translation>
    </message>
    <message>
      <source>capitals</source>
      <translation>mayúsculas</translation>
    </message>
    <message>
      <source>cedilla ¸</source>
      <translation>cedilla ¸</translation>
    </message>
    <message>
      <source>circumflex ^</source>
      <translation>circunflejo ^</translation>
    </message>
    <message>
      <source>click on the square</source>
      <translation>clic en el cuadrado</translation>
    </message>
    <message>
      <source>comma ,</source>
      <translation>coma ,</translation>
    </message>
    <message>
      <source>diaeresis ¨</source>
      <translation>diéresis ¨</translation>
    </message>
    <message>
      <source>flick left, no corner</source>
      <translation>a la izquierda, sin esquina</translation>
    </message>
    <message>
      <source>flick right, no corner</source>
      <translation>a la derecha, sin esquina</translation>
    </message>
    <message>
      <source>full stop .</source>
      <translation>punto .</translation>
    </message>
    <message>
      <source>grave `</source>
      <translation>grave `</translation>
    </message>
    <message>
      <source>hyphen -</source>
      <translation>guion -</translation>
    </message>
    <message>
      <source>line feed</source>
      <translation>salto de línea</translation>
    </message>
    <message>
      <source>mouse mode</source>
      <translation>modo ratón</translation>
    </message>
    <message>
      <source>other ways</source>
      <translation>otras formas</translation>
    </message>
    <message>
      <source>quotes "</source>
      <translation>comillas "</translation>
    </message>
    <message>
      <source>right after</source>
      <translation>justo después</translation>
    </message>
    <message>
      <source>ring ˚</source>
      <translation>anillo ˚</translation>
    </message>
    <message>
      <source>space</source>
      <translation>espacio</translation>
    </message>
    <message>
      <source>space, quick</source>
      <translation>espacio rápido</translation>
    </message>
    <message>
      <source>tab</source>
      <translation>tabulador</translation>
    </message>
    <message>
      <source>takes it back</source>
      <translation>la deshace</translation>
    </message>
    <message>
      <source>the stick moves the pointer</source>
      <translation>el joystick mueve el puntero</translation>
    </message>
    <message>
      <source>the word shown there, a space</source>
      <translation>la palabra de ahí y un espacio</translation>
    </message>
    <message>
      <source>then a letter:</source>
      <translation>luego una letra:</translation>
    </message>
    <message>
      <source>then back to the centre</source>
      <translation>luego, vuelta al centro</translation>
    </message>
    <message>
      <source>then the next character</source>
      <translation>luego el siguiente carácter</translation>
    </message>
    <message>
      <source>this table has no letters</source>
      <translation>esta tabla no tiene letras</translation>
    </message>
    <message>
      <source>tilde ~</source>
      <translation>tilde ~</translation>
    </message>
    <message>
      <source>to the arrow; then back to the centre, and rest there.</source>
      <translation>hasta la flecha; luego vuelva al centro y espere allí.</translation>
    </message>
    <message>
      <source>types no character</source>
      <translation>no escribe nada</translation>
    </message>
    <message>
      <source>typing again</source>
      <translation>volver a escribir</translation>
    </message>
    <message>
      <source>underscore _</source>
      <translation>guion bajo _</translation>
    </message>
    <message>
      <source>value %1</source>
      <translation>valor %1</translation>
    </message>
    <message>
      <source>when it is on;</source>
      <translation>si está activo;</translation>
    </message>
    <message>
      <source>with the switch, in mouse mode</source>
      <translation>con el pulsador, en modo ratón</translation>
    </message>
    <message>
      <source>word completion</source>
      <translation>completar palabras</translation>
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
      <translation>&amp;Acerca de Rondel Tavrel</translation>
    </message>
    <message>
      <source>&amp;Always on Top</source>
      <translation>&amp;Siempre visible</translation>
    </message>
    <message>
      <source>&amp;Custom...</source>
      <translation>&amp;Personalizada...</translation>
    </message>
    <message>
      <source>&amp;Define Square...</source>
      <translation>&amp;Definir cuadrado...</translation>
    </message>
    <message>
      <source>&amp;Dwell</source>
      <translation>&amp;Espera</translation>
    </message>
    <message>
      <source>&amp;Extended Characters</source>
      <translation>Caracteres &amp;extendidos</translation>
    </message>
    <message>
      <source>&amp;File</source>
      <translation>&amp;Archivo</translation>
    </message>
    <message>
      <source>&amp;Forget Learned Words...</source>
      <translation>&amp;Olvidar palabras aprendidas...</translation>
    </message>
    <message>
      <source>&amp;Gesture Chart</source>
      <translation>&amp;Tabla de gestos</translation>
    </message>
    <message>
      <source>&amp;Help</source>
      <translation>Ay&amp;uda</translation>
    </message>
    <message>
      <source>&amp;High Contrast</source>
      <translation>&amp;Alto contraste</translation>
    </message>
    <message>
      <source>&amp;Learn My Words</source>
      <translation>&amp;Aprender mis palabras</translation>
    </message>
    <message>
      <source>&amp;Long</source>
      <translation>&amp;Larga</translation>
    </message>
    <message>
      <source>&amp;Medium</source>
      <translation>&amp;Media</translation>
    </message>
    <message>
      <source>&amp;Mode</source>
      <translation>&amp;Modo</translation>
    </message>
    <message>
      <source>&amp;Mouse</source>
      <translation>&amp;Ratón</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>&amp;Abrir</translation>
    </message>
    <message>
      <source>&amp;Practice</source>
      <translation>&amp;Practicar</translation>
    </message>
    <message>
      <source>&amp;Remember Settings</source>
      <translation>&amp;Recordar ajustes</translation>
    </message>
    <message>
      <source>&amp;Save As...</source>
      <translation>&amp;Guardar como...</translation>
    </message>
    <message>
      <source>&amp;Short</source>
      <translation>&amp;Corta</translation>
    </message>
    <message>
      <source>&amp;Text</source>
      <translation>&amp;Texto</translation>
    </message>
    <message>
      <source>&amp;Transcript</source>
      <translation>&amp;Transcripción</translation>
    </message>
    <message>
      <source>&amp;View</source>
      <translation>&amp;Ver</translation>
    </message>
    <message>
      <source>1&amp;50 %</source>
      <translation>1&amp;50 %</translation>
    </message>
    <message>
      <source>Ctrl+D</source>
      <translation>Ctrl+D</translation>
    </message>
    <message>
      <source>Ctrl+M</source>
      <translation>Ctrl+M</translation>
    </message>
    <message>
      <source>Ctrl+O</source>
      <translation>Ctrl+O</translation>
    </message>
    <message>
      <source>Ctrl+S</source>
      <translation>Ctrl+S</translation>
    </message>
    <message>
      <source>Ctrl+T</source>
      <translation>Ctrl+T</translation>
    </message>
    <message>
      <source>Custom...</source>
      <translation>Personalizada...</translation>
    </message>
    <message>
      <source>E&amp;xit</source>
      <translation>&amp;Salir</translation>
    </message>
    <message>
      <source>L&amp;anguage</source>
      <translation>&amp;Idioma</translation>
    </message>
    <message>
      <source>S&amp;witch</source>
      <translation>Pul&amp;sador</translation>
    </message>
    <message>
      <source>Very L&amp;ong</source>
      <translation>Muy lar&amp;ga</translation>
    </message>
    <message>
      <source>Very S&amp;hort</source>
      <translation>Muy c&amp;orta</translation>
    </message>
    <message>
      <source>Word &amp;Completion</source>
      <translation>&amp;Completar palabras</translation>
    </message>
  </context>
  <context>
    <name>Messages</name>
    <message>
      <source>%1. The built-in table is used.</source>
      <translation>%1. Se usa la tabla integrada.</translation>
    </message>
    <message>
      <source>%1; its settings are not used, and it is left as it is until File &gt; Remember Settings is checked again</source>
      <translation>%1; no se usan sus ajustes, y se deja tal como está hasta que se vuelva a marcar Archivo &gt; Recordar ajustes</translation>
    </message>
    <message>
      <source>; nothing is learned, and the file is left as it is</source>
      <translation>; no se aprende nada, y el archivo se deja tal como está</translation>
    </message>
    <message>
      <source>Nothing usable was traced: no traced point lay within the square area at all. The square is unchanged.</source>
      <translation>No se trazó nada aprovechable: ningún punto trazado quedó dentro de la zona del cuadrado. El cuadrado sigue igual.</translation>
    </message>
    <message>
      <source>Nothing usable was traced: no traced point lay within the square area from left to right. The square is unchanged.</source>
      <translation>No se trazó nada aprovechable: ningún punto trazado quedó dentro de la zona del cuadrado de izquierda a derecha. El cuadrado sigue igual.</translation>
    </message>
    <message>
      <source>Nothing usable was traced: no traced point lay within the square area from top to bottom. The square is unchanged.</source>
      <translation>No se trazó nada aprovechable: ningún punto trazado quedó dentro de la zona del cuadrado de arriba abajo. El cuadrado sigue igual.</translation>
    </message>
    <message>
      <source>cannot delete the settings file %1: %2</source>
      <translation>no se puede eliminar el archivo de ajustes %1: %2</translation>
    </message>
    <message>
      <source>cannot open the square file %1: %2</source>
      <translation>no se puede abrir el archivo de cuadrado %1: %2</translation>
    </message>
    <message>
      <source>cannot open the square file %1: it is a folder</source>
      <translation>no se puede abrir el archivo de cuadrado %1: es una carpeta</translation>
    </message>
    <message>
      <source>cannot read the learned words %1</source>
      <translation>no se pueden leer las palabras aprendidas %1</translation>
    </message>
    <message>
      <source>cannot read the settings file %1: %2</source>
      <translation>no se puede leer el archivo de ajustes %1: %2</translation>
    </message>
    <message>
      <source>cannot save the settings to %1: %2</source>
      <translation>no se pueden guardar los ajustes en %1: %2</translation>
    </message>
    <message>
      <source>cannot save the square to %1: %2</source>
      <translation>no se puede guardar el cuadrado en %1: %2</translation>
    </message>
    <message>
      <source>cannot write the learned words %1: %2</source>
      <translation>no se pueden escribir las palabras aprendidas %1: %2</translation>
    </message>
    <message>
      <source>the joystick moves: leave it at rest; it is taken up once it has rested for half a second</source>
      <translation>el joystick se mueve: déjelo en reposo; se conectará cuando lleve medio segundo quieto</translation>
    </message>
    <message>
      <source>the joystick rests far off its centre (more than 0.6 V on an axis), so a stroke may not end: check that nothing leans on it, then File &gt; Define Square or start the program again with it at rest</source>
      <translation>el joystick reposa lejos de su centro (más de 0.6 V en un eje), así que puede que un trazo no termine: compruebe que nada se apoye en él y luego use Archivo &gt; Definir cuadrado o vuelva a iniciar el programa con el joystick en reposo</translation>
    </message>
    <message>
      <source>there is nowhere to keep settings (--no-settings, or no home folder)</source>
      <translation>no hay dónde guardar los ajustes (--no-settings, o no hay carpeta personal)</translation>
    </message>
  </context>
  <context>
    <name>Practice</name>
    <message>
      <source>%1 % uncorrected errors, </source>
      <translation>%1 % de errores sin corregir, </translation>
    </message>
    <message>
      <source>%1 corrected error</source>
      <translation>%1 error corregido</translation>
    </message>
    <message>
      <source>%1 corrected errors</source>
      <translation>%1 errores corregidos</translation>
    </message>
    <message>
      <source>%1 phrase: </source>
      <translation>%1 frase: </translation>
    </message>
    <message>
      <source>%1 phrases: </source>
      <translation>%1 frases: </translation>
    </message>
    <message>
      <source>%1 strokes a character, </source>
      <translation>%1 trazos por carácter, </translation>
    </message>
    <message>
      <source>%1 wpm, </source>
      <translation>%1 ppm, </translation>
    </message>
    <message>
      <source>, %1 word picked</source>
      <translation>, %1 palabra elegida</translation>
    </message>
    <message>
      <source>, %1 words picked</source>
      <translation>, %1 palabras elegidas</translation>
    </message>
    <message>
      <source>CSV Files (*.csv)|*.csv|</source>
      <translation>Archivos CSV (*.csv)|*.csv|</translation>
    </message>
    <message>
      <source>Last phrase: %1</source>
      <translation>Última frase: %1</translation>
    </message>
    <message>
      <source>Phrase %1</source>
      <translation>Frase %1</translation>
    </message>
    <message>
      <source>Save the summary of this practice session?</source>
      <translation>¿Guardar el resumen de esta sesión de práctica?</translation>
    </message>
    <message>
      <source>Session: %1</source>
      <translation>Sesión: %1</translation>
    </message>
    <message>
      <source>Write the phrase, then a line feed (TR BL) for the next one.</source>
      <translation>Escriba la frase y luego un salto de línea (TR BL) para pasar a la siguiente.</translation>
    </message>
    <message>
      <source>cannot save the practice summary to %1: %2</source>
      <translation>no se puede guardar el resumen de la práctica en %1: %2</translation>
    </message>
    <message>
      <source>none yet</source>
      <translation>ninguna todavía</translation>
    </message>
  </context>
  <context>
    <name>Window</name>
    <message>
      <source>Acquiring the joystick...</source>
      <translation>Conectando con el joystick...</translation>
    </message>
    <message>
      <source>Click here to type</source>
      <translation>Haga clic aquí para escribir</translation>
    </message>
    <message>
      <source>Joystick lost: plug it in again...</source>
      <translation>Joystick desconectado: vuelva a conectarlo...</translation>
    </message>
    <message>
      <source>Leave the joystick at rest: it is taken up once it rests...</source>
      <translation>Deje el joystick en reposo: se conectará en cuanto esté quieto...</translation>
    </message>
    <message>
      <source>Mouse mode</source>
      <translation>Modo ratón</translation>
    </message>
    <message>
      <source>Plug in the joystick</source>
      <translation>Conecte el joystick</translation>
    </message>
    <message>
      <source>Tavrel - Mouse mode</source>
      <translation>Tavrel - Modo ratón</translation>
    </message>
    <message>
      <source>Tavrel - Plug in the joystick</source>
      <translation>Tavrel - Conecte el joystick</translation>
    </message>
    <message>
      <source>The gesture in progress was dropped.</source>
      <translation>Se descartó el gesto en curso.</translation>
    </message>
    <message>
      <source>nothing is typed</source>
      <translation>no se escribe nada</translation>
    </message>
  </context>
</TS>
