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
        <translation>Feld senden</translation>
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
        <translation>Opfer übrig:</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Dragons left:</source>
        <translation>Drachen übrig:</translation>
    </message>
    <message>
        <source>[ result ]</source>
        <translation>[ Ergebnis ]</translation>
    </message>
    <message>
        <source>enemy battlefield</source>
        <translation>feindliches Feld</translation>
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
        <translation>noch 5 Felder</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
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
        <source>close</source>
        <translation>schließen</translation>
    </message>
    <message>
        <source>Ashgrove</source>
        <translation>Ashgrove</translation>
    </message>
    <message>
        <source>Vexmoor homepage</source>
        <translation>Vexmoor-Homepage</translation>
    </message>
</context>
<context>
    <name>TDelMenu</name>
    <message>
        <source>Manage savegames</source>
        <translation>Spielstände verwalten</translation>
    </message>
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
        <source>delete</source>
        <translation>löschen</translation>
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
        <source>close</source>
        <translation>zurück</translation>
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
        <translation>Danke, dass du Vexmoor geladen hast!</translation>
    </message>
    <message>
        <source>Please read the following text carefully. It contains important informations.</source>
        <translation>Bitte lies den folgenden Text sorgfältig. Er enthält wichtige Hinweise.</translation>
    </message>
    <message>
        <source>Loading license.txt, please wait...</source>
        <translation>Lade license.txt, bitte warten...</translation>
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
        <translation>Spieler &quot;&quot;</translation>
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
        <translation>Treffer:</translation>
    </message>
    <message>
        <source>Miss:</source>
        <translation>Fehler:</translation>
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
        <translation>Ü&amp;ber...</translation>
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
        <translation>Lade help.txt, bitte warten...</translation>
    </message>
    <message>
        <source>close</source>
        <translation>schließen</translation>
    </message>
</context>
<context>
    <name>TLadenMenu</name>
    <message>
        <source>Load game</source>
        <translation>Spiel laden</translation>
    </message>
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
        <source>load</source>
        <translation>laden</translation>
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
        <source>close</source>
        <translation>zurück</translation>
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
        <source>close</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>TSpeicherMenu</name>
    <message>
        <source>Save game</source>
        <translation>Spiel speichern</translation>
    </message>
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
        <source>save</source>
        <translation>speichern</translation>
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
        <source>close</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>Price for saving: $0</source>
        <translation>Preis fürs Speichern: $0</translation>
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
        <translation>Doppelte Kills:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Triple kills:</source>
        <translation>Dreifache Kills:</translation>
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
        <translation>Anzahl Spiele:</translation>
    </message>
    <message>
        <source>Total hits:</source>
        <translation>Treffer gesamt:</translation>
    </message>
    <message>
        <source>Total misses:</source>
        <translation>Fehlschläge:</translation>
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
        <translation>Doppelte Kills:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Triple kills:</source>
        <translation>Dreifache Kills:</translation>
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
        <translation>Anzahl Spiele:</translation>
    </message>
    <message>
        <source>Total hits:</source>
        <translation>Treffer gesamt:</translation>
    </message>
    <message>
        <source>Total misses:</source>
        <translation>Fehlschläge:</translation>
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
        <translation>Lade Statistik... bitte warten.</translation>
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
        <translation>Spitzname</translation>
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
        <translation>Feindliches Feld</translation>
    </message>
    <message>
        <source>Erase log</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>Save log to file...</source>
        <translation>Protokoll speichern...</translation>
    </message>
    <message>
        <source>Erase chat</source>
        <translation>Chat leeren</translation>
    </message>
    <message>
        <source>Save chat to file...</source>
        <translation>Chat speichern...</translation>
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
        <translation>Spitzname</translation>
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
        <translation>Feindliches Feld</translation>
    </message>
    <message>
        <source>Erase log</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>Save log to file...</source>
        <translation>Protokoll speichern...</translation>
    </message>
    <message>
        <source>Erase chat</source>
        <translation>Chat leeren</translation>
    </message>
    <message>
        <source>Save chat to file...</source>
        <translation>Chat speichern...</translation>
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
        <translation>Konnte nicht in die Datei „%1“ speichern</translation>
    </message>
</context>
<context>
    <name>vexmoor::GameList</name>
    <message>
        <source>%1, session %2, at %3</source>
        <translation>%1, Sitzung %2, unter %3</translation>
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
</context>
<context>
    <name>vexmoor::TAboutBox</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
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
        <translation>Platz%1</translation>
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
        <translation>Konnte license.txt nicht laden!</translation>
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
</context>
<context>
    <name>vexmoor::THelp</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Could not load help.txt!</source>
        <translation>Konnte help.txt nicht laden!</translation>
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
</context>
<context>
    <name>vexmoor::TSetup</name>
    <message>
        <source>personal sadism</source>
        <translation>persönlicher Sadismus</translation>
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
</context>
<context>
    <name>vexmoor::Tshowstat</name>
    <message>
        <source>Show statistic</source>
        <translation>Statistik ansehen</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;!</source>
        <translation>Konnte „%1“ nicht laden!</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! The file cannot be read.</source>
        <translation>Konnte „%1“ nicht laden! Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! It is not a readable Vexmoor statistic file.</source>
        <translation>Konnte „%1“ nicht laden! Es ist keine lesbare Vexmoor-Statistikdatei.</translation>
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
        <translation>Konnte „Vexmoor.stat“ nicht löschen! Datei nicht gefunden oder schreibgeschützt.</translation>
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
        <translation>Suche Spiele im lokalen Netz...</translation>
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
        <translation>1 Spiel im lokalen Netz gefunden</translation>
    </message>
    <message>
        <source>%1 games found on the local network</source>
        <translation>%1 Spiele im lokalen Netz gefunden</translation>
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
</context>
</TS>
