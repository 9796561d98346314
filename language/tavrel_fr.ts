<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
  <context>
    <name>Boxes</name>
    <message>
      <source>%1
This file is read-only. Choose another name.</source>
      <translation>%1
Ce fichier est en lecture seule. Choisissez un autre nom.</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to replace it?</source>
      <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
      <source>&amp;Close</source>
      <translation>&amp;Fermer</translation>
    </message>
    <message>
      <source>&amp;Next Phrase</source>
      <translation>Phrase &amp;suivante</translation>
    </message>
    <message>
      <source>&amp;Save Summary...</source>
      <translation>&amp;Enregistrer le bilan...</translation>
    </message>
    <message>
      <source>About Rondel Tavrel</source>
      <translation>À propos de Rondel Tavrel</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
    <message>
      <source>Choose Number</source>
      <translation>Choisir un nombre</translation>
    </message>
    <message>
      <source>Forget Learned Words</source>
      <translation>Oublier les mots appris</translation>
    </message>
    <message>
      <source>Forget every word learned so far? They cannot be brought back.</source>
      <translation>Oublier tous les mots appris jusqu'ici ? Ils ne pourront pas être récupérés.</translation>
    </message>
    <message>
      <source>Free software: GNU GPL 3 or later.</source>
      <translation>Logiciel libre : GNU GPL 3 ou version ultérieure.</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>One moment please...</source>
      <translation>Un instant, s'il vous plaît...</translation>
    </message>
    <message>
      <source>Please enter a positive integer.</source>
      <translation>Veuillez saisir un nombre entier positif.</translation>
    </message>
    <message>
      <source>Please enter an integer between 1 and 2000.</source>
      <translation>Veuillez saisir un nombre entier entre 1 et 2000.</translation>
    </message>
    <message>
      <source>Please wait...</source>
      <translation>Veuillez patienter...</translation>
    </message>
    <message>
      <source>Slowly trace your square. After you do, do you want to keep it?
(You may want to move this window out of the way first.)</source>
      <translation>Tracez lentement votre carré. Une fois le tracé terminé, voulez-vous le conserver ?
(Vous pouvez d'abord déplacer cette fenêtre pour qu'elle ne gêne pas.)</translation>
    </message>
    <message>
      <source>Square Files (*.txt)|*.txt|</source>
      <translation>Fichiers de carré (*.txt)|*.txt|</translation>
    </message>
    <message>
      <source>Tavrel - Gesture Chart</source>
      <translation>Tavrel - Tableau des gestes</translation>
    </message>
    <message>
      <source>Tavrel - Practice</source>
      <translation>Tavrel - Entraînement</translation>
    </message>
    <message>
      <source>Trace Square</source>
      <translation>Tracer le carré</translation>
    </message>
    <message>
      <source>Type and point with a joystick.</source>
      <translation>Écrire et pointer avec un joystick.</translation>
    </message>
  </context>
  <context>
    <name>Chart</name>
    <message>
      <source>%1 gives %2</source>
      <translation>%1 donne %2</translation>
    </message>
    <message>
      <source>How to write each character</source>
      <translation>Comment écrire chaque caractère</translation>
    </message>
    <message>
      <source>In grey: other ways to write the same character.</source>
      <translation>En gris : autres façons d'écrire le même caractère.</translation>
    </message>
    <message>
      <source>Move through the corners in the order of the numbers,</source>
      <translation>Passez par les coins dans l'ordre des numéros,</translation>
    </message>
    <message>
      <source>Start at rest in the centre (o).</source>
      <translation>Partez du centre, au repos (o).</translation>
    </message>
    <message>
      <source>TL top left, TR top right, BR bottom right, BL bottom left.</source>
      <translation>TL haut à gauche, TR haut à droite, BR bas à droite, BL bas à gauche.</translation>
    </message>
    <message>
      <source>TL, TR or BL alone</source>
      <translation>TL, TR ou BL seul</translation>
    </message>
    <message>
      <source>a backspace</source>
      <translation>un effacement</translation>
    </message>
    <message>
      <source>a letter, then TL</source>
      <translation>une lettre, puis TL</translation>
    </message>
    <message>
      <source>accent</source>
      <translation>accent</translation>
    </message>
    <message>
      <source>acute ´</source>
      <translation>aigu ´</translation>
    </message>
    <message>
      <source>any letter, then TL</source>
      <translation>toute lettre, puis TL</translation>
    </message>
    <message>
      <source>apostrophe '</source>
      <translation>apostrophe '</translation>
    </message>
    <message>
      <source>backspace</source>
      <translation>effacement</translation>
    </message>
    <message>
      <source>backspace, quick</source>
      <translation>effacement rapide</translation>
    </message>
    <message>
      <source>capitals</source>
      <translation>majuscules</translation>
    </message>
    <message>
      <source>cedilla ¸</source>
      <translation>cédille ¸</translation>
    </message>
    <message>
      <source>circumflex ^</source>
      <translation>circonflexe ^</translation>
    </message>
    <message>
      <source>click on the square</source>
      <translation>cliquer sur le carré</translation>
    </message>
    <message>
      <source>comma ,</source>
      <translation>virgule ,</translation>
    </message>
    <message>
      <source>diaeresis ¨</source>
      <translation>tréma ¨</translation>
    </message>
    <message>
      <source>flick left, no corner</source>
      <translation>coup à gauche, sans coin</translation>
    </message>
    <message>
      <source>flick right, no corner</source>
      <translation>coup à droite, sans coin</translation>
    </message>
    <message>
      <source>full stop .</source>
      <translation>point .</translation>
    </message>
    <message>
      <source>grave `</source>
      <translation>grave `</translation>
    </message>
    <message>
      <source>hyphen -</source>
      <translation>tiret -</translation>
    </message>
    <message>
      <source>line feed</source>
      <translation>retour ligne</translation>
    </message>
    <message>
      <source>mouse mode</source>
      <translation>mode souris</translation>
    </message>
    <message>
      <source>other ways</source>
      <translation>autres façons</translation>
    </message>
    <message>
      <source>quotes "</source>
      <translation>guillemet "</translation>
    </message>
    <message>
      <source>right after</source>
      <translation>juste après</translation>
    </message>
    <message>
      <source>ring ˚</source>
      <translation>rond ˚</translation>
    </message>
    <message>
      <source>space</source>
      <translation>espace</translation>
    </message>
    <message>
      <source>space, quick</source>
      <translation>espace rapide</translation>
    </message>
    <message>
      <source>tab</source>
      <translation>tabulation</translation>
    </message>
    <message>
      <source>takes it back</source>
      <translation>l'annule</translation>
    </message>
    <message>
      <source>the stick moves the pointer</source>
      <translation>le joystick déplace le pointeur</translation>
    </message>
    <message>
      <source>the word shown there, a space</source>
      <translation>le mot affiché là, un espace</translation>
    </message>
    <message>
      <source>then a letter:</source>
      <translation>puis une lettre :</translation>
    </message>
    <message>
      <source>then back to the centre</source>
      <translation>puis retour au centre</translation>
    </message>
    <message>
      <source>then the next character</source>
      <translation>puis le caractère suivant</translation>
    </message>
    <message>
      <source>this table has no letters</source>
      <translation>cette table n'a pas de lettres</translation>
    </message>
    <message>
      <source>tilde ~</source>
      <translation>tilde ~</translation>
    </message>
    <message>
      <source>to the arrow; then back to the centre, and rest there.</source>
      <translation>jusqu'à la flèche ; puis revenez au centre et restez-y.</translation>
    </message>
    <message>
      <source>types no character</source>
      <translation>n'écrit aucun caractère</translation>
    </message>
    <message>
      <source>typing again</source>
      <translation>retour au texte</translation>
    </message>
    <message>
      <source>underscore _</source>
      <translation>tiret bas _</translation>
    </message>
    <message>
      <source>value %1</source>
      <translation>valeur %1</translation>
    </message>
    <message>
      <source>when it is on;</source>
      <translation>si activée ;</translation>
    </message>
    <message>
      <source>with the switch, in mouse mode</source>
      <translation>au contacteur, en mode souris</translation>
    </message>
    <message>
      <source>word completion</source>
      <translation>complétion des mots</translation>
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
      <translation>À &amp;propos de Rondel Tavrel</translation>
    </message>
    <message>
      <source>&amp;Always on Top</source>
      <translation>Toujours au premier &amp;plan</translation>
    </message>
    <message>
      <source>&amp;Custom...</source>
      <translation>&amp;Personnalisée...</translation>
    </message>
    <message>
      <source>&amp;Define Square...</source>
      <translation>&amp;Définir le carré...</translation>
    </message>
    <message>
      <source>&amp;Dwell</source>
      <translation>&amp;Temporisation</translation>
    </message>
    <message>
      <source>&amp;Extended Characters</source>
      <translation>&amp;Caractères étendus</translation>
    </message>
    <message>
      <source>&amp;File</source>
      <translation>&amp;Fichier</translation>
    </message>
    <message>
      <source>&amp;Forget Learned Words...</source>
      <translation>&amp;Oublier les mots appris...</translation>
    </message>
    <message>
      <source>&amp;Gesture Chart</source>
      <translation>&amp;Tableau des gestes</translation>
    </message>
    <message>
      <source>&amp;Help</source>
      <translation>Aid&amp;e</translation>
    </message>
    <message>
      <source>&amp;High Contrast</source>
      <translation>&amp;Contraste élevé</translation>
    </message>
    <message>
      <source>&amp;Learn My Words</source>
      <translation>&amp;Apprendre mes mots</translation>
    </message>
    <message>
      <source>&amp;Long</source>
      <translation>&amp;Longue</translation>
    </message>
    <message>
      <source>&amp;Medium</source>
      <translation>&amp;Moyenne</translation>
    </message>
    <message>
      <source>&amp;Mode</source>
      <translation>&amp;Mode</translation>
    </message>
    <message>
      <source>&amp;Mouse</source>
      <translation>&amp;Souris</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>&amp;Ouvrir</translation>
    </message>
    <message>
      <source>&amp;Practice</source>
      <translation>&amp;Entraînement</translation>
    </message>
    <message>
      <source>&amp;Remember Settings</source>
      <translation>&amp;Mémoriser les réglages</translation>
    </message>
    <message>
      <source>&amp;Save As...</source>
      <translation>&amp;Enregistrer sous...</translation>
    </message>
    <message>
      <source>&amp;Short</source>
      <translation>&amp;Courte</translation>
    </message>
    <message>
      <source>&amp;Text</source>
      <translation>&amp;Texte</translation>
    </message>
    <message>
      <source>&amp;Transcript</source>
      <translation>&amp;Transcription</translation>
    </message>
    <message>
      <source>&amp;View</source>
      <translation>&amp;Affichage</translation>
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
      <translation>Personnalisée...</translation>
    </message>
    <message>
      <source>E&amp;xit</source>
      <translation>&amp;Quitter</translation>
    </message>
    <message>
      <source>L&amp;anguage</source>
      <translation>&amp;Langue</translation>
    </message>
    <message>
      <source>S&amp;witch</source>
      <translation>Co&amp;ntacteur</translation>
    </message>
    <message>
      <source>Very L&amp;ong</source>
      <translation>Très lon&amp;gue</translation>
    </message>
    <message>
      <source>Very S&amp;hort</source>
      <translation>&amp;Très courte</translation>
    </message>
    <message>
      <source>Word &amp;Completion</source>
      <translation>Complétion des &amp;mots</translation>
    </message>
  </context>
  <context>
    <name>Messages</name>
    <message>
      <source>%1. The built-in table is used.</source>
      <translation>%1. La table intégrée est utilisée.</translation>
    </message>
    <message>
      <source>%1; its settings are not used, and it is left as it is until File &gt; Remember Settings is checked again</source>
      <translation>%1 ; ses réglages ne sont pas utilisés, et il reste tel quel jusqu'à ce que Fichier &gt; Mémoriser les réglages soit de nouveau coché</translation>
    </message>
    <message>
      <source>; nothing is learned, and the file is left as it is</source>
      <translation>; rien n'est appris, et le fichier reste tel quel</translation>
    </message>
    <message>
      <source>Nothing usable was traced: no traced point lay within the square area at all. The square is unchanged.</source>
      <translation>Rien d'utilisable n'a été tracé : aucun des points tracés ne se trouvait dans la zone du carré. Le carré n'a pas changé.</translation>
    </message>
    <message>
      <source>Nothing usable was traced: no traced point lay within the square area from left to right. The square is unchanged.</source>
      <translation>Rien d'utilisable n'a été tracé : aucun point tracé ne se trouvait dans la zone du carré, de gauche à droite. Le carré n'a pas changé.</translation>
    </message>
    <message>
      <source>Nothing usable was traced: no traced point lay within the square area from top to bottom. The square is unchanged.</source>
      <translation>Rien d'utilisable n'a été tracé : aucun point tracé ne se trouvait dans la zone du carré, de haut en bas. Le carré n'a pas changé.</translation>
    </message>
    <message>
      <source>cannot delete the settings file %1: %2</source>
      <translation>impossible de supprimer le fichier de réglages %1 : %2</translation>
    </message>
    <message>
      <source>cannot open the square file %1: %2</source>
      <translation>impossible d'ouvrir le fichier de carré %1 : %2</translation>
    </message>
    <message>
      <source>cannot open the square file %1: it is a folder</source>
      <translation>impossible d'ouvrir le fichier de carré %1 : c'est un dossier</translation>
    </message>
    <message>
      <source>cannot read the learned words %1</source>
      <translation>impossible de lire les mots appris %1</translation>
    </message>
    <message>
      <source>cannot read the settings file %1: %2</source>
      <translation>impossible de lire le fichier de réglages %1 : %2</translation>
    </message>
    <message>
      <source>cannot save the settings to %1: %2</source>
      <translation>impossible d'enregistrer les réglages dans %1 : %2</translation>
    </message>
    <message>
      <source>cannot save the square to %1: %2</source>
      <translation>impossible d'enregistrer le carré dans %1 : %2</translation>
    </message>
    <message>
      <source>cannot write the learned words %1: %2</source>
      <translation>impossible d'écrire les mots appris %1 : %2</translation>
    </message>
    <message>
      <source>the joystick moves: leave it at rest; it is taken up once it has rested for half a second</source>
      <translation>le joystick bouge : laissez-le au repos ; il sera pris en charge dès qu'il sera resté immobile une demi-seconde</translation>
    </message>
    <message>
      <source>the joystick rests far off its centre (more than 0.6 V on an axis), so a stroke may not end: check that nothing leans on it, then File &gt; Define Square or start the program again with it at rest</source>
      <translation>le joystick est au repos loin de son centre (plus de 0,6 V sur un axe), un geste risque donc de ne pas se terminer : vérifiez que rien n'appuie dessus, puis utilisez Fichier &gt; Définir le carré ou relancez le programme avec le joystick au repos</translation>
    </message>
    <message>
      <source>there is nowhere to keep settings (--no-settings, or no home folder)</source>
      <translation>aucun endroit où conserver les réglages (--no-settings, ou pas de dossier personnel)</translation>
    </message>
  </context>
  <context>
    <name>Practice</name>
    <message>
      <source>%1 % uncorrected errors, </source>
      <translation>%1 % d'erreurs non corrigées, </translation>
    </message>
    <message>
      <source>%1 corrected error</source>
      <translation>%1 erreur corrigée</translation>
    </message>
    <message>
      <source>%1 corrected errors</source>
      <translation>%1 erreurs corrigées</translation>
    </message>
    <message>
      <source>%1 phrase: </source>
      <translation>%1 phrase : </translation>
    </message>
    <message>
      <source>%1 phrases: </source>
      <translation>%1 phrases : </translation>
    </message>
    <message>
      <source>%1 strokes a character, </source>
      <translation>%1 gestes par caractère, </translation>
    </message>
    <message>
      <source>%1 wpm, </source>
      <translation>%1 mots/min, </translation>
    </message>
    <message>
      <source>, %1 word picked</source>
      <translation>, %1 mot choisi</translation>
    </message>
    <message>
      <source>, %1 words picked</source>
      <translation>, %1 mots choisis</translation>
    </message>
    <message>
      <source>CSV Files (*.csv)|*.csv|</source>
      <translation>Fichiers CSV (*.csv)|*.csv|</translation>
    </message>
    <message>
      <source>Last phrase: %1</source>
      <translation>Dernière phrase : %1</translation>
    </message>
    <message>
      <source>Phrase %1</source>
      <translation>Phrase %1</translation>
    </message>
    <message>
      <source>Save the summary of this practice session?</source>
      <translation>Enregistrer le bilan de cette séance d'entraînement ?</translation>
    </message>
    <message>
      <source>Session: %1</source>
      <translation>Séance : %1</translation>
    </message>
    <message>
      <source>Write the phrase, then a line feed (TR BL) for the next one.</source>
      <translation>Écrivez la phrase, puis un retour ligne (TR BL) pour passer à la suivante.</translation>
    </message>
    <message>
      <source>cannot save the practice summary to %1: %2</source>
      <translation>impossible d'enregistrer le bilan d'entraînement dans %1 : %2</translation>
    </message>
    <message>
      <source>none yet</source>
      <translation>aucune pour l'instant</translation>
    </message>
  </context>
  <context>
    <name>Window</name>
    <message>
      <source>Acquiring the joystick...</source>
      <translation>Connexion au joystick...</translation>
    </message>
    <message>
      <source>Click here to type</source>
      <translation>Cliquez ici pour écrire</translation>
    </message>
    <message>
      <source>Joystick lost: plug it in again...</source>
      <translation>Joystick perdu : rebranchez-le...</translation>
    </message>
    <message>
      <source>Leave the joystick at rest: it is taken up once it rests...</source>
      <translation>Laissez le joystick au repos : il sera pris en charge dès qu'il sera immobile...</translation>
    </message>
    <message>
      <source>Mouse mode</source>
      <translation>Mode souris</translation>
    </message>
    <message>
      <source>Plug in the joystick</source>
      <translation>Branchez le joystick</translation>
    </message>
    <message>
      <source>Tavrel - Mouse mode</source>
      <translation>Tavrel - Mode souris</translation>
    </message>
    <message>
      <source>Tavrel - Plug in the joystick</source>
      <translation>Tavrel - Branchez le joystick</translation>
    </message>
    <message>
      <source>The gesture in progress was dropped.</source>
      <translation>Le geste en cours a été abandonné.</translation>
    </message>
    <message>
      <source>nothing is typed</source>
      <translation>rien n'est écrit</translation>
    </message>
  </context>
</TS>
