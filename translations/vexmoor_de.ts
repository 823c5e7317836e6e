<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DuelPages</name>
    <message>
        <source>your battlefield</source>
        <translation>dein Schlachtfeld</translation>
    </message>
    <message>
        <source> Set here </source>
        <translation> Hier setzen </translation>
    </message>
    <message>
        <source>Send battlefield</source>
        <extracomment>button with an icon: room for about 20 characters</extracomment>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Left-click: place Victim</source>
        <translation>Linksklick: Opfer setzen</translation>
    </message>
    <message>
        <source>Right-click: place Dragon</source>
        <translation>Rechtsklick: Drache setzen</translation>
    </message>
    <message>
        <source>Victims left:</source>
        <extracomment>room: 100 px, about 14 characters</extracomment>
        <translation>Opfer übrig:</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Dragons left:</source>
        <extracomment>room: 100 px, about 14 characters</extracomment>
        <translation>Drachen übrig:</translation>
    </message>
    <message>
        <source>[ result ]</source>
        <translation>[ Ergebnis ]</translation>
    </message>
    <message>
        <source>enemy battlefield</source>
        <translation>feindliches Schlachtfeld</translation>
    </message>
    <message>
        <source> Bomb here </source>
        <translation> Hier bombardieren </translation>
    </message>
    <message>
        <source>Vexmoor!</source>
        <translation>Vexmoor!</translation>
    </message>
    <message>
        <source>Bombed Victims:</source>
        <translation>Bombardierte Opfer:</translation>
    </message>
    <message>
        <source>Bombed Dragons:</source>
        <translation>Bombardierte Drachen:</translation>
    </message>
    <message>
        <source>5 fields left</source>
        <translation>Felder übrig: 5</translation>
    </message>
</context>
<context>
    <name>SlotWindow</name>
    <message>
        <source>Slot 1</source>
        <translation>Platz 1</translation>
    </message>
    <message>
        <source>type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>$</source>
        <translation>$</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Slot 2</source>
        <translation>Platz 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>Platz 3</translation>
    </message>
    <message>
        <source>Price for saving: $0</source>
        <translation>Preis fürs Speichern: $0</translation>
    </message>
    <message>
        <source>close</source>
        <comment>goes back to the game without saving, loading or deleting</comment>
        <extracomment>button with an icon: room for about 11 characters</extracomment>
        <translation>zurück</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About...</source>
        <translation>Über…</translation>
    </message>
    <message>
        <source>Vexmoor v2.0 - made by the Vexmoor team</source>
        <translation>Vexmoor v2.0 - vom Vexmoor-Team</translation>
    </message>
    <message>
        <source>Contact: team@vexmoor.example.org</source>
        <translation>Kontakt: team@vexmoor.example.org</translation>
    </message>
    <message>
        <source>The idea comes from Ashgrove, the web game</source>
        <translation>Die Idee stammt von Ashgrove, dem Webspiel</translation>
    </message>
    <message>
        <source>made by the Ashgrove crew</source>
        <translation>der Ashgrove-Crew</translation>
    </message>
    <message>
        <source>Many thanks to</source>
        <translation>Vielen Dank an</translation>
    </message>
    <message>
        <source>the Vexmoor art crew for the pictures</source>
        <translation>die Vexmoor-Grafiker für die Bilder</translation>
    </message>
    <message>
        <source>the Vexmoor test crew for many bombings</source>
        <translation>die Vexmoor-Tester für viele Bombardierungen</translation>
    </message>
    <message>
        <source>the duel testers of Multiplayer Beta2</source>
        <translation>die Duell-Tester von Multiplayer Beta2</translation>
    </message>
    <message>
        <source>the writers of the help text</source>
        <translation>die Autoren des Hilfetexts</translation>
    </message>
    <message>
        <source>everyone who sent in a bug report</source>
        <translation>alle, die Fehler gemeldet haben</translation>
    </message>
    <message>
        <source>the Ashgrove forum</source>
        <translation>das Ashgrove-Forum</translation>
    </message>
    <message>
        <source>and the rest of the Ashgrove community</source>
        <translation>und die übrige Ashgrove-Gemeinde</translation>
    </message>
    <message>
        <source>Thanks to the Qt toolkit for the windows:</source>
        <translation>Dank an das Qt-Toolkit für die Fenster:</translation>
    </message>
    <message>
        <source>https://www.qt.io</source>
        <translation>https://www.qt.io</translation>
    </message>
    <message>
        <source>&quot;Spare the Dragons, bomb the Victims!&quot;</source>
        <translation>„Schone die Drachen, bombardiere die Opfer!“</translation>
    </message>
    <message>
        <source>Vexmoor is freeware - (c) 2026 the Vexmoor team</source>
        <translation>Vexmoor ist Freeware - (c) 2026 das Vexmoor-Team</translation>
    </message>
    <message>
        <source>Ashgrove (c) the Ashgrove crew</source>
        <translation>Ashgrove (c) die Ashgrove-Crew</translation>
    </message>
    <message>
        <source>Vexmoor v1.0 (c) 2025 the Vexmoor team</source>
        <translation>Vexmoor v1.0 (c) 2025 das Vexmoor-Team</translation>
    </message>
    <message>
        <source>Made in Germany</source>
        <translation>Made in Germany</translation>
    </message>
    <message>
        <source>Ashgrove</source>
        <translation>Ashgrove</translation>
    </message>
    <message>
        <source>Vexmoor homepage</source>
        <translation>Vexmoor-Homepage</translation>
    </message>
    <message>
        <source>close</source>
        <comment>closes the window</comment>
        <translation>schließen</translation>
    </message>
</context>
<context>
    <name>TDisclaimer</name>
    <message>
        <source>Disclaimer - Please read carefully</source>
        <translation>Haftungsausschluss - bitte sorgfältig lesen</translation>
    </message>
    <message>
        <source>Thank you for downloading Vexmoor!</source>
        <translation>Danke fürs Herunterladen!</translation>
    </message>
    <message>
        <source>Please read the following text carefully. It contains important informations.</source>
        <translation>Bitte lies den folgenden Text sorgfältig. Er enthält wichtige Hinweise.</translation>
    </message>
    <message>
        <source>Loading license.txt, please wait...</source>
        <translation>license.txt wird geladen, bitte warten …</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Ich stimme zu</translation>
    </message>
    <message>
        <source>I don&apos;t agree. Close Vexmoor.</source>
        <translation>Ich stimme nicht zu. Vexmoor beenden.</translation>
    </message>
</context>
<context>
    <name>THaupt</name>
    <message>
        <source>Vexmoor v2.0</source>
        <translation>Vexmoor v2.0</translation>
    </message>
    <message>
        <source>Player &quot;&quot;</source>
        <translation>Spieler „“</translation>
    </message>
    <message>
        <source>game type</source>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>Money: $</source>
        <translation>Geld: $</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source> Bomb here </source>
        <translation> Hier bombardieren </translation>
    </message>
    <message>
        <source>Vexmoor!</source>
        <translation>Vexmoor!</translation>
    </message>
    <message>
        <source>Bombed Victims:</source>
        <translation>Bombardierte Opfer:</translation>
    </message>
    <message>
        <source>Bombed Dragons:</source>
        <translation>Bombardierte Drachen:</translation>
    </message>
    <message>
        <source>Next round</source>
        <translation>Nächste Runde</translation>
    </message>
    <message>
        <source>Gain per Victim:</source>
        <translation>Gewinn pro Opfer:</translation>
    </message>
    <message>
        <source>Loss per Dragon:</source>
        <translation>Verlust pro Drache:</translation>
    </message>
    <message>
        <source>Total gain / loss:</source>
        <translation>Gewinn / Verlust:</translation>
    </message>
    <message>
        <source>$0</source>
        <translation>$0</translation>
    </message>
    <message>
        <source>Hits:</source>
        <extracomment>room for about 8 characters</extracomment>
        <translation>Treffer:</translation>
    </message>
    <message>
        <source>Miss:</source>
        <extracomment>room for about 8 characters</extracomment>
        <translation>Nieten:</translation>
    </message>
    <message>
        <source>Ashgrove</source>
        <translation>Ashgrove</translation>
    </message>
    <message>
        <source>WITH MULTIPLAYER BETA2</source>
        <translation>MIT MULTIPLAYER BETA2</translation>
    </message>
    <message>
        <source>by the Vexmoor team</source>
        <translation>vom Vexmoor-Team</translation>
    </message>
    <message>
        <source>Vexmoor v2.0 with Multiplayer Beta2 by the Vexmoor team</source>
        <translation>Vexmoor v2.0 mit Multiplayer Beta2 vom Vexmoor-Team</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Singleplayer</source>
        <translation>&amp;Einzelspieler</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Multiplayer</source>
        <translation>&amp;Mehrspieler</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Statistic</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>&amp;Config</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Endless game</source>
        <translation>&amp;Endlosspiel</translation>
    </message>
    <message>
        <source>&amp;100 dead Victims</source>
        <translation>&amp;100 tote Opfer</translation>
    </message>
    <message>
        <source>&amp;200 dead Victims</source>
        <translation>&amp;200 tote Opfer</translation>
    </message>
    <message>
        <source>&amp;Load game</source>
        <translation>Spiel &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>Spiel &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Delete savegame</source>
        <translation>Spielstand l&amp;öschen</translation>
    </message>
    <message>
        <source>&amp;Host game</source>
        <translation>Spiel &amp;eröffnen</translation>
    </message>
    <message>
        <source>&amp;Join game</source>
        <translation>Spiel &amp;beitreten</translation>
    </message>
    <message>
        <source>Duel the &amp;computer</source>
        <translation>Duell gegen den &amp;Computer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Disclaimer / License</source>
        <translation>Haftungsausschluss / &amp;Lizenz</translation>
    </message>
    <message>
        <source>&amp;Ashgrove: the game that inspired Vexmoor</source>
        <translation>&amp;Ashgrove: das Vorbild von Vexmoor</translation>
    </message>
    <message>
        <source>&amp;Vexmoor homepage (German)</source>
        <translation>&amp;Vexmoor-Homepage (deutsch)</translation>
    </message>
    <message>
        <source>A&amp;bout...</source>
        <translation>Ü&amp;ber…</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>T&amp;on</translation>
    </message>
</context>
<context>
    <name>THelp</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Loading help.txt, please wait...</source>
        <translation>help.txt wird geladen, bitte warten …</translation>
    </message>
    <message>
        <source>close</source>
        <comment>closes the window</comment>
        <translation>schließen</translation>
    </message>
</context>
<context>
    <name>TSetup</name>
    <message>
        <source>personal sadism</source>
        <translation>persönlicher Sadismus</translation>
    </message>
    <message>
        <source>Name - Singleplayer</source>
        <translation>Name - Einzelspieler</translation>
    </message>
    <message>
        <source>Name - Multiplayer</source>
        <translation>Name - Mehrspieler</translation>
    </message>
    <message>
        <source>Servername</source>
        <translation>Servername</translation>
    </message>
    <message>
        <source>show splash-screen</source>
        <translation>Startbild zeigen</translation>
    </message>
    <message>
        <source>fade effect</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>cancel</source>
        <extracomment>button with an icon, closes the window without keeping the changes: room for about 8 characters</extracomment>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>button with an icon, asks to restore the default settings: room for about 9 characters</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>close</source>
        <comment>keeps the settings and closes the window</comment>
        <extracomment>button with an icon: room for about 8 characters</extracomment>
        <translation>fertig</translation>
    </message>
</context>
<context>
    <name>TSplashScr</name>
    <message>
        <source>Vexmoor v1.0beta</source>
        <translation>Vexmoor v1.0beta</translation>
    </message>
</context>
<context>
    <name>Tshowstat</name>
    <message>
        <source>Show statistic</source>
        <translation>Statistik ansehen</translation>
    </message>
    <message>
        <source>Double kills:</source>
        <translation>Doppel-Kills:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Triple kills:</source>
        <translation>Dreifach-Kills:</translation>
    </message>
    <message>
        <source>Master kills:</source>
        <translation>Meister-Kills:</translation>
    </message>
    <message>
        <source>Ultra kills:</source>
        <translation>Ultra-Kills:</translation>
    </message>
    <message>
        <source>Killed Victims:</source>
        <translation>Tote Opfer:</translation>
    </message>
    <message>
        <source>Killed Dragons:</source>
        <translation>Tote Drachen:</translation>
    </message>
    <message>
        <source># of games:</source>
        <translation>Runden:</translation>
    </message>
    <message>
        <source>Total hits:</source>
        <translation>Treffer gesamt:</translation>
    </message>
    <message>
        <source>Total misses:</source>
        <translation>Nieten gesamt:</translation>
    </message>
    <message>
        <source>Money won:</source>
        <translation>Geld gewonnen:</translation>
    </message>
    <message>
        <source>Money lost:</source>
        <translation>Geld verloren:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Tstat</name>
    <message>
        <source>Game statistic</source>
        <translation>Spielstatistik</translation>
    </message>
    <message>
        <source>Double kills:</source>
        <translation>Doppel-Kills:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Triple kills:</source>
        <translation>Dreifach-Kills:</translation>
    </message>
    <message>
        <source>Master kills:</source>
        <translation>Meister-Kills:</translation>
    </message>
    <message>
        <source>Ultra kills:</source>
        <translation>Ultra-Kills:</translation>
    </message>
    <message>
        <source>Killed Victims:</source>
        <translation>Tote Opfer:</translation>
    </message>
    <message>
        <source>Killed Dragons:</source>
        <translation>Tote Drachen:</translation>
    </message>
    <message>
        <source># of games:</source>
        <translation>Runden:</translation>
    </message>
    <message>
        <source>Total hits:</source>
        <translation>Treffer gesamt:</translation>
    </message>
    <message>
        <source>Total misses:</source>
        <translation>Nieten gesamt:</translation>
    </message>
    <message>
        <source>Money won:</source>
        <translation>Geld gewonnen:</translation>
    </message>
    <message>
        <source>Money lost:</source>
        <translation>Geld verloren:</translation>
    </message>
    <message>
        <source>Loading statistic... please wait.</source>
        <translation>Statistik wird geladen … bitte warten.</translation>
    </message>
    <message>
        <source>Show a .stat file</source>
        <translation>Datei ansehen</translation>
    </message>
    <message>
        <source>Load a Vexmoor statistic file to view it (e.g. from a fried)</source>
        <translation>Eine Vexmoor-Statistikdatei laden und ansehen (z. B. von einem Freund)</translation>
    </message>
    <message>
        <source>Save as .stat file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Save your statistic to a file to send it e.g. to your friend</source>
        <translation>Deine Statistik in eine Datei speichern, z. B. für einen Freund</translation>
    </message>
    <message>
        <source>Reload statistic</source>
        <translation>Statistik neu laden</translation>
    </message>
    <message>
        <source>Delete statistic</source>
        <translation>Statistik löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Tvexmoor_client</name>
    <message>
        <source>[ Client ]  Vexmoor Multiplayer - Beta2</source>
        <translation>[ Client ]  Vexmoor Mehrspieler - Beta2</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>localhost</source>
        <translation>localhost</translation>
    </message>
    <message>
        <source>connect to server</source>
        <translation>mit Server verbinden</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>Restart game to play again</source>
        <translation>Neues Spiel starten, um nochmal zu spielen</translation>
    </message>
    <message>
        <source>Right-click for more options</source>
        <translation>Rechtsklick für mehr Optionen</translation>
    </message>
    <message>
        <source>Vexmoor MP Beta2</source>
        <translation>Vexmoor MP Beta2</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>Mit Server verbinden</translation>
    </message>
    <message>
        <source>Disconnect from server</source>
        <translation>Vom Server trennen</translation>
    </message>
    <message>
        <source>Your battlefield</source>
        <translation>Dein Schlachtfeld</translation>
    </message>
    <message>
        <source>Enemy battlefield</source>
        <translation>Feindliches Schlachtfeld</translation>
    </message>
    <message>
        <source>Erase log</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>Save log to file...</source>
        <translation>Protokoll speichern…</translation>
    </message>
    <message>
        <source>Erase chat</source>
        <translation>Chat leeren</translation>
    </message>
    <message>
        <source>Save chat to file...</source>
        <translation>Chat speichern…</translation>
    </message>
    <message>
        <source>Games on the local network: choose one to fill in its address</source>
        <translation>Spiele im lokalen Netz: eines wählen, um seine Adresse einzutragen</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Spiele im lokalen Netz</translation>
    </message>
</context>
<context>
    <name>Tvexmoor_host</name>
    <message>
        <source>[ Host ] Vexmoor Multiplayer - Beta2</source>
        <translation>[ Host ] Vexmoor Mehrspieler - Beta2</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>Server- / Sessionname</source>
        <translation>Server- / Sitzungsname</translation>
    </message>
    <message>
        <source>Server active</source>
        <translation>Server aktiv</translation>
    </message>
    <message>
        <source>0.0.0.0</source>
        <translation>0.0.0.0</translation>
    </message>
    <message>
        <source>Allow client to restart game</source>
        <translation>Client darf neu starten</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>Restart game to play again</source>
        <translation>Neues Spiel starten, um nochmal zu spielen</translation>
    </message>
    <message>
        <source>Right-click for more options</source>
        <translation>Rechtsklick für mehr Optionen</translation>
    </message>
    <message>
        <source>Vexmoor MP Beta2</source>
        <translation>Vexmoor MP Beta2</translation>
    </message>
    <message>
        <source>Start server</source>
        <translation>Server starten</translation>
    </message>
    <message>
        <source>Close server</source>
        <translation>Server schließen</translation>
    </message>
    <message>
        <source>Your battlefield</source>
        <translation>Dein Schlachtfeld</translation>
    </message>
    <message>
        <source>Enemy battlefield</source>
        <translation>Feindliches Schlachtfeld</translation>
    </message>
    <message>
        <source>Erase log</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>Save log to file...</source>
        <translation>Protokoll speichern…</translation>
    </message>
    <message>
        <source>Erase chat</source>
        <translation>Chat leeren</translation>
    </message>
    <message>
        <source>Save chat to file...</source>
        <translation>Chat speichern…</translation>
    </message>
</context>
<context>
    <name>vexmoor::Art</name>
    <message>
        <source>Reload</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>bomb the Victims, spare the Dragons</source>
        <translation>bombardiere die Opfer, schone die Drachen</translation>
    </message>
</context>
<context>
    <name>vexmoor::CellImage</name>
    <message>
        <source>plain</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>markiert</translation>
    </message>
    <message>
        <source>Victim</source>
        <translation>Opfer</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Drache</translation>
    </message>
    <message>
        <source>bombed Victim</source>
        <translation>bombardiertes Opfer</translation>
    </message>
    <message>
        <source>bombed Dragon</source>
        <translation>bombardierter Drache</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
</context>
<context>
    <name>vexmoor::Core</name>
    <message>
        <source>a name has at most 31 characters, all of Windows-1252, none a control character and none &quot;ÿ&quot;</source>
        <translation>ein Name hat höchstens 31 Zeichen, alle aus Windows-1252, kein Steuerzeichen und kein „ÿ“</translation>
    </message>
    <message>
        <source>Double kill</source>
        <translation>Doppel-Kill</translation>
    </message>
    <message>
        <source>Triple kill!</source>
        <translation>Dreifach-Kill!</translation>
    </message>
    <message>
        <source>Master kill!</source>
        <translation>Meister-Kill!</translation>
    </message>
    <message>
        <source>Ultra sadistic kill!</source>
        <translation>Ultrasadistischer Kill!</translation>
    </message>
    <message>
        <source>Bombed Victims:</source>
        <translation>Bombardierte Opfer:</translation>
    </message>
    <message>
        <source>Bombed Dragons:</source>
        <translation>Bombardierte Drachen:</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Endless game</source>
        <translation>Endlosspiel</translation>
    </message>
    <message>
        <source>100 dead Victims</source>
        <translation>100 tote Opfer</translation>
    </message>
    <message>
        <source>100 killed Victims</source>
        <translation>100 getötete Opfer</translation>
    </message>
    <message>
        <source>200 dead Victims</source>
        <translation>200 tote Opfer</translation>
    </message>
    <message>
        <source>200 killed Victims</source>
        <translation>200 getötete Opfer</translation>
    </message>
    <message>
        <source>Only 5 fields max!</source>
        <translation>Höchstens 5 Felder!</translation>
    </message>
    <message>
        <source>Ready to bomb!!!</source>
        <translation>Bereit zum Bomben!!!</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>[ denied ]</source>
        <translation>[ verweigert ]</translation>
    </message>
    <message>
        <source>[ result ]</source>
        <translation>[ Ergebnis ]</translation>
    </message>
    <message>
        <source>[ You won ]</source>
        <translation>[ Gewonnen ]</translation>
    </message>
    <message>
        <source>[ You lost ]</source>
        <translation>[ Verloren ]</translation>
    </message>
    <message>
        <source>[ Draw ]</source>
        <translation>[ Unentschieden ]</translation>
    </message>
    <message>
        <source>No data present</source>
        <translation>Keine Daten vorhanden</translation>
    </message>
    <message>
        <source>Damaged savegame</source>
        <translation>Beschädigter Spielstand</translation>
    </message>
    <message>
        <source>Unreadable savegame</source>
        <translation>Unlesbarer Spielstand</translation>
    </message>
    <message>
        <source>Congratulation! You won! Your Money after killing %1 Victims is $%2!</source>
        <translation>Glückwunsch! Du hast gewonnen! Nach %1 getöteten Opfern hast du $%2!</translation>
    </message>
    <message>
        <source>Bombed Victims: %1</source>
        <translation>Bombardierte Opfer: %1</translation>
    </message>
    <message>
        <source>Bombed Dragons: %1</source>
        <translation>Bombardierte Drachen: %1</translation>
    </message>
    <message>
        <source>Victims Bombed! %1 hits, %2 miss -- %3</source>
        <translation>Opfer bombardiert! Treffer: %1, Nieten: %2 – %3</translation>
    </message>
    <message>
        <source>Save game [ $%1 ]</source>
        <translation>Spiel speichern [ $%1 ]</translation>
    </message>
    <message>
        <source>Price for saving: $%1</source>
        <translation>Preis fürs Speichern: $%1</translation>
    </message>
    <message>
        <source>Server active</source>
        <translation>Server aktiv</translation>
    </message>
    <message>
        <source>Server closed</source>
        <translation>Server geschlossen</translation>
    </message>
    <message>
        <source>Connected to server!</source>
        <translation>Mit dem Server verbunden!</translation>
    </message>
    <message>
        <source>Disconnected from server!</source>
        <translation>Vom Server getrennt!</translation>
    </message>
    <message>
        <source>Could not connect to server!</source>
        <translation>Die Verbindung zum Server ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Could not disconnect from server!</source>
        <translation>Die Verbindung zum Server ließ sich nicht trennen!</translation>
    </message>
    <message>
        <source>Sending positions...</source>
        <translation>Positionen werden gesendet …</translation>
    </message>
    <message>
        <source>Sending positions... ...OK!</source>
        <translation>Positionen werden gesendet … OK!</translation>
    </message>
    <message>
        <source>[game] New game started!</source>
        <translation>[Spiel] Neues Spiel gestartet!</translation>
    </message>
    <message>
        <source>Connection from %1</source>
        <translation>Verbindung von %1</translation>
    </message>
    <message>
        <source>Client connected! Sending &amp; getting informations...</source>
        <translation>Client verbunden! Sende und empfange Informationen…</translation>
    </message>
    <message>
        <source>Refused &quot;[res]&quot; from &quot;%1&quot;: no restart-privilege</source>
        <translation>„[res]“ von „%1“ abgelehnt: kein Neustart-Recht</translation>
    </message>
    <message>
        <source>Refused &quot;[res]&quot; from an unnamed client: no restart-privilege</source>
        <translation>„[res]“ von einem namenlosen Client abgelehnt: kein Neustart-Recht</translation>
    </message>
    <message>
        <source>Client %1 disconnected</source>
        <translation>Client %1 hat die Verbindung getrennt</translation>
    </message>
    <message>
        <source>Unnamed client disconnected</source>
        <translation>Namenloser Client hat die Verbindung getrennt</translation>
    </message>
    <message>
        <source>Connected to server! Sending &amp; getting informations...</source>
        <translation>Mit dem Server verbunden! Sende und empfange Informationen…</translation>
    </message>
    <message>
        <source>Restart-privilege granted</source>
        <translation>Neustart-Recht erteilt</translation>
    </message>
    <message>
        <source>Restart-privilege denied</source>
        <translation>Neustart-Recht verweigert</translation>
    </message>
    <message>
        <source>Could not receive server-informations!</source>
        <translation>Die Server-Informationen sind nicht angekommen!</translation>
    </message>
    <message>
        <source>Positions received! Bombfield enabled!</source>
        <translation>Positionen empfangen! Schlachtfeld freigegeben!</translation>
    </message>
    <message>
        <source>Client disconnected!</source>
        <translation>Client hat die Verbindung getrennt!</translation>
    </message>
    <message>
        <source>Server closed!</source>
        <translation>Server geschlossen!</translation>
    </message>
    <message>
        <source>Can not close while server is active!</source>
        <translation>Das Fenster bleibt offen, solange der Server aktiv ist!</translation>
    </message>
    <message>
        <source>Can not close while client is active!</source>
        <translation>Das Fenster bleibt offen, solange der Client aktiv ist!</translation>
    </message>
    <message>
        <source>Connection from %1 refused: too many connections from that address</source>
        <translation>Verbindung von %1 abgelehnt: zu viele Verbindungen von dieser Adresse</translation>
    </message>
    <message>
        <source>Connection from %1 refused: too many connections</source>
        <translation>Verbindung von %1 abgelehnt: zu viele Verbindungen</translation>
    </message>
    <message>
        <source>[game] You won against %1!</source>
        <translation>[Spiel] Du hast gegen %1 gewonnen!</translation>
    </message>
    <message>
        <source>[game] You lost against %1!</source>
        <translation>[Spiel] Du hast gegen %1 verloren!</translation>
    </message>
    <message>
        <source>[game] Draw against %1!</source>
        <translation>[Spiel] Unentschieden gegen %1!</translation>
    </message>
    <message>
        <source>[game] %1 won!</source>
        <translation>[Spiel] %1 hat gewonnen!</translation>
    </message>
    <message>
        <source>[game] %1 lost!</source>
        <translation>[Spiel] %1 hat verloren!</translation>
    </message>
    <message>
        <source>[game] %1 bombed a draw!</source>
        <translation>[Spiel] %1 spielt unentschieden!</translation>
    </message>
    <message>
        <source>Connected with &quot;%1&quot;!</source>
        <translation>Verbunden mit „%1“!</translation>
    </message>
    <message>
        <source>Refused positions (%1): &quot;%2&quot;</source>
        <translation>Positionen abgelehnt (%1): „%2“</translation>
    </message>
    <message>
        <source>Could not save game to &quot;%1&quot;! The player name has more than %2 characters; please choose a shorter name in the settings.</source>
        <translation>Das Spiel konnte nicht in „%1“ gespeichert werden! Der Spielername hat mehr als %2 Zeichen; bitte wähle in den Einstellungen einen kürzeren Namen.</translation>
    </message>
    <message>
        <source>Could not save game to &quot;%1&quot;! The player name holds &quot;ÿ&quot;, which a savegame cannot keep; please choose another name in the settings.</source>
        <translation>Das Spiel konnte nicht in „%1“ gespeichert werden! Der Spielername enthält „ÿ“, das ein Spielstand nicht aufbewahren kann; bitte wähle in den Einstellungen einen anderen Namen.</translation>
    </message>
    <message>
        <source>Savegame already exists. Overwrite?</source>
        <translation>Spielstand existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>Could not save game to &quot;%1&quot;!</source>
        <translation>Das Spiel konnte nicht in „%1“ gespeichert werden!</translation>
    </message>
    <message>
        <source>Could not load from file &quot;%1&quot;. File not found.</source>
        <translation>„%1“ konnte nicht geladen werden. Die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Could not load from file &quot;%1&quot;. The file is damaged; nothing was loaded.</source>
        <translation>„%1“ konnte nicht geladen werden. Die Datei ist beschädigt; nichts wurde geladen.</translation>
    </message>
    <message>
        <source>Could not load from file &quot;%1&quot;. The file cannot be read; nothing was loaded.</source>
        <translation>„%1“ konnte nicht geladen werden. Die Datei kann nicht gelesen werden; nichts wurde geladen.</translation>
    </message>
    <message>
        <source>Delete savegame in %1?</source>
        <translation>Spielstand auf %1 löschen?</translation>
    </message>
    <message>
        <source>Savegame in %1 deleted!</source>
        <translation>Spielstand auf %1 gelöscht!</translation>
    </message>
    <message>
        <source>Could not delete file &quot;%1&quot;. File not found or write protected</source>
        <translation>„%1“ konnte nicht gelöscht werden. Die Datei wurde nicht gefunden oder ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! Starting new statistic.</source>
        <translation>„%1“ konnte nicht geladen werden! Eine neue Statistik beginnt.</translation>
    </message>
    <message>
        <source>Starting new statistic.</source>
        <translation>Eine neue Statistik beginnt.</translation>
    </message>
    <message>
        <source>The computer starts learning afresh.</source>
        <translation>Der Computer beginnt von vorn zu lernen.</translation>
    </message>
    <message>
        <source>Could not save statistic to &quot;%1&quot;!</source>
        <translation>Die Statistik konnte nicht in „%1“ gespeichert werden!</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! The file cannot be read and could not be kept under another name. %2</source>
        <translation>„%1“ konnte nicht geladen werden! Die Datei kann nicht gelesen werden und ließ sich nicht unter einem anderen Namen aufbewahren. %2</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! The file is damaged and could not be kept under another name. %2</source>
        <translation>„%1“ konnte nicht geladen werden! Die Datei ist beschädigt und ließ sich nicht unter einem anderen Namen aufbewahren. %2</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! The file cannot be read; it was kept as &quot;%2&quot;. %3</source>
        <translation>„%1“ konnte nicht geladen werden! Die Datei kann nicht gelesen werden; sie wurde als „%2“ aufbewahrt. %3</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! The file is damaged; it was kept as &quot;%2&quot;. %3</source>
        <translation>„%1“ konnte nicht geladen werden! Die Datei ist beschädigt; sie wurde als „%2“ aufbewahrt. %3</translation>
    </message>
    <message>
        <source>The player name in &quot;%1&quot; cannot be used: %2. The game is loaded under your current name.</source>
        <translation>Der Spielername in „%1“ kann nicht verwendet werden: %2. Das Spiel wird unter deinem aktuellen Namen geladen.</translation>
    </message>
    <message>
        <source>Starting with the default settings.</source>
        <translation>Das Spiel startet mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>Your settings will not be saved.</source>
        <translation>Deine Einstellungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Could not load from file &quot;%1&quot;. It is not a file; nothing was loaded.</source>
        <translation>„%1“ konnte nicht geladen werden. Das ist keine Datei; nichts wurde geladen.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! It is not a file and could not be kept under another name. %2</source>
        <translation>„%1“ konnte nicht geladen werden! Das ist keine Datei, und sie ließ sich nicht unter einem anderen Namen aufbewahren. %2</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! It is not a file; it was kept as &quot;%2&quot;. %3</source>
        <translation>„%1“ konnte nicht geladen werden! Das ist keine Datei; sie wurde als „%2“ aufbewahrt. %3</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Keine Datei</translation>
    </message>
    <message>
        <source>Please enter your name for singleplayer games</source>
        <translation>Bitte gib deinen Namen für Einzelspieler-Spiele ein</translation>
    </message>
    <message>
        <source>Your name for singleplayer games cannot be stored: %1.</source>
        <translation>Dein Name für Einzelspieler-Spiele kann nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>Please enter your name for multiplayer games</source>
        <translation>Bitte gib deinen Namen für Mehrspieler-Spiele ein</translation>
    </message>
    <message>
        <source>Your name for multiplayer games cannot be stored: %1.</source>
        <translation>Dein Name für Mehrspieler-Spiele kann nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>Please enter your servername for multiplayer games</source>
        <translation>Bitte gib deinen Servernamen für Mehrspieler-Spiele ein</translation>
    </message>
    <message>
        <source>Your servername cannot be stored: %1.</source>
        <translation>Dein Servername kann nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>A name in &quot;%1&quot; cannot be used and is left blank: %2. Please enter another one in the settings.</source>
        <translation>Ein Name in „%1“ kann nicht verwendet werden und bleibt leer: %2. Bitte gib in den Einstellungen einen anderen ein.</translation>
    </message>
    <message>
        <source>Starting a new duel record.</source>
        <translation>Eine neue Duell-Bilanz beginnt.</translation>
    </message>
    <message>
        <source>Could not save the duel record to &quot;%1&quot;!</source>
        <translation>Die Duell-Bilanz konnte nicht in „%1“ gespeichert werden!</translation>
    </message>
    <message>
        <source>Slot%1</source>
        <extracomment>a slot in the delete questions, &quot;Slot1&quot; to &quot;Slot3&quot;; the sentence gives it its article</extracomment>
        <translation>Platz %1</translation>
    </message>
    <message numerus="yes">
        <source>%n fields left</source>
        <translation>
            <numerusform>%n Feld übrig</numerusform>
            <numerusform>%n Felder übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting a new hall of fame.</source>
        <translation>Eine neue Ruhmeshalle beginnt.</translation>
    </message>
    <message>
        <source>Could not save the hall of fame to &quot;%1&quot;!</source>
        <translation>Die Ruhmeshalle konnte nicht in „%1“ gespeichert werden!</translation>
    </message>
</context>
<context>
    <name>vexmoor::DuelWindow</name>
    <message>
        <source>Save log to file</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Save chat to file</source>
        <translation>Chat speichern</translation>
    </message>
    <message>
        <source>Textfile - *.txt (*.txt);;Logfile - *.log (*.log);;All types - *.* (*)</source>
        <translation>Textdatei - *.txt (*.txt);;Protokolldatei - *.log (*.log);;Alle Dateien - *.* (*)</translation>
    </message>
    <message>
        <source>Could not save to file &quot;%1&quot;</source>
        <translation>„%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Duel tally</source>
        <translation>Duellstand</translation>
    </message>
    <message>
        <source>[» The computer plays at level %1</source>
        <translation>[» Der Computer spielt auf Stufe %1</translation>
    </message>
</context>
<context>
    <name>vexmoor::GameList</name>
    <message>
        <source>%1, session %2, at %3</source>
        <translation>%1, Sitzung %2, unter %3</translation>
    </message>
    <message>
        <source>%1, session %2, announced as &quot;%3&quot;, at %4</source>
        <translation>%1, Sitzung %2, angekündigt als „%3“, unter %4</translation>
    </message>
</context>
<context>
    <name>vexmoor::InfoText</name>
    <message>
        <source>… The rest of this file is not shown.</source>
        <translation>… Der Rest dieser Datei wird nicht angezeigt.</translation>
    </message>
</context>
<context>
    <name>vexmoor::Invitation</name>
    <message>
        <source>This address is too long to be the address of a game.</source>
        <translation>Diese Adresse ist zu lang für die Adresse eines Spiels.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address, or paste the invitation link.</source>
        <translation>Gib die Adresse des Hosts ein oder füge den Einladungslink ein.</translation>
    </message>
    <message>
        <source>Only Vexmoor invitation links (vexmoor://address:port) can be opened.</source>
        <translation>Nur Vexmoor-Einladungslinks (vexmoor://Adresse:Port) können geöffnet werden.</translation>
    </message>
    <message>
        <source>An invitation link holds only an address and a port (no path, user name or options): this one was not opened.</source>
        <translation>Ein Einladungslink enthält nur eine Adresse und einen Port (keinen Pfad, Benutzernamen oder Optionen): Dieser wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Der Port muss eine Zahl von 1 bis 65535 sein.</translation>
    </message>
    <message>
        <source>This is not the address of a game: use an IPv4 address, a host name, or an IPv6 address in brackets.</source>
        <translation>Das ist nicht die Adresse eines Spiels: Verwende eine IPv4-Adresse, einen Hostnamen oder eine IPv6-Adresse in eckigen Klammern.</translation>
    </message>
</context>
<context>
    <name>vexmoor::Opponent</name>
    <message>
        <source>Greetings. My Victims are hidden and my Dragons are hungry.</source>
        <translation>Sei gegrüßt. Meine Opfer sind versteckt, und meine Drachen sind hungrig.</translation>
    </message>
    <message>
        <source>Welcome to the moor. Let the bombing begin!</source>
        <translation>Willkommen im Moor. Möge das Bombardieren beginnen!</translation>
    </message>
    <message>
        <source>Five Victims, five Dragons. Find them if you can.</source>
        <translation>Fünf Opfer, fünf Drachen. Finde sie, wenn du kannst.</translation>
    </message>
    <message>
        <source>Again! My field is set.</source>
        <translation>Noch einmal! Mein Schlachtfeld steht.</translation>
    </message>
    <message>
        <source>New moor, new Victims.</source>
        <translation>Neues Moor, neue Opfer.</translation>
    </message>
    <message>
        <source>My Dragons have moved. Try your luck.</source>
        <translation>Meine Drachen sind umgezogen. Versuch dein Glück.</translation>
    </message>
    <message>
        <source>Splendid carnage. Good game!</source>
        <translation>Ein prächtiges Gemetzel. Gutes Spiel!</translation>
    </message>
    <message>
        <source>My bombs found their Victims.</source>
        <translation>Meine Bomben haben ihre Opfer gefunden.</translation>
    </message>
    <message>
        <source>My bombs fed your Dragons. Well played!</source>
        <translation>Meine Bomben haben deine Drachen gefüttert. Gut gespielt!</translation>
    </message>
    <message>
        <source>Too many Dragons down there. Good game.</source>
        <translation>Zu viele Drachen da unten. Gutes Spiel.</translation>
    </message>
    <message>
        <source>A draw. The moor stays silent.</source>
        <translation>Unentschieden. Das Moor schweigt.</translation>
    </message>
    <message>
        <source>Even. Good game.</source>
        <translation>Gleichstand. Gutes Spiel.</translation>
    </message>
    <message>
        <source>Duel against the computer</source>
        <translation>Duell gegen den Computer</translation>
    </message>
</context>
<context>
    <name>vexmoor::Shell</name>
    <message>
        <source>The computer opponent could not be started (%1).</source>
        <translation>Der Computergegner konnte nicht gestartet werden (%1).</translation>
    </message>
    <message>
        <source>The computer opponent stopped: it was ended by signal %1.</source>
        <translation>Der Computergegner hat aufgehört: Er wurde durch Signal %1 beendet.</translation>
    </message>
    <message>
        <source>The computer opponent stopped with exit code %1.</source>
        <translation>Der Computergegner hat mit Exit-Code %1 aufgehört.</translation>
    </message>
    <message>
        <source>Could not remember the chosen level in &quot;%1&quot;.</source>
        <translation>Die gewählte Stufe konnte nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>The computer has learned nothing of your play yet.</source>
        <translation>Der Computer hat noch nichts über dein Spiel gelernt.</translation>
    </message>
    <message>
        <source>Forget what the computer has learned of your play? Its Hard level starts learning afresh.</source>
        <translation>Vergessen, was der Computer über dein Spiel gelernt hat? Seine Stufe Schwer beginnt dann von vorn zu lernen.</translation>
    </message>
    <message>
        <source>The computer opponent is still leaving its duel: try again in a moment.</source>
        <translation>Der Computergegner verlässt gerade noch sein Duell: Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;: the computer still remembers what it learned.</source>
        <translation>„%1“ konnte nicht gelöscht werden: Der Computer erinnert sich weiter an das Gelernte.</translation>
    </message>
    <message>
        <source>The computer has forgotten what it learned of your play.</source>
        <translation>Der Computer hat vergessen, was er über dein Spiel gelernt hat.</translation>
    </message>
    <message>
        <source>Could not remember the choice in &quot;%1&quot;.</source>
        <translation>Die Wahl konnte nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>You are connected to a game or on your way there: disconnect from it first, then open the invitation again.</source>
        <translation>Du bist mit einem Spiel verbunden oder auf dem Weg dorthin: Trenne zuerst die Verbindung und öffne dann die Einladung erneut.</translation>
    </message>
    <message>
        <source>This game was loaded from a savegame: it has no place in the hall of fame, as the bombings before the load are not known.</source>
        <translation>Dieses Spiel wurde aus einem Spielstand geladen: Es kommt nicht in die Ruhmeshalle, denn die Bombardierungen vor dem Laden sind nicht bekannt.</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>The richest balance of your endless game, $%1, has a place in the hall of fame. Your name:</source>
        <translation>Der höchste Kontostand deines Endlosspiels, $%1, bekommt einen Platz in der Ruhmeshalle. Dein Name:</translation>
    </message>
    <message>
        <source>Please enter your name for the hall of fame.</source>
        <translation>Bitte gib deinen Namen für die Ruhmeshalle ein.</translation>
    </message>
    <message>
        <source>This name cannot be kept in the hall of fame: %1.</source>
        <translation>Dieser Name kann nicht in die Ruhmeshalle: %1.</translation>
    </message>
    <message>
        <source>Your win has a place in the hall of fame of the game to %1 dead Victims (bombings: %2, money: $%3). Your name:</source>
        <translation>Dein Sieg im Spiel bis %1 tote Opfer bekommt einen Platz in der Ruhmeshalle (Bombardierungen: %2, Geld: $%3). Dein Name:</translation>
    </message>
</context>
<context>
    <name>vexmoor::SlotWindow</name>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>a slot&apos;s title: the player&apos;s name in this language&apos;s quotation marks</extracomment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>vexmoor::TAboutBox</name>
    <message>
        <source>About...</source>
        <translation>Über…</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>%1 besuchen</translation>
    </message>
</context>
<context>
    <name>vexmoor::TDelMenu</name>
    <message>
        <source>Manage savegames</source>
        <translation>Spielstände verwalten</translation>
    </message>
    <message>
        <source>Slot%1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>löschen</translation>
    </message>
</context>
<context>
    <name>vexmoor::TDisclaimer</name>
    <message>
        <source>Disclaimer - Please read carefully</source>
        <translation>Haftungsausschluss - bitte sorgfältig lesen</translation>
    </message>
    <message>
        <source>Could not load license.txt!</source>
        <translation>license.txt konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Please obtain an original copy of Vexmoor_v20.zip,</source>
        <translation>Bitte besorge dir eine Originalkopie von Vexmoor_v20.zip</translation>
    </message>
    <message>
        <source>or unpack the zip-file with all included files.</source>
        <translation>oder entpacke die Zip-Datei mit allen enthaltenen Dateien.</translation>
    </message>
    <message>
        <source>Close Vexmoor</source>
        <translation>Vexmoor beenden</translation>
    </message>
    <message>
        <source>Please use the buttons to agree or disagree</source>
        <translation>Bitte stimme mit den Knöpfen zu oder lehne ab</translation>
    </message>
    <message>
        <source>license.txt</source>
        <comment>the name of the license file in this language</comment>
        <translation>license_de.txt</translation>
    </message>
</context>
<context>
    <name>vexmoor::TDuelRecord</name>
    <message>
        <source>Duel record</source>
        <translation>Duell-Bilanz</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Computer (Easy)</source>
        <translation>Computer (Leicht)</translation>
    </message>
    <message>
        <source>Computer (Normal)</source>
        <translation>Computer (Normal)</translation>
    </message>
    <message>
        <source>Computer (Hard)</source>
        <translation>Computer (Schwer)</translation>
    </message>
    <message numerus="yes">
        <source>%n draw(s)</source>
        <comment>the end of the duel tally</comment>
        <translation>
            <numerusform>%n Unentschieden</numerusform>
            <numerusform>%n Unentschieden</numerusform>
        </translation>
    </message>
    <message>
        <source>You %1 – %2 %3, %4</source>
        <comment>the duel tally: your wins, the opponent&apos;s wins, the opponent, the draws</comment>
        <translation>Du %1 – %2 %3, %4</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Opponents, the most recent first</source>
        <translation>Gegner, die jüngsten zuerst</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>You bombed:
won</source>
        <translation>Du bombst:
gewonnen</translation>
    </message>
    <message>
        <source>You bombed:
drawn</source>
        <translation>Du bombst:
unentsch.</translation>
    </message>
    <message>
        <source>You bombed:
lost</source>
        <translation>Du bombst:
verloren</translation>
    </message>
    <message>
        <source>They bombed:
won</source>
        <translation>Gegner bombt:
gewonnen</translation>
    </message>
    <message>
        <source>They bombed:
drawn</source>
        <translation>Gegner bombt:
unentsch.</translation>
    </message>
    <message>
        <source>They bombed:
lost</source>
        <translation>Gegner bombt:
verloren</translation>
    </message>
    <message>
        <source>Your bombings of the opponent&apos;s battlefield: how many you won, drew and lost</source>
        <translation>Deine Bombardierungen des gegnerischen Schlachtfelds: wie viele du gewonnen, unentschieden gespielt und verloren hast</translation>
    </message>
    <message>
        <source>The opponent&apos;s bombings of your battlefield: how many the opponent won, drew and lost</source>
        <translation>Die Bombardierungen deines Schlachtfelds durch den Gegner: wie viele er gewonnen, unentschieden gespielt und verloren hat</translation>
    </message>
    <message>
        <source>For each opponent: how many of your bombings you won, drew and lost, then how many of the opponent&apos;s bombings the opponent won, drew and lost.</source>
        <translation>Für jeden Gegner: wie viele deiner Bombardierungen du gewonnen, unentschieden gespielt und verloren hast, dann wie viele seiner Bombardierungen der Gegner gewonnen, unentschieden gespielt und verloren hat.</translation>
    </message>
</context>
<context>
    <name>vexmoor::THallOfFame</name>
    <message>
        <source>Hall of fame</source>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Richest balance</source>
        <translation>Höchster Kontostand</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Endless game: the ten richest balances reached, the richest first</source>
        <translation>Endlosspiel: die zehn höchsten erreichten Kontostände, der höchste zuerst</translation>
    </message>
    <message>
        <source>Bombings</source>
        <translation>Bombardierungen</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>100 dead Victims: the ten best wins, fewest bombings first, then most money</source>
        <translation>100 tote Opfer: die zehn besten Siege, die wenigsten Bombardierungen zuerst, dann das meiste Geld</translation>
    </message>
    <message>
        <source>200 dead Victims: the ten best wins, fewest bombings first, then most money</source>
        <translation>200 tote Opfer: die zehn besten Siege, die wenigsten Bombardierungen zuerst, dann das meiste Geld</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Leeren…</translation>
    </message>
    <message>
        <source>Empties all three tables of the hall of fame</source>
        <translation>Leert alle drei Tabellen der Ruhmeshalle</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Clear the hall of fame? All three tables are emptied for good.</source>
        <translation>Die Ruhmeshalle leeren? Alle drei Tabellen werden endgültig geleert.</translation>
    </message>
</context>
<context>
    <name>vexmoor::THaupt</name>
    <message>
        <source>Next round</source>
        <translation>Nächste Runde</translation>
    </message>
    <message>
        <source>Bomb the five marked cells</source>
        <translation>Die fünf markierten Felder bombardieren</translation>
    </message>
    <message>
        <source>Player &quot;%1&quot;</source>
        <translation>Spieler „%1“</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>&amp;Forget what the computer learned...</source>
        <translation>&amp;Vergessen, was der Computer gelernt hat…</translation>
    </message>
    <message>
        <source>Duel &amp;record</source>
        <translation>&amp;Duell-Bilanz</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>Spiel &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Save game [ $%1 ]</source>
        <translation>Spiel &amp;speichern [ $%1 ]</translation>
    </message>
    <message>
        <source>Hall of &amp;fame</source>
        <translation>&amp;Ruhmeshalle</translation>
    </message>
</context>
<context>
    <name>vexmoor::THelp</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Could not load help.txt!</source>
        <translation>help.txt konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Please obtain an original copy of Vexmoor_v13.zip,</source>
        <translation>Bitte besorge dir eine Originalkopie von Vexmoor_v13.zip</translation>
    </message>
    <message>
        <source>or unpack the zip-file with all included files.</source>
        <translation>oder entpacke die Zip-Datei mit allen enthaltenen Dateien.</translation>
    </message>
    <message>
        <source>help.txt</source>
        <comment>the name of the help file in this language</comment>
        <translation>help_de.txt</translation>
    </message>
</context>
<context>
    <name>vexmoor::TLadenMenu</name>
    <message>
        <source>Load game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>load</source>
        <translation>laden</translation>
    </message>
</context>
<context>
    <name>vexmoor::TSetup</name>
    <message>
        <source>personal sadism</source>
        <translation>persönlicher Sadismus</translation>
    </message>
    <message>
        <source>restore defaults?</source>
        <translation>Standardwerte wiederherstellen?</translation>
    </message>
</context>
<context>
    <name>vexmoor::TSpeicherMenu</name>
    <message>
        <source>Save game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>overwrite</source>
        <translation>überschreiben</translation>
    </message>
    <message>
        <source>save</source>
        <translation>speichern</translation>
    </message>
</context>
<context>
    <name>vexmoor::TransportError</name>
    <message>
        <source>Connection refused. No Vexmoor Server running.</source>
        <translation>Verbindung abgelehnt. Es läuft kein Vexmoor-Server.</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Verbindung von der Gegenseite zurückgesetzt</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Rechner nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>Message too long</source>
        <translation>Nachricht zu lang</translation>
    </message>
    <message>
        <source>Address already in use</source>
        <translation>Adresse wird bereits verwendet</translation>
    </message>
    <message>
        <source>Can&apos;t assign requested address</source>
        <translation>Die angeforderte Adresse kann nicht zugewiesen werden</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Vorgang nicht unterstützt</translation>
    </message>
    <message>
        <source>No route to host</source>
        <translation>Keine Route zum Rechner</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>Rechner ist nicht in Betrieb</translation>
    </message>
    <message>
        <source>Software caused connection abort</source>
        <translation>Verbindung durch Software abgebrochen</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>Netzwerk ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Not a WinSock error ?</source>
        <translation>Kein WinSock-Fehler?</translation>
    </message>
</context>
<context>
    <name>vexmoor::Tshowstat</name>
    <message>
        <source>Show statistic</source>
        <translation>Statistik ansehen</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;!</source>
        <translation>„%1“ konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! The file cannot be read.</source>
        <translation>„%1“ konnte nicht geladen werden! Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! It is not a readable Vexmoor statistic file.</source>
        <translation>„%1“ konnte nicht geladen werden! Das ist keine lesbare Vexmoor-Statistikdatei.</translation>
    </message>
</context>
<context>
    <name>vexmoor::Tstat</name>
    <message>
        <source>Game statistic</source>
        <translation>Spielstatistik</translation>
    </message>
    <message>
        <source>Open Vexmoor Statistic file</source>
        <translation>Vexmoor-Statistikdatei öffnen</translation>
    </message>
    <message>
        <source>Vexmoor Statistic file (*.stat)</source>
        <translation>Vexmoor-Statistikdatei (*.stat)</translation>
    </message>
    <message>
        <source>Save Vexmoor Statistic file</source>
        <translation>Vexmoor-Statistikdatei speichern</translation>
    </message>
    <message>
        <source>Vexmoor Statistic (*.stat)</source>
        <translation>Vexmoor-Statistik (*.stat)</translation>
    </message>
    <message>
        <source>Do you really want to delete your current statistic?</source>
        <translation>Willst du deine aktuelle Statistik wirklich löschen?</translation>
    </message>
    <message>
        <source>&quot;Vexmoor.stat&quot; successfully deleted!</source>
        <translation>„Vexmoor.stat“ erfolgreich gelöscht!</translation>
    </message>
    <message>
        <source>Could not delete &quot;Vexmoor.stat&quot;! File not found or write protected.</source>
        <translation>„Vexmoor.stat“ konnte nicht gelöscht werden! Die Datei wurde nicht gefunden oder ist schreibgeschützt.</translation>
    </message>
</context>
<context>
    <name>vexmoor::Tvexmoor_client</name>
    <message>
        <source>[ Client ]  Vexmoor Multiplayer - Beta2</source>
        <translation>[ Client ]  Vexmoor Mehrspieler - Beta2</translation>
    </message>
    <message>
        <source>Looking for games on the local network...</source>
        <translation>Suche Spiele im lokalen Netz…</translation>
    </message>
    <message>
        <source>No game on the local network yet: they appear here as they are hosted.</source>
        <translation>Noch kein Spiel im lokalen Netz: Spiele erscheinen hier, sobald sie eröffnet werden.</translation>
    </message>
    <message>
        <source>Games on the local network cannot be found automatically here (no Avahi service). Type the host&apos;s address above.</source>
        <translation>Spiele im lokalen Netz können hier nicht automatisch gefunden werden (kein Avahi-Dienst). Gib oben die Adresse des Hosts ein.</translation>
    </message>
    <message>
        <source>1 game found on the local network</source>
        <extracomment>exactly one game</extracomment>
        <translation>1 Spiel im lokalen Netz gefunden</translation>
    </message>
    <message>
        <source>More games are announced than shown</source>
        <translation>Nicht alle Spiele passen in die Liste</translation>
    </message>
    <message numerus="yes">
        <source>%n games found on the local network</source>
        <extracomment>two or more games</extracomment>
        <translation>
            <numerusform>%n Spiel im lokalen Netz gefunden</numerusform>
            <numerusform>%n Spiele im lokalen Netz gefunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vexmoor::Tvexmoor_host</name>
    <message>
        <source>[ Host ] Vexmoor Multiplayer - Beta2</source>
        <translation>[ Host ] Vexmoor Mehrspieler - Beta2</translation>
    </message>
    <message>
        <source>[» Announced on the local network as &quot;%1&quot;</source>
        <translation>[» Im lokalen Netz angekündigt als „%1“</translation>
    </message>
    <message>
        <source>Announced on the local network: players there find this game in their list.</source>
        <translation>Im lokalen Netz angekündigt: Spieler dort finden dieses Spiel in ihrer Liste.</translation>
    </message>
    <message>
        <source>Not announced on the local network (no Avahi daemon answers): players join by this address.</source>
        <translation>Nicht im lokalen Netz angekündigt (kein Avahi-Dienst antwortet): Spieler verbinden sich über diese Adresse.</translation>
    </message>
    <message>
        <source>[» Another game on the local network has this name: announced as &quot;%1&quot;</source>
        <translation>[» Ein anderes Spiel im lokalen Netz trägt diesen Namen: angekündigt als „%1“</translation>
    </message>
    <message>
        <source>Announced on the local network under the name in the log, since another game there has this name: players there find this game in their list under that name.</source>
        <translation>Im lokalen Netz unter dem Namen im Protokoll angekündigt, da ein anderes Spiel dort diesen Namen trägt: Spieler dort finden dieses Spiel unter jenem Namen in ihrer Liste.</translation>
    </message>
    <message>
        <source>Open to the internet</source>
        <translation>Für das Internet öffnen</translation>
    </message>
    <message>
        <source>Copy invitation</source>
        <translation>Einladung kopieren</translation>
    </message>
    <message>
        <source>[» Open to the internet: anyone who has your address can join while the server is active</source>
        <translation>[» Für das Internet geöffnet: Wer deine Adresse hat, kann beitreten, solange der Server aktiv ist</translation>
    </message>
    <message>
        <source>Join my Vexmoor duel: open %1, or connect to %2, port %3, in Vexmoor&apos;s client window.</source>
        <translation>Tritt meinem Vexmoor-Duell bei: Öffne %1 oder verbinde dich im Client-Fenster von Vexmoor mit %2, Port %3.</translation>
    </message>
    <message>
        <source>[» Invitation copied: send it to your friend</source>
        <translation>[» Einladung kopiert: Schick sie deinem Freund</translation>
    </message>
    <message>
        <source>[» To let them in, forward TCP port %1 on your router to %2, port %1, by hand (see Help)</source>
        <translation>[» Um sie hereinzulassen, leite TCP-Port %1 deines Routers von Hand an %2, Port %1, weiter (siehe Hilfe)</translation>
    </message>
    <message>
        <source>[» Closed to the internet: your router no longer lets friends outside in</source>
        <translation>[» Für das Internet geschlossen: Dein Router lässt keine Freunde von außen mehr herein</translation>
    </message>
    <message>
        <source>[» Asking your router to let friends outside your network in...</source>
        <translation>[» Dein Router wird gefragt, ob er Freunde von außerhalb deines Netzes hereinlässt …</translation>
    </message>
    <message>
        <source>Asking your router to let friends outside your network in.</source>
        <translation>Dein Router wird gefragt, ob er Freunde von außerhalb deines Netzes hereinlässt.</translation>
    </message>
    <message>
        <source>[» Port %1 is taken on your router: using %2</source>
        <translation>[» Port %1 ist auf deinem Router belegt: Es wird %2 verwendet</translation>
    </message>
    <message>
        <source>Open to the internet: friends outside your network join at %1, port %2.</source>
        <translation>Für das Internet geöffnet: Freunde außerhalb deines Netzes treten über %1, Port %2, bei.</translation>
    </message>
    <message>
        <source>[» Open to the internet: friends outside your network join at %1</source>
        <translation>[» Für das Internet geöffnet: Freunde außerhalb deines Netzes treten über %1 bei</translation>
    </message>
    <message>
        <source>Your router did not answer (UPnP and NAT-PMP are off or missing): friends outside your network cannot join</source>
        <translation>Dein Router hat nicht geantwortet (UPnP und NAT-PMP sind aus oder fehlen): Freunde außerhalb deines Netzes können nicht beitreten</translation>
    </message>
    <message>
        <source>Your router is itself behind another router (double NAT)</source>
        <translation>Dein Router steht selbst hinter einem anderen Router (doppeltes NAT)</translation>
    </message>
    <message>
        <source>Your router refused to open port %1 (%2): friends outside your network cannot join</source>
        <translation>Dein Router hat sich geweigert, Port %1 zu öffnen (%2): Freunde außerhalb deines Netzes können nicht beitreten</translation>
    </message>
    <message>
        <source>Your router cannot be asked: libminiupnpc17 and libnatpmp1 are not installed</source>
        <translation>Dein Router kann nicht gefragt werden: libminiupnpc17 und libnatpmp1 sind nicht installiert</translation>
    </message>
</context>
</TS>
