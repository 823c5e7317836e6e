<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DuelPages</name>
    <message>
        <source>your battlefield</source>
        <translation>ton champ de bataille</translation>
    </message>
    <message>
        <source> Set here </source>
        <translation> Placer ici </translation>
    </message>
    <message>
        <source>Send battlefield</source>
        <extracomment>button with an icon: room for about 20 characters</extracomment>
        <translation>Envoyer le champ</translation>
    </message>
    <message>
        <source>Left-click: place Victim</source>
        <translation>Clic gauche&#xa0;: victime</translation>
    </message>
    <message>
        <source>Right-click: place Dragon</source>
        <translation>Clic droit&#xa0;: dragon</translation>
    </message>
    <message>
        <source>Victims left:</source>
        <extracomment>room: 100 px, about 14 characters</extracomment>
        <translation>Victimes à poser&#xa0;:</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Dragons left:</source>
        <extracomment>room: 100 px, about 14 characters</extracomment>
        <translation>Dragons à poser&#xa0;:</translation>
    </message>
    <message>
        <source>[ result ]</source>
        <translation>[ résultat ]</translation>
    </message>
    <message>
        <source>enemy battlefield</source>
        <translation>champ ennemi</translation>
    </message>
    <message>
        <source> Bomb here </source>
        <translation> Bombarder ici </translation>
    </message>
    <message>
        <source>Vexmoor!</source>
        <translation>Vexmoor&#x202f;!</translation>
    </message>
    <message>
        <source>Bombed Victims:</source>
        <translation>Victimes bombardées&#xa0;:</translation>
    </message>
    <message>
        <source>Bombed Dragons:</source>
        <translation>Dragons bombardés&#xa0;:</translation>
    </message>
    <message>
        <source>5 fields left</source>
        <translation>cases restantes&#xa0;: 5</translation>
    </message>
</context>
<context>
    <name>SlotWindow</name>
    <message>
        <source>Slot 1</source>
        <translation>Emplacement 1</translation>
    </message>
    <message>
        <source>type</source>
        <translation>type</translation>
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
        <translation>Emplacement 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>Emplacement 3</translation>
    </message>
    <message>
        <source>Price for saving: $0</source>
        <translation>Prix de la sauvegarde&#xa0;: $0</translation>
    </message>
    <message>
        <source>close</source>
        <comment>goes back to the game without saving, loading or deleting</comment>
        <extracomment>button with an icon: room for about 11 characters</extracomment>
        <translation>retour</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About...</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>Vexmoor v2.0 - made by the Vexmoor team</source>
        <translation>Vexmoor v2.0 - par l’équipe Vexmoor</translation>
    </message>
    <message>
        <source>Contact: team@vexmoor.example.org</source>
        <translation>Contact&#xa0;: team@vexmoor.example.org</translation>
    </message>
    <message>
        <source>The idea comes from Ashgrove, the web game</source>
        <translation>L’idée vient d’Ashgrove, le jeu en ligne</translation>
    </message>
    <message>
        <source>made by the Ashgrove crew</source>
        <translation>de l’équipe Ashgrove</translation>
    </message>
    <message>
        <source>Many thanks to</source>
        <translation>Un grand merci à</translation>
    </message>
    <message>
        <source>the Vexmoor art crew for the pictures</source>
        <translation>l’équipe graphique de Vexmoor pour les images</translation>
    </message>
    <message>
        <source>the Vexmoor test crew for many bombings</source>
        <translation>l’équipe de test pour ses nombreux bombardements</translation>
    </message>
    <message>
        <source>the duel testers of Multiplayer Beta2</source>
        <translation>les testeurs de duels du Multijoueur Beta2</translation>
    </message>
    <message>
        <source>the writers of the help text</source>
        <translation>les auteurs du texte d’aide</translation>
    </message>
    <message>
        <source>everyone who sent in a bug report</source>
        <translation>tous ceux qui ont signalé un bogue</translation>
    </message>
    <message>
        <source>the Ashgrove forum</source>
        <translation>le forum Ashgrove</translation>
    </message>
    <message>
        <source>and the rest of the Ashgrove community</source>
        <translation>et le reste de la communauté Ashgrove</translation>
    </message>
    <message>
        <source>Thanks to the Qt toolkit for the windows:</source>
        <translation>Merci à la boîte à outils Qt pour les fenêtres&#xa0;:</translation>
    </message>
    <message>
        <source>https://www.qt.io</source>
        <translation>https://www.qt.io</translation>
    </message>
    <message>
        <source>&quot;Spare the Dragons, bomb the Victims!&quot;</source>
        <translation>«&#x202f;Épargne les dragons, bombarde les victimes&#x202f;!&#x202f;»</translation>
    </message>
    <message>
        <source>Vexmoor is freeware - (c) 2026 the Vexmoor team</source>
        <translation>Vexmoor est un logiciel gratuit – (c) 2026 l’équipe Vexmoor</translation>
    </message>
    <message>
        <source>Ashgrove (c) the Ashgrove crew</source>
        <translation>Ashgrove (c) l’équipe Ashgrove</translation>
    </message>
    <message>
        <source>Vexmoor v1.0 (c) 2025 the Vexmoor team</source>
        <translation>Vexmoor v1.0 (c) 2025 l’équipe Vexmoor</translation>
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
        <translation>Site de Vexmoor</translation>
    </message>
    <message>
        <source>close</source>
        <comment>closes the window</comment>
        <translation>fermer</translation>
    </message>
</context>
<context>
    <name>TDisclaimer</name>
    <message>
        <source>Disclaimer - Please read carefully</source>
        <translation>Avertissement - à lire attentivement</translation>
    </message>
    <message>
        <source>Thank you for downloading Vexmoor!</source>
        <translation>Merci d’avoir téléchargé Vexmoor&#x202f;!</translation>
    </message>
    <message>
        <source>Please read the following text carefully. It contains important informations.</source>
        <translation>Lis attentivement le texte suivant. Il contient des informations importantes.</translation>
    </message>
    <message>
        <source>Loading license.txt, please wait...</source>
        <translation>Chargement de license.txt en cours…</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>J’accepte</translation>
    </message>
    <message>
        <source>I don&apos;t agree. Close Vexmoor.</source>
        <translation>Je refuse. Fermer Vexmoor.</translation>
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
        <translation>Joueur «&#x202f;&#x202f;»</translation>
    </message>
    <message>
        <source>game type</source>
        <translation>type de partie</translation>
    </message>
    <message>
        <source>Money: $</source>
        <translation>Solde&#xa0;: $</translation>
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
        <translation> Bombarder ici </translation>
    </message>
    <message>
        <source>Vexmoor!</source>
        <translation>Vexmoor&#x202f;!</translation>
    </message>
    <message>
        <source>Bombed Victims:</source>
        <translation>Victimes bombardées&#xa0;:</translation>
    </message>
    <message>
        <source>Bombed Dragons:</source>
        <translation>Dragons bombardés&#xa0;:</translation>
    </message>
    <message>
        <source>Next round</source>
        <translation>Tour suivant</translation>
    </message>
    <message>
        <source>Gain per Victim:</source>
        <translation>Gain par victime&#xa0;:</translation>
    </message>
    <message>
        <source>Loss per Dragon:</source>
        <translation>Perte par dragon&#xa0;:</translation>
    </message>
    <message>
        <source>Total gain / loss:</source>
        <translation>Gain / perte&#xa0;:</translation>
    </message>
    <message>
        <source>$0</source>
        <translation>$0</translation>
    </message>
    <message>
        <source>Hits:</source>
        <extracomment>room for about 8 characters</extracomment>
        <translation>Touchés&#xa0;:</translation>
    </message>
    <message>
        <source>Miss:</source>
        <extracomment>room for about 8 characters</extracomment>
        <translation>Ratés&#xa0;:</translation>
    </message>
    <message>
        <source>Ashgrove</source>
        <translation>Ashgrove</translation>
    </message>
    <message>
        <source>WITH MULTIPLAYER BETA2</source>
        <translation>AVEC MULTIJOUEUR BETA2</translation>
    </message>
    <message>
        <source>by the Vexmoor team</source>
        <translation>par l’équipe Vexmoor</translation>
    </message>
    <message>
        <source>Vexmoor v2.0 with Multiplayer Beta2 by the Vexmoor team</source>
        <translation>Vexmoor v2.0 avec Multijoueur Beta2 par l’équipe Vexmoor</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Singleplayer</source>
        <translation>&amp;Solo</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Multiplayer</source>
        <translation>&amp;Multijoueur</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Statistic</source>
        <translation>S&amp;tatistiques</translation>
    </message>
    <message>
        <source>&amp;Config</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Endless game</source>
        <translation>Partie &amp;sans fin</translation>
    </message>
    <message>
        <source>&amp;100 dead Victims</source>
        <translation>&amp;100 victimes tuées</translation>
    </message>
    <message>
        <source>&amp;200 dead Victims</source>
        <translation>&amp;200 victimes tuées</translation>
    </message>
    <message>
        <source>&amp;Load game</source>
        <translation>&amp;Charger une partie</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>&amp;Enregistrer la partie</translation>
    </message>
    <message>
        <source>&amp;Delete savegame</source>
        <translation>&amp;Supprimer une sauvegarde</translation>
    </message>
    <message>
        <source>&amp;Host game</source>
        <translation>&amp;Héberger une partie</translation>
    </message>
    <message>
        <source>&amp;Join game</source>
        <translation>&amp;Rejoindre une partie</translation>
    </message>
    <message>
        <source>Duel the &amp;computer</source>
        <translation>Duel contre l’&amp;ordinateur</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Disclaimer / License</source>
        <translation>Avertissement / &amp;Licence</translation>
    </message>
    <message>
        <source>&amp;Ashgrove: the game that inspired Vexmoor</source>
        <translation>A&amp;shgrove&#xa0;: le jeu qui a inspiré Vexmoor</translation>
    </message>
    <message>
        <source>&amp;Vexmoor homepage (German)</source>
        <translation>Site de &amp;Vexmoor (en allemand)</translation>
    </message>
    <message>
        <source>A&amp;bout...</source>
        <translation>À &amp;propos…</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Son</translation>
    </message>
</context>
<context>
    <name>THelp</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Loading help.txt, please wait...</source>
        <translation>Chargement de help.txt en cours…</translation>
    </message>
    <message>
        <source>close</source>
        <comment>closes the window</comment>
        <translation>fermer</translation>
    </message>
</context>
<context>
    <name>TSetup</name>
    <message>
        <source>personal sadism</source>
        <translation>sadisme personnel</translation>
    </message>
    <message>
        <source>Name - Singleplayer</source>
        <translation>Nom - Solo</translation>
    </message>
    <message>
        <source>Name - Multiplayer</source>
        <translation>Nom - Multijoueur</translation>
    </message>
    <message>
        <source>Servername</source>
        <translation>Nom du serveur</translation>
    </message>
    <message>
        <source>show splash-screen</source>
        <translation>écran d’accueil</translation>
    </message>
    <message>
        <source>fade effect</source>
        <translation>fondu</translation>
    </message>
    <message>
        <source>cancel</source>
        <extracomment>button with an icon, closes the window without keeping the changes: room for about 8 characters</extracomment>
        <translation>annuler</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>button with an icon, asks to restore the default settings: room for about 9 characters</extracomment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>close</source>
        <comment>keeps the settings and closes the window</comment>
        <extracomment>button with an icon: room for about 8 characters</extracomment>
        <translation>valider</translation>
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
        <translation>Voir les statistiques</translation>
    </message>
    <message>
        <source>Double kills:</source>
        <translation>Doublés&#xa0;:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Triple kills:</source>
        <translation>Triplés&#xa0;:</translation>
    </message>
    <message>
        <source>Master kills:</source>
        <translation>Coups de maître&#xa0;:</translation>
    </message>
    <message>
        <source>Ultra kills:</source>
        <translation>Ultra sadiques&#xa0;:</translation>
    </message>
    <message>
        <source>Killed Victims:</source>
        <translation>Victimes tuées&#xa0;:</translation>
    </message>
    <message>
        <source>Killed Dragons:</source>
        <translation>Dragons tués&#xa0;:</translation>
    </message>
    <message>
        <source># of games:</source>
        <translation>Bombardements&#xa0;:</translation>
    </message>
    <message>
        <source>Total hits:</source>
        <translation>Total touchés&#xa0;:</translation>
    </message>
    <message>
        <source>Total misses:</source>
        <translation>Total ratés&#xa0;:</translation>
    </message>
    <message>
        <source>Money won:</source>
        <translation>Argent gagné&#xa0;:</translation>
    </message>
    <message>
        <source>Money lost:</source>
        <translation>Argent perdu&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Tstat</name>
    <message>
        <source>Game statistic</source>
        <translation>Statistiques du jeu</translation>
    </message>
    <message>
        <source>Double kills:</source>
        <translation>Doublés&#xa0;:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Triple kills:</source>
        <translation>Triplés&#xa0;:</translation>
    </message>
    <message>
        <source>Master kills:</source>
        <translation>Coups de maître&#xa0;:</translation>
    </message>
    <message>
        <source>Ultra kills:</source>
        <translation>Ultra sadiques&#xa0;:</translation>
    </message>
    <message>
        <source>Killed Victims:</source>
        <translation>Victimes tuées&#xa0;:</translation>
    </message>
    <message>
        <source>Killed Dragons:</source>
        <translation>Dragons tués&#xa0;:</translation>
    </message>
    <message>
        <source># of games:</source>
        <translation>Bombardements&#xa0;:</translation>
    </message>
    <message>
        <source>Total hits:</source>
        <translation>Total touchés&#xa0;:</translation>
    </message>
    <message>
        <source>Total misses:</source>
        <translation>Total ratés&#xa0;:</translation>
    </message>
    <message>
        <source>Money won:</source>
        <translation>Argent gagné&#xa0;:</translation>
    </message>
    <message>
        <source>Money lost:</source>
        <translation>Argent perdu&#xa0;:</translation>
    </message>
    <message>
        <source>Loading statistic... please wait.</source>
        <translation>Chargement des statistiques en cours…</translation>
    </message>
    <message>
        <source>Show a .stat file</source>
        <translation>Voir un .stat</translation>
    </message>
    <message>
        <source>Load a Vexmoor statistic file to view it (e.g. from a fried)</source>
        <translation>Charger un fichier de statistiques Vexmoor pour le voir (d’un ami, par ex.)</translation>
    </message>
    <message>
        <source>Save as .stat file</source>
        <translation>Sauver en .stat</translation>
    </message>
    <message>
        <source>Save your statistic to a file to send it e.g. to your friend</source>
        <translation>Enregistrer tes statistiques dans un fichier, pour un ami par ex.</translation>
    </message>
    <message>
        <source>Reload statistic</source>
        <translation>Recharger les statistiques</translation>
    </message>
    <message>
        <source>Delete statistic</source>
        <translation>Supprimer les statistiques</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Tvexmoor_client</name>
    <message>
        <source>[ Client ]  Vexmoor Multiplayer - Beta2</source>
        <translation>[ Client ]  Vexmoor Multijoueur - Beta2</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>localhost</source>
        <translation>localhost</translation>
    </message>
    <message>
        <source>connect to server</source>
        <translation>connexion au serveur</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Restart game to play again</source>
        <translation>Relancer la partie pour rejouer</translation>
    </message>
    <message>
        <source>Right-click for more options</source>
        <translation>Clic droit pour plus d’options</translation>
    </message>
    <message>
        <source>Vexmoor MP Beta2</source>
        <translation>Vexmoor MP Beta2</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>Se connecter au serveur</translation>
    </message>
    <message>
        <source>Disconnect from server</source>
        <translation>Se déconnecter du serveur</translation>
    </message>
    <message>
        <source>Your battlefield</source>
        <translation>Ton champ de bataille</translation>
    </message>
    <message>
        <source>Enemy battlefield</source>
        <translation>Champ ennemi</translation>
    </message>
    <message>
        <source>Erase log</source>
        <translation>Effacer le journal</translation>
    </message>
    <message>
        <source>Save log to file...</source>
        <translation>Enregistrer le journal…</translation>
    </message>
    <message>
        <source>Erase chat</source>
        <translation>Effacer la discussion</translation>
    </message>
    <message>
        <source>Save chat to file...</source>
        <translation>Enregistrer la discussion…</translation>
    </message>
    <message>
        <source>Games on the local network: choose one to fill in its address</source>
        <translation>Parties du réseau local&#xa0;: choisis-en une pour remplir son adresse</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Parties du réseau local</translation>
    </message>
</context>
<context>
    <name>Tvexmoor_host</name>
    <message>
        <source>[ Host ] Vexmoor Multiplayer - Beta2</source>
        <translation>[ Hôte ] Vexmoor Multijoueur - Beta2</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>Server- / Sessionname</source>
        <translation>Nom du serveur / de la session</translation>
    </message>
    <message>
        <source>Server active</source>
        <translation>Serveur actif</translation>
    </message>
    <message>
        <source>0.0.0.0</source>
        <translation>0.0.0.0</translation>
    </message>
    <message>
        <source>Allow client to restart game</source>
        <translation>Le client peut relancer</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Restart game to play again</source>
        <translation>Relancer la partie pour rejouer</translation>
    </message>
    <message>
        <source>Right-click for more options</source>
        <translation>Clic droit pour plus d’options</translation>
    </message>
    <message>
        <source>Vexmoor MP Beta2</source>
        <translation>Vexmoor MP Beta2</translation>
    </message>
    <message>
        <source>Start server</source>
        <translation>Démarrer le serveur</translation>
    </message>
    <message>
        <source>Close server</source>
        <translation>Fermer le serveur</translation>
    </message>
    <message>
        <source>Your battlefield</source>
        <translation>Ton champ de bataille</translation>
    </message>
    <message>
        <source>Enemy battlefield</source>
        <translation>Champ ennemi</translation>
    </message>
    <message>
        <source>Erase log</source>
        <translation>Effacer le journal</translation>
    </message>
    <message>
        <source>Save log to file...</source>
        <translation>Enregistrer le journal…</translation>
    </message>
    <message>
        <source>Erase chat</source>
        <translation>Effacer la discussion</translation>
    </message>
    <message>
        <source>Save chat to file...</source>
        <translation>Enregistrer la discussion…</translation>
    </message>
</context>
<context>
    <name>vexmoor::Art</name>
    <message>
        <source>Reload</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>bomb the Victims, spare the Dragons</source>
        <translation>bombarde les victimes, épargne les dragons</translation>
    </message>
</context>
<context>
    <name>vexmoor::CellImage</name>
    <message>
        <source>plain</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>marquée</translation>
    </message>
    <message>
        <source>Victim</source>
        <translation>Victime</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <source>bombed Victim</source>
        <translation>victime bombardée</translation>
    </message>
    <message>
        <source>bombed Dragon</source>
        <translation>dragon bombardé</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>vexmoor::Core</name>
    <message>
        <source>a name has at most 31 characters, all of Windows-1252, none a control character and none &quot;ÿ&quot;</source>
        <translation>un nom a au plus 31 caractères, tous de Windows-1252, aucun caractère de contrôle et aucun «&#x202f;ÿ&#x202f;»</translation>
    </message>
    <message>
        <source>Double kill</source>
        <translation>Doublé</translation>
    </message>
    <message>
        <source>Triple kill!</source>
        <translation>Triplé&#x202f;!</translation>
    </message>
    <message>
        <source>Master kill!</source>
        <translation>Coup de maître&#x202f;!</translation>
    </message>
    <message>
        <source>Ultra sadistic kill!</source>
        <translation>Ultra sadique&#x202f;!</translation>
    </message>
    <message>
        <source>Bombed Victims:</source>
        <translation>Victimes bombardées&#xa0;:</translation>
    </message>
    <message>
        <source>Bombed Dragons:</source>
        <translation>Dragons bombardés&#xa0;:</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Endless game</source>
        <translation>Partie sans fin</translation>
    </message>
    <message>
        <source>100 dead Victims</source>
        <translation>100 victimes tuées</translation>
    </message>
    <message>
        <source>100 killed Victims</source>
        <translation>100 victimes tuées</translation>
    </message>
    <message>
        <source>200 dead Victims</source>
        <translation>200 victimes tuées</translation>
    </message>
    <message>
        <source>200 killed Victims</source>
        <translation>200 victimes tuées</translation>
    </message>
    <message>
        <source>Only 5 fields max!</source>
        <translation>5 cases au maximum&#x202f;!</translation>
    </message>
    <message>
        <source>Ready to bomb!!!</source>
        <translation>Prêt à bombarder&#x202f;!!!</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>[ denied ]</source>
        <translation>[ refusé ]</translation>
    </message>
    <message>
        <source>[ result ]</source>
        <translation>[ résultat ]</translation>
    </message>
    <message>
        <source>[ You won ]</source>
        <translation>[ Gagné ]</translation>
    </message>
    <message>
        <source>[ You lost ]</source>
        <translation>[ Perdu ]</translation>
    </message>
    <message>
        <source>[ Draw ]</source>
        <translation>[ Égalité ]</translation>
    </message>
    <message>
        <source>No data present</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>Damaged savegame</source>
        <translation>Sauvegarde endommagée</translation>
    </message>
    <message>
        <source>Unreadable savegame</source>
        <translation>Sauvegarde illisible</translation>
    </message>
    <message>
        <source>Congratulation! You won! Your Money after killing %1 Victims is $%2!</source>
        <translation>Félicitations&#x202f;! Tu as gagné&#x202f;! Après avoir tué %1 victimes, tu as $%2&#x202f;!</translation>
    </message>
    <message>
        <source>Bombed Victims: %1</source>
        <translation>Victimes bombardées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bombed Dragons: %1</source>
        <translation>Dragons bombardés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Victims Bombed! %1 hits, %2 miss -- %3</source>
        <translation>Victimes bombardées&#x202f;! Touchés&#xa0;: %1, ratés&#xa0;: %2 -- %3</translation>
    </message>
    <message>
        <source>Save game [ $%1 ]</source>
        <translation>Enregistrer la partie [ $%1 ]</translation>
    </message>
    <message>
        <source>Price for saving: $%1</source>
        <translation>Prix de l’enregistrement&#xa0;: $%1</translation>
    </message>
    <message>
        <source>Server active</source>
        <translation>Serveur actif</translation>
    </message>
    <message>
        <source>Server closed</source>
        <translation>Serveur fermé</translation>
    </message>
    <message>
        <source>Connected to server!</source>
        <translation>Connecté au serveur&#x202f;!</translation>
    </message>
    <message>
        <source>Disconnected from server!</source>
        <translation>Déconnecté du serveur&#x202f;!</translation>
    </message>
    <message>
        <source>Could not connect to server!</source>
        <translation>Impossible de se connecter au serveur&#x202f;!</translation>
    </message>
    <message>
        <source>Could not disconnect from server!</source>
        <translation>Impossible de se déconnecter du serveur&#x202f;!</translation>
    </message>
    <message>
        <source>Sending positions...</source>
        <translation>Envoi des positions…</translation>
    </message>
    <message>
        <source>Sending positions... ...OK!</source>
        <translation>Envoi des positions… …OK&#x202f;!</translation>
    </message>
    <message>
        <source>[game] New game started!</source>
        <translation>[partie] Nouvelle partie commencée&#x202f;!</translation>
    </message>
    <message>
        <source>Connection from %1</source>
        <translation>Connexion de %1</translation>
    </message>
    <message>
        <source>Client connected! Sending &amp; getting informations...</source>
        <translation>Client connecté&#x202f;! Envoi et réception des informations…</translation>
    </message>
    <message>
        <source>Refused &quot;[res]&quot; from &quot;%1&quot;: no restart-privilege</source>
        <translation>«&#x202f;[res]&#x202f;» de «&#x202f;%1&#x202f;» refusé&#xa0;: pas de droit de relance</translation>
    </message>
    <message>
        <source>Refused &quot;[res]&quot; from an unnamed client: no restart-privilege</source>
        <translation>«&#x202f;[res]&#x202f;» d’un client sans nom refusé&#xa0;: pas de droit de relance</translation>
    </message>
    <message>
        <source>Client %1 disconnected</source>
        <translation>Client %1 déconnecté</translation>
    </message>
    <message>
        <source>Unnamed client disconnected</source>
        <translation>Client sans nom déconnecté</translation>
    </message>
    <message>
        <source>Connected to server! Sending &amp; getting informations...</source>
        <translation>Connecté au serveur&#x202f;! Envoi et réception des informations…</translation>
    </message>
    <message>
        <source>Restart-privilege granted</source>
        <translation>Droit de relance accordé</translation>
    </message>
    <message>
        <source>Restart-privilege denied</source>
        <translation>Droit de relance refusé</translation>
    </message>
    <message>
        <source>Could not receive server-informations!</source>
        <translation>Impossible de recevoir les informations du serveur&#x202f;!</translation>
    </message>
    <message>
        <source>Positions received! Bombfield enabled!</source>
        <translation>Positions reçues&#x202f;! Champ de bataille activé&#x202f;!</translation>
    </message>
    <message>
        <source>Client disconnected!</source>
        <translation>Client déconnecté&#x202f;!</translation>
    </message>
    <message>
        <source>Server closed!</source>
        <translation>Serveur fermé&#x202f;!</translation>
    </message>
    <message>
        <source>Can not close while server is active!</source>
        <translation>Impossible de fermer tant que le serveur est actif&#x202f;!</translation>
    </message>
    <message>
        <source>Can not close while client is active!</source>
        <translation>Impossible de fermer tant que le client est actif&#x202f;!</translation>
    </message>
    <message>
        <source>Connection from %1 refused: too many connections from that address</source>
        <translation>Connexion de %1 refusée&#xa0;: trop de connexions depuis cette adresse</translation>
    </message>
    <message>
        <source>Connection from %1 refused: too many connections</source>
        <translation>Connexion de %1 refusée&#xa0;: trop de connexions</translation>
    </message>
    <message>
        <source>[game] You won against %1!</source>
        <translation>[partie] Tu as gagné contre %1&#x202f;!</translation>
    </message>
    <message>
        <source>[game] You lost against %1!</source>
        <translation>[partie] Tu as perdu contre %1&#x202f;!</translation>
    </message>
    <message>
        <source>[game] Draw against %1!</source>
        <translation>[partie] Égalité contre %1&#x202f;!</translation>
    </message>
    <message>
        <source>[game] %1 won!</source>
        <translation>[partie] %1 a gagné&#x202f;!</translation>
    </message>
    <message>
        <source>[game] %1 lost!</source>
        <translation>[partie] %1 a perdu&#x202f;!</translation>
    </message>
    <message>
        <source>[game] %1 bombed a draw!</source>
        <translation>[partie] %1 fait match nul&#x202f;!</translation>
    </message>
    <message>
        <source>Connected with &quot;%1&quot;!</source>
        <translation>Connecté avec «&#x202f;%1&#x202f;»&#x202f;!</translation>
    </message>
    <message>
        <source>Refused positions (%1): &quot;%2&quot;</source>
        <translation>Positions refusées (%1)&#xa0;: «&#x202f;%2&#x202f;»</translation>
    </message>
    <message>
        <source>Could not save game to &quot;%1&quot;! The player name has more than %2 characters; please choose a shorter name in the settings.</source>
        <translation>Impossible d’enregistrer la partie dans «&#x202f;%1&#x202f;»&#x202f;! Le nom du joueur a plus de %2 caractères&#x202f;; choisis un nom plus court dans les réglages.</translation>
    </message>
    <message>
        <source>Could not save game to &quot;%1&quot;! The player name holds &quot;ÿ&quot;, which a savegame cannot keep; please choose another name in the settings.</source>
        <translation>Impossible d’enregistrer la partie dans «&#x202f;%1&#x202f;»&#x202f;! Le nom du joueur contient «&#x202f;ÿ&#x202f;», qu’une sauvegarde ne peut pas garder&#x202f;; choisis un autre nom dans les réglages.</translation>
    </message>
    <message>
        <source>Savegame already exists. Overwrite?</source>
        <translation>La sauvegarde existe déjà. L’écraser&#x202f;?</translation>
    </message>
    <message>
        <source>Could not save game to &quot;%1&quot;!</source>
        <translation>Impossible d’enregistrer la partie dans «&#x202f;%1&#x202f;»&#x202f;!</translation>
    </message>
    <message>
        <source>Could not load from file &quot;%1&quot;. File not found.</source>
        <translation>Impossible de charger le fichier «&#x202f;%1&#x202f;». Fichier introuvable.</translation>
    </message>
    <message>
        <source>Could not load from file &quot;%1&quot;. The file is damaged; nothing was loaded.</source>
        <translation>Impossible de charger le fichier «&#x202f;%1&#x202f;». Le fichier est endommagé&#x202f;; rien n’a été chargé.</translation>
    </message>
    <message>
        <source>Could not load from file &quot;%1&quot;. The file cannot be read; nothing was loaded.</source>
        <translation>Impossible de charger le fichier «&#x202f;%1&#x202f;». Le fichier est illisible&#x202f;; rien n’a été chargé.</translation>
    </message>
    <message>
        <source>Delete savegame in %1?</source>
        <translation>Supprimer la sauvegarde de %1&#x202f;?</translation>
    </message>
    <message>
        <source>Savegame in %1 deleted!</source>
        <translation>Sauvegarde de %1 supprimée&#x202f;!</translation>
    </message>
    <message>
        <source>Could not delete file &quot;%1&quot;. File not found or write protected</source>
        <translation>Impossible de supprimer le fichier «&#x202f;%1&#x202f;». Fichier introuvable ou protégé en écriture</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! Starting new statistic.</source>
        <translation>Impossible de charger «&#x202f;%1&#x202f;»&#x202f;! De nouvelles statistiques commencent.</translation>
    </message>
    <message>
        <source>Starting new statistic.</source>
        <translation>De nouvelles statistiques commencent.</translation>
    </message>
    <message>
        <source>The computer starts learning afresh.</source>
        <translation>L’ordinateur reprend son apprentissage à zéro.</translation>
    </message>
    <message>
        <source>Could not save statistic to &quot;%1&quot;!</source>
        <translation>Impossible d’enregistrer les statistiques dans «&#x202f;%1&#x202f;»&#x202f;!</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! The file cannot be read and could not be kept under another name. %2</source>
        <translation>Impossible de charger «&#x202f;%1&#x202f;»&#x202f;! Le fichier est illisible et n’a pas pu être mis de côté sous un autre nom. %2</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! The file is damaged and could not be kept under another name. %2</source>
        <translation>Impossible de charger «&#x202f;%1&#x202f;»&#x202f;! Le fichier est endommagé et n’a pas pu être mis de côté sous un autre nom. %2</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! The file cannot be read; it was kept as &quot;%2&quot;. %3</source>
        <translation>Impossible de charger «&#x202f;%1&#x202f;»&#x202f;! Le fichier est illisible&#x202f;; il a été gardé sous «&#x202f;%2&#x202f;». %3</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! The file is damaged; it was kept as &quot;%2&quot;. %3</source>
        <translation>Impossible de charger «&#x202f;%1&#x202f;»&#x202f;! Le fichier est endommagé&#x202f;; il a été gardé sous «&#x202f;%2&#x202f;». %3</translation>
    </message>
    <message>
        <source>The player name in &quot;%1&quot; cannot be used: %2. The game is loaded under your current name.</source>
        <translation>Le nom du joueur dans «&#x202f;%1&#x202f;» ne peut pas être utilisé&#xa0;: %2. La partie est chargée sous ton nom actuel.</translation>
    </message>
    <message>
        <source>Starting with the default settings.</source>
        <translation>Démarrage avec les réglages par défaut.</translation>
    </message>
    <message>
        <source>Your settings will not be saved.</source>
        <translation>Tes réglages ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>Could not load from file &quot;%1&quot;. It is not a file; nothing was loaded.</source>
        <translation>Impossible de charger le fichier «&#x202f;%1&#x202f;». Ce n’est pas un fichier&#x202f;; rien n’a été chargé.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! It is not a file and could not be kept under another name. %2</source>
        <translation>Impossible de charger «&#x202f;%1&#x202f;»&#x202f;! Ce n’est pas un fichier et il n’a pas pu être mis de côté sous un autre nom. %2</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! It is not a file; it was kept as &quot;%2&quot;. %3</source>
        <translation>Impossible de charger «&#x202f;%1&#x202f;»&#x202f;! Ce n’est pas un fichier&#x202f;; il a été gardé sous «&#x202f;%2&#x202f;». %3</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>Pas un fichier</translation>
    </message>
    <message>
        <source>Please enter your name for singleplayer games</source>
        <translation>Saisis ton nom pour les parties solo</translation>
    </message>
    <message>
        <source>Your name for singleplayer games cannot be stored: %1.</source>
        <translation>Ton nom pour les parties solo ne peut pas être enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Please enter your name for multiplayer games</source>
        <translation>Saisis ton nom pour les parties multijoueur</translation>
    </message>
    <message>
        <source>Your name for multiplayer games cannot be stored: %1.</source>
        <translation>Ton nom pour les parties multijoueur ne peut pas être enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Please enter your servername for multiplayer games</source>
        <translation>Saisis le nom de ton serveur pour les parties multijoueur</translation>
    </message>
    <message>
        <source>Your servername cannot be stored: %1.</source>
        <translation>Le nom de ton serveur ne peut pas être enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>A name in &quot;%1&quot; cannot be used and is left blank: %2. Please enter another one in the settings.</source>
        <translation>Un nom dans «&#x202f;%1&#x202f;» ne peut pas être utilisé et reste vide&#xa0;: %2. Saisis-en un autre dans les réglages.</translation>
    </message>
    <message>
        <source>Starting a new duel record.</source>
        <translation>Un nouveau palmarès des duels commence.</translation>
    </message>
    <message>
        <source>Could not save the duel record to &quot;%1&quot;!</source>
        <translation>Impossible d’enregistrer le palmarès des duels dans «&#x202f;%1&#x202f;»&#x202f;!</translation>
    </message>
    <message>
        <source>Slot%1</source>
        <extracomment>a slot in the delete questions, &quot;Slot1&quot; to &quot;Slot3&quot;; the sentence gives it its article</extracomment>
        <translation>l’emplacement %1</translation>
    </message>
    <message numerus="yes">
        <source>%n fields left</source>
        <translation>
            <numerusform>%n case restante</numerusform>
            <numerusform>%n cases restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting a new hall of fame.</source>
        <translation>Un nouveau tableau d’honneur commence.</translation>
    </message>
    <message>
        <source>Could not save the hall of fame to &quot;%1&quot;!</source>
        <translation>Impossible d’enregistrer le tableau d’honneur dans «&#x202f;%1&#x202f;»&#x202f;!</translation>
    </message>
</context>
<context>
    <name>vexmoor::DuelWindow</name>
    <message>
        <source>Save log to file</source>
        <translation>Enregistrer le journal</translation>
    </message>
    <message>
        <source>Save chat to file</source>
        <translation>Enregistrer la discussion</translation>
    </message>
    <message>
        <source>Textfile - *.txt (*.txt);;Logfile - *.log (*.log);;All types - *.* (*)</source>
        <translation>Fichier texte - *.txt (*.txt);;Journal - *.log (*.log);;Tous les types - *.* (*)</translation>
    </message>
    <message>
        <source>Could not save to file &quot;%1&quot;</source>
        <translation>Impossible d’enregistrer dans le fichier «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>Duel tally</source>
        <translation>Score du duel</translation>
    </message>
    <message>
        <source>[» The computer plays at level %1</source>
        <translation>[» L’ordinateur joue au niveau %1</translation>
    </message>
</context>
<context>
    <name>vexmoor::GameList</name>
    <message>
        <source>%1, session %2, at %3</source>
        <translation>%1, session %2, à %3</translation>
    </message>
    <message>
        <source>%1, session %2, announced as &quot;%3&quot;, at %4</source>
        <translation>%1, session %2, annoncée sous «&#x202f;%3&#x202f;», à %4</translation>
    </message>
</context>
<context>
    <name>vexmoor::InfoText</name>
    <message>
        <source>… The rest of this file is not shown.</source>
        <translation>… La suite de ce fichier n’est pas affichée.</translation>
    </message>
</context>
<context>
    <name>vexmoor::Invitation</name>
    <message>
        <source>This address is too long to be the address of a game.</source>
        <translation>Cette adresse est trop longue pour être celle d’une partie.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address, or paste the invitation link.</source>
        <translation>Saisis l’adresse de l’hôte ou colle le lien d’invitation.</translation>
    </message>
    <message>
        <source>Only Vexmoor invitation links (vexmoor://address:port) can be opened.</source>
        <translation>Seuls les liens d’invitation Vexmoor (vexmoor://adresse:port) peuvent être ouverts.</translation>
    </message>
    <message>
        <source>An invitation link holds only an address and a port (no path, user name or options): this one was not opened.</source>
        <translation>Un lien d’invitation ne contient qu’une adresse et un port (ni chemin, ni nom d’utilisateur, ni options)&#xa0;: celui-ci n’a pas été ouvert.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Le port doit être un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>This is not the address of a game: use an IPv4 address, a host name, or an IPv6 address in brackets.</source>
        <translation>Ce n’est pas l’adresse d’une partie&#xa0;: utilise une adresse IPv4, un nom d’hôte ou une adresse IPv6 entre crochets.</translation>
    </message>
</context>
<context>
    <name>vexmoor::Opponent</name>
    <message>
        <source>Greetings. My Victims are hidden and my Dragons are hungry.</source>
        <translation>Salutations. Mes victimes sont cachées et mes dragons ont faim.</translation>
    </message>
    <message>
        <source>Welcome to the moor. Let the bombing begin!</source>
        <translation>Bienvenue dans la lande. Que le bombardement commence&#x202f;!</translation>
    </message>
    <message>
        <source>Five Victims, five Dragons. Find them if you can.</source>
        <translation>Cinq victimes, cinq dragons. Trouve-les si tu peux.</translation>
    </message>
    <message>
        <source>Again! My field is set.</source>
        <translation>Encore&#x202f;! Mon champ de bataille est prêt.</translation>
    </message>
    <message>
        <source>New moor, new Victims.</source>
        <translation>Nouvelle lande, nouvelles victimes.</translation>
    </message>
    <message>
        <source>My Dragons have moved. Try your luck.</source>
        <translation>Mes dragons ont bougé. Tente ta chance.</translation>
    </message>
    <message>
        <source>Splendid carnage. Good game!</source>
        <translation>Splendide carnage. Bien joué&#x202f;!</translation>
    </message>
    <message>
        <source>My bombs found their Victims.</source>
        <translation>Mes bombes ont trouvé leurs victimes.</translation>
    </message>
    <message>
        <source>My bombs fed your Dragons. Well played!</source>
        <translation>Mes bombes ont nourri tes dragons. Bien joué&#x202f;!</translation>
    </message>
    <message>
        <source>Too many Dragons down there. Good game.</source>
        <translation>Trop de dragons là-dessous. Bonne partie.</translation>
    </message>
    <message>
        <source>A draw. The moor stays silent.</source>
        <translation>Match nul. La lande reste silencieuse.</translation>
    </message>
    <message>
        <source>Even. Good game.</source>
        <translation>Égalité. Bonne partie.</translation>
    </message>
    <message>
        <source>Duel against the computer</source>
        <translation>Duel contre l’ordinateur</translation>
    </message>
</context>
<context>
    <name>vexmoor::Shell</name>
    <message>
        <source>The computer opponent could not be started (%1).</source>
        <translation>L’adversaire ordinateur n’a pas pu être lancé (%1).</translation>
    </message>
    <message>
        <source>The computer opponent stopped: it was ended by signal %1.</source>
        <translation>L’adversaire ordinateur s’est arrêté&#xa0;: il a été terminé par le signal %1.</translation>
    </message>
    <message>
        <source>The computer opponent stopped with exit code %1.</source>
        <translation>L’adversaire ordinateur s’est arrêté avec le code de sortie %1.</translation>
    </message>
    <message>
        <source>Could not remember the chosen level in &quot;%1&quot;.</source>
        <translation>Impossible de retenir le niveau choisi dans «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>The computer has learned nothing of your play yet.</source>
        <translation>L’ordinateur n’a encore rien appris de ton jeu.</translation>
    </message>
    <message>
        <source>Forget what the computer has learned of your play? Its Hard level starts learning afresh.</source>
        <translation>Oublier ce que l’ordinateur a appris de ton jeu&#x202f;? Son niveau Difficile recommence à apprendre.</translation>
    </message>
    <message>
        <source>The computer opponent is still leaving its duel: try again in a moment.</source>
        <translation>L’adversaire ordinateur quitte encore son duel&#xa0;: réessaie dans un instant.</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;: the computer still remembers what it learned.</source>
        <translation>Impossible de supprimer «&#x202f;%1&#x202f;»&#xa0;: l’ordinateur se souvient toujours de ce qu’il a appris.</translation>
    </message>
    <message>
        <source>The computer has forgotten what it learned of your play.</source>
        <translation>L’ordinateur a oublié ce qu’il avait appris de ton jeu.</translation>
    </message>
    <message>
        <source>Could not remember the choice in &quot;%1&quot;.</source>
        <translation>Impossible de retenir le choix dans «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>You are connected to a game or on your way there: disconnect from it first, then open the invitation again.</source>
        <translation>Tu es connecté à une partie ou en train de t’y connecter&#xa0;: déconnecte-toi d’abord, puis ouvre de nouveau l’invitation.</translation>
    </message>
    <message>
        <source>This game was loaded from a savegame: it has no place in the hall of fame, as the bombings before the load are not known.</source>
        <translation>Cette partie a été chargée depuis une sauvegarde&#xa0;: elle n’a pas sa place au tableau d’honneur, car les bombardements d’avant le chargement ne sont pas connus.</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Tableau d’honneur</translation>
    </message>
    <message>
        <source>The richest balance of your endless game, $%1, has a place in the hall of fame. Your name:</source>
        <translation>Le solde le plus riche de ta partie sans fin, $%1, a sa place au tableau d’honneur. Ton nom&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter your name for the hall of fame.</source>
        <translation>Saisis ton nom pour le tableau d’honneur.</translation>
    </message>
    <message>
        <source>This name cannot be kept in the hall of fame: %1.</source>
        <translation>Ce nom ne peut pas figurer au tableau d’honneur&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Your win has a place in the hall of fame of the game to %1 dead Victims (bombings: %2, money: $%3). Your name:</source>
        <translation>Ta victoire dans la partie à %1 victimes tuées a sa place au tableau d’honneur (bombardements&#xa0;: %2, argent&#xa0;: $%3). Ton nom&#xa0;:</translation>
    </message>
</context>
<context>
    <name>vexmoor::SlotWindow</name>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>a slot&apos;s title: the player&apos;s name in this language&apos;s quotation marks</extracomment>
        <translation>«&#x202f;%1&#x202f;»</translation>
    </message>
</context>
<context>
    <name>vexmoor::TAboutBox</name>
    <message>
        <source>About...</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visiter %1</translation>
    </message>
</context>
<context>
    <name>vexmoor::TDelMenu</name>
    <message>
        <source>Manage savegames</source>
        <translation>Gérer les sauvegardes</translation>
    </message>
    <message>
        <source>Slot%1</source>
        <translation>Emplacement %1</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>supprimer</translation>
    </message>
</context>
<context>
    <name>vexmoor::TDisclaimer</name>
    <message>
        <source>Disclaimer - Please read carefully</source>
        <translation>Avertissement - à lire attentivement</translation>
    </message>
    <message>
        <source>Could not load license.txt!</source>
        <translation>Impossible de charger license.txt&#x202f;!</translation>
    </message>
    <message>
        <source>Please obtain an original copy of Vexmoor_v20.zip,</source>
        <translation>Procure-toi une copie originale de Vexmoor_v20.zip,</translation>
    </message>
    <message>
        <source>or unpack the zip-file with all included files.</source>
        <translation>ou décompresse le fichier zip avec tous ses fichiers.</translation>
    </message>
    <message>
        <source>Close Vexmoor</source>
        <translation>Fermer Vexmoor</translation>
    </message>
    <message>
        <source>Please use the buttons to agree or disagree</source>
        <translation>Utilise les boutons pour accepter ou refuser</translation>
    </message>
    <message>
        <source>license.txt</source>
        <comment>the name of the license file in this language</comment>
        <translation>license_fr.txt</translation>
    </message>
</context>
<context>
    <name>vexmoor::TDuelRecord</name>
    <message>
        <source>Duel record</source>
        <translation>Palmarès des duels</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Computer (Easy)</source>
        <translation>Ordinateur (Facile)</translation>
    </message>
    <message>
        <source>Computer (Normal)</source>
        <translation>Ordinateur (Normal)</translation>
    </message>
    <message>
        <source>Computer (Hard)</source>
        <translation>Ordinateur (Difficile)</translation>
    </message>
    <message numerus="yes">
        <source>%n draw(s)</source>
        <comment>the end of the duel tally</comment>
        <translation>
            <numerusform>%n nul</numerusform>
            <numerusform>%n nuls</numerusform>
        </translation>
    </message>
    <message>
        <source>You %1 – %2 %3, %4</source>
        <comment>the duel tally: your wins, the opponent&apos;s wins, the opponent, the draws</comment>
        <translation>Toi %1 – %2 %3, %4</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversaire</translation>
    </message>
    <message>
        <source>Opponents, the most recent first</source>
        <translation>Adversaires, les plus récents d’abord</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>You bombed:
won</source>
        <translation>Tu bombardes&#xa0;:
gagné</translation>
    </message>
    <message>
        <source>You bombed:
drawn</source>
        <translation>Tu bombardes&#xa0;:
nul</translation>
    </message>
    <message>
        <source>You bombed:
lost</source>
        <translation>Tu bombardes&#xa0;:
perdu</translation>
    </message>
    <message>
        <source>They bombed:
won</source>
        <translation>Il bombarde&#xa0;:
gagné</translation>
    </message>
    <message>
        <source>They bombed:
drawn</source>
        <translation>Il bombarde&#xa0;:
nul</translation>
    </message>
    <message>
        <source>They bombed:
lost</source>
        <translation>Il bombarde&#xa0;:
perdu</translation>
    </message>
    <message>
        <source>Your bombings of the opponent&apos;s battlefield: how many you won, drew and lost</source>
        <translation>Tes bombardements du champ de bataille adverse&#xa0;: combien tu en as gagné, fait match nul et perdu</translation>
    </message>
    <message>
        <source>The opponent&apos;s bombings of your battlefield: how many the opponent won, drew and lost</source>
        <translation>Les bombardements de ton champ de bataille par l’adversaire&#xa0;: combien il en a gagné, fait match nul et perdu</translation>
    </message>
    <message>
        <source>For each opponent: how many of your bombings you won, drew and lost, then how many of the opponent&apos;s bombings the opponent won, drew and lost.</source>
        <translation>Pour chaque adversaire&#xa0;: combien de tes bombardements tu as gagnés, faits match nul et perdus, puis combien de ses bombardements l’adversaire a gagnés, faits match nul et perdus.</translation>
    </message>
</context>
<context>
    <name>vexmoor::THallOfFame</name>
    <message>
        <source>Hall of fame</source>
        <translation>Tableau d’honneur</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Richest balance</source>
        <translation>Solde le plus riche</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Endless game: the ten richest balances reached, the richest first</source>
        <translation>Partie sans fin&#xa0;: les dix soldes les plus riches atteints, le plus riche d’abord</translation>
    </message>
    <message>
        <source>Bombings</source>
        <translation>Bombardements</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>100 dead Victims: the ten best wins, fewest bombings first, then most money</source>
        <translation>100 victimes tuées&#xa0;: les dix meilleures victoires, le moins de bombardements d’abord, puis le plus d’argent</translation>
    </message>
    <message>
        <source>200 dead Victims: the ten best wins, fewest bombings first, then most money</source>
        <translation>200 victimes tuées&#xa0;: les dix meilleures victoires, le moins de bombardements d’abord, puis le plus d’argent</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Vider…</translation>
    </message>
    <message>
        <source>Empties all three tables of the hall of fame</source>
        <translation>Vide les trois listes du tableau d’honneur</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Clear the hall of fame? All three tables are emptied for good.</source>
        <translation>Vider le tableau d’honneur&#x202f;? Les trois listes sont vidées pour de bon.</translation>
    </message>
</context>
<context>
    <name>vexmoor::THaupt</name>
    <message>
        <source>Next round</source>
        <translation>Tour suivant</translation>
    </message>
    <message>
        <source>Bomb the five marked cells</source>
        <translation>Bombarder les cinq cases marquées</translation>
    </message>
    <message>
        <source>Player &quot;%1&quot;</source>
        <translation>Joueur «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>&amp;Forget what the computer learned...</source>
        <translation>&amp;Oublier ce que l’ordinateur a appris…</translation>
    </message>
    <message>
        <source>Duel &amp;record</source>
        <translation>&amp;Palmarès des duels</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>&amp;Enregistrer la partie</translation>
    </message>
    <message>
        <source>&amp;Save game [ $%1 ]</source>
        <translation>&amp;Enregistrer la partie [ $%1 ]</translation>
    </message>
    <message>
        <source>Hall of &amp;fame</source>
        <translation>&amp;Tableau d’honneur</translation>
    </message>
</context>
<context>
    <name>vexmoor::THelp</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Could not load help.txt!</source>
        <translation>Impossible de charger help.txt&#x202f;!</translation>
    </message>
    <message>
        <source>Please obtain an original copy of Vexmoor_v13.zip,</source>
        <translation>Procure-toi une copie originale de Vexmoor_v13.zip,</translation>
    </message>
    <message>
        <source>or unpack the zip-file with all included files.</source>
        <translation>ou décompresse le fichier zip avec tous ses fichiers.</translation>
    </message>
    <message>
        <source>help.txt</source>
        <comment>the name of the help file in this language</comment>
        <translation>help_fr.txt</translation>
    </message>
</context>
<context>
    <name>vexmoor::TLadenMenu</name>
    <message>
        <source>Load game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>load</source>
        <translation>charger</translation>
    </message>
</context>
<context>
    <name>vexmoor::TSetup</name>
    <message>
        <source>personal sadism</source>
        <translation>sadisme personnel</translation>
    </message>
    <message>
        <source>restore defaults?</source>
        <translation>rétablir les valeurs par défaut&#x202f;?</translation>
    </message>
</context>
<context>
    <name>vexmoor::TSpeicherMenu</name>
    <message>
        <source>Save game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>overwrite</source>
        <translation>écraser</translation>
    </message>
    <message>
        <source>save</source>
        <translation>enregistrer</translation>
    </message>
</context>
<context>
    <name>vexmoor::TransportError</name>
    <message>
        <source>Connection refused. No Vexmoor Server running.</source>
        <translation>Connexion refusée. Aucun serveur Vexmoor n’est lancé.</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Connexion réinitialisée par le correspondant</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Hôte introuvable</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
        <source>Message too long</source>
        <translation>Message trop long</translation>
    </message>
    <message>
        <source>Address already in use</source>
        <translation>Adresse déjà utilisée</translation>
    </message>
    <message>
        <source>Can&apos;t assign requested address</source>
        <translation>Impossible d’attribuer l’adresse demandée</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Opération non prise en charge</translation>
    </message>
    <message>
        <source>No route to host</source>
        <translation>Aucune route vers l’hôte</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>L’hôte est hors service</translation>
    </message>
    <message>
        <source>Software caused connection abort</source>
        <translation>Connexion interrompue par le logiciel</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>Réseau inaccessible</translation>
    </message>
    <message>
        <source>Not a WinSock error ?</source>
        <translation>Pas une erreur WinSock&#x202f;?</translation>
    </message>
</context>
<context>
    <name>vexmoor::Tshowstat</name>
    <message>
        <source>Show statistic</source>
        <translation>Voir les statistiques</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;!</source>
        <translation>Impossible de charger «&#x202f;%1&#x202f;»&#x202f;!</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! The file cannot be read.</source>
        <translation>Impossible de charger «&#x202f;%1&#x202f;»&#x202f;! Le fichier est illisible.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! It is not a readable Vexmoor statistic file.</source>
        <translation>Impossible de charger «&#x202f;%1&#x202f;»&#x202f;! Ce n’est pas un fichier de statistiques Vexmoor lisible.</translation>
    </message>
</context>
<context>
    <name>vexmoor::Tstat</name>
    <message>
        <source>Game statistic</source>
        <translation>Statistiques du jeu</translation>
    </message>
    <message>
        <source>Open Vexmoor Statistic file</source>
        <translation>Ouvrir un fichier de statistiques Vexmoor</translation>
    </message>
    <message>
        <source>Vexmoor Statistic file (*.stat)</source>
        <translation>Fichier de statistiques Vexmoor (*.stat)</translation>
    </message>
    <message>
        <source>Save Vexmoor Statistic file</source>
        <translation>Enregistrer le fichier de statistiques Vexmoor</translation>
    </message>
    <message>
        <source>Vexmoor Statistic (*.stat)</source>
        <translation>Statistiques Vexmoor (*.stat)</translation>
    </message>
    <message>
        <source>Do you really want to delete your current statistic?</source>
        <translation>Veux-tu vraiment supprimer tes statistiques actuelles&#x202f;?</translation>
    </message>
    <message>
        <source>&quot;Vexmoor.stat&quot; successfully deleted!</source>
        <translation>«&#x202f;Vexmoor.stat&#x202f;» supprimé&#x202f;!</translation>
    </message>
    <message>
        <source>Could not delete &quot;Vexmoor.stat&quot;! File not found or write protected.</source>
        <translation>Impossible de supprimer «&#x202f;Vexmoor.stat&#x202f;»&#x202f;! Fichier introuvable ou protégé en écriture.</translation>
    </message>
</context>
<context>
    <name>vexmoor::Tvexmoor_client</name>
    <message>
        <source>[ Client ]  Vexmoor Multiplayer - Beta2</source>
        <translation>[ Client ]  Vexmoor Multijoueur - Beta2</translation>
    </message>
    <message>
        <source>Looking for games on the local network...</source>
        <translation>Recherche de parties sur le réseau local…</translation>
    </message>
    <message>
        <source>No game on the local network yet: they appear here as they are hosted.</source>
        <translation>Aucune partie sur le réseau local pour l’instant&#xa0;: elles apparaissent ici dès qu’elles sont hébergées.</translation>
    </message>
    <message>
        <source>Games on the local network cannot be found automatically here (no Avahi service). Type the host&apos;s address above.</source>
        <translation>Impossible de trouver automatiquement les parties du réseau local ici (pas de service Avahi). Saisis l’adresse de l’hôte ci-dessus.</translation>
    </message>
    <message>
        <source>1 game found on the local network</source>
        <extracomment>exactly one game</extracomment>
        <translation>1 partie trouvée sur le réseau local</translation>
    </message>
    <message>
        <source>More games are announced than shown</source>
        <translation>D’autres parties attendent de la place</translation>
    </message>
    <message numerus="yes">
        <source>%n games found on the local network</source>
        <extracomment>two or more games</extracomment>
        <translation>
            <numerusform>%n partie trouvée sur le réseau local</numerusform>
            <numerusform>%n parties trouvées sur le réseau local</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vexmoor::Tvexmoor_host</name>
    <message>
        <source>[ Host ] Vexmoor Multiplayer - Beta2</source>
        <translation>[ Hôte ] Vexmoor Multijoueur - Beta2</translation>
    </message>
    <message>
        <source>[» Announced on the local network as &quot;%1&quot;</source>
        <translation>[» Annoncée sur le réseau local sous «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>Announced on the local network: players there find this game in their list.</source>
        <translation>Annoncée sur le réseau local&#xa0;: les joueurs y trouvent cette partie dans leur liste.</translation>
    </message>
    <message>
        <source>Not announced on the local network (no Avahi daemon answers): players join by this address.</source>
        <translation>Non annoncée sur le réseau local (aucun démon Avahi ne répond)&#xa0;: les joueurs se connectent à cette adresse.</translation>
    </message>
    <message>
        <source>[» Another game on the local network has this name: announced as &quot;%1&quot;</source>
        <translation>[» Une autre partie du réseau local porte ce nom&#xa0;: annoncée sous «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>Announced on the local network under the name in the log, since another game there has this name: players there find this game in their list under that name.</source>
        <translation>Annoncée sur le réseau local sous le nom indiqué dans le journal, car une autre partie y porte ce nom&#xa0;: les joueurs y trouvent cette partie dans leur liste sous ce nom.</translation>
    </message>
    <message>
        <source>Open to the internet</source>
        <translation>Ouvrir à Internet</translation>
    </message>
    <message>
        <source>Copy invitation</source>
        <translation>Copier l’invitation</translation>
    </message>
    <message>
        <source>[» Open to the internet: anyone who has your address can join while the server is active</source>
        <translation>[» Ouvert à Internet&#xa0;: quiconque a ton adresse peut te rejoindre tant que le serveur est actif</translation>
    </message>
    <message>
        <source>Join my Vexmoor duel: open %1, or connect to %2, port %3, in Vexmoor&apos;s client window.</source>
        <translation>Rejoins mon duel Vexmoor&#xa0;: ouvre %1, ou connecte-toi à %2, port %3, dans la fenêtre client de Vexmoor.</translation>
    </message>
    <message>
        <source>[» Invitation copied: send it to your friend</source>
        <translation>[» Invitation copiée&#xa0;: envoie-la à ton ami</translation>
    </message>
    <message>
        <source>[» To let them in, forward TCP port %1 on your router to %2, port %1, by hand (see Help)</source>
        <translation>[» Pour les laisser entrer, redirige à la main le port TCP %1 de ton routeur vers %2, port %1 (voir l’aide)</translation>
    </message>
    <message>
        <source>[» Closed to the internet: your router no longer lets friends outside in</source>
        <translation>[» Fermé à Internet&#xa0;: ton routeur ne laisse plus entrer d’amis de l’extérieur</translation>
    </message>
    <message>
        <source>[» Asking your router to let friends outside your network in...</source>
        <translation>[» Demande à ton routeur de laisser entrer des amis hors de ton réseau…</translation>
    </message>
    <message>
        <source>Asking your router to let friends outside your network in.</source>
        <translation>Demande à ton routeur de laisser entrer des amis hors de ton réseau.</translation>
    </message>
    <message>
        <source>[» Port %1 is taken on your router: using %2</source>
        <translation>[» Le port %1 est pris sur ton routeur&#xa0;: utilisation du port %2</translation>
    </message>
    <message>
        <source>Open to the internet: friends outside your network join at %1, port %2.</source>
        <translation>Ouvert à Internet&#xa0;: tes amis hors de ton réseau te rejoignent à %1, port %2.</translation>
    </message>
    <message>
        <source>[» Open to the internet: friends outside your network join at %1</source>
        <translation>[» Ouvert à Internet&#xa0;: tes amis hors de ton réseau te rejoignent à %1</translation>
    </message>
    <message>
        <source>Your router did not answer (UPnP and NAT-PMP are off or missing): friends outside your network cannot join</source>
        <translation>Ton routeur n’a pas répondu (UPnP et NAT-PMP sont désactivés ou absents)&#xa0;: tes amis hors de ton réseau ne peuvent pas te rejoindre</translation>
    </message>
    <message>
        <source>Your router is itself behind another router (double NAT)</source>
        <translation>Ton routeur est lui-même derrière un autre routeur (double NAT)</translation>
    </message>
    <message>
        <source>Your router refused to open port %1 (%2): friends outside your network cannot join</source>
        <translation>Ton routeur a refusé d’ouvrir le port %1 (%2)&#xa0;: tes amis hors de ton réseau ne peuvent pas te rejoindre</translation>
    </message>
    <message>
        <source>Your router cannot be asked: libminiupnpc17 and libnatpmp1 are not installed</source>
        <translation>Impossible d’interroger ton routeur&#xa0;: libminiupnpc17 et libnatpmp1 ne sont pas installées</translation>
    </message>
</context>
</TS>
