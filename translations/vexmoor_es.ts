<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DuelPages</name>
    <message>
        <source>your battlefield</source>
        <translation>tu campo de batalla</translation>
    </message>
    <message>
        <source> Set here </source>
        <translation> Coloca aquí </translation>
    </message>
    <message>
        <source>Send battlefield</source>
        <extracomment>button with an icon: room for about 20 characters</extracomment>
        <translation>Enviar campo</translation>
    </message>
    <message>
        <source>Left-click: place Victim</source>
        <translation>Clic izquierdo: víctima</translation>
    </message>
    <message>
        <source>Right-click: place Dragon</source>
        <translation>Clic derecho: dragón</translation>
    </message>
    <message>
        <source>Victims left:</source>
        <extracomment>room: 100 px, about 14 characters</extracomment>
        <translation>Víctimas:</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Dragons left:</source>
        <extracomment>room: 100 px, about 14 characters</extracomment>
        <translation>Dragones:</translation>
    </message>
    <message>
        <source>[ result ]</source>
        <translation>[ resultado ]</translation>
    </message>
    <message>
        <source>enemy battlefield</source>
        <translation>campo enemigo</translation>
    </message>
    <message>
        <source> Bomb here </source>
        <translation> Bombardea aquí </translation>
    </message>
    <message>
        <source>Vexmoor!</source>
        <translation>¡Vexmoor!</translation>
    </message>
    <message>
        <source>Bombed Victims:</source>
        <translation>Víctimas bombardeadas:</translation>
    </message>
    <message>
        <source>Bombed Dragons:</source>
        <translation>Dragones bombardeados:</translation>
    </message>
    <message>
        <source>5 fields left</source>
        <translation>quedan 5 casillas</translation>
    </message>
</context>
<context>
    <name>SlotWindow</name>
    <message>
        <source>Slot 1</source>
        <translation>Ranura 1</translation>
    </message>
    <message>
        <source>type</source>
        <translation>tipo</translation>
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
        <translation>Ranura 2</translation>
    </message>
    <message>
        <source>Slot 3</source>
        <translation>Ranura 3</translation>
    </message>
    <message>
        <source>Price for saving: $0</source>
        <translation>Precio por guardar: $0</translation>
    </message>
    <message>
        <source>close</source>
        <comment>goes back to the game without saving, loading or deleting</comment>
        <extracomment>button with an icon: room for about 11 characters</extracomment>
        <translation>volver</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About...</source>
        <translation>Acerca de…</translation>
    </message>
    <message>
        <source>Vexmoor v2.0 - made by the Vexmoor team</source>
        <translation>Vexmoor v2.0 - del equipo Vexmoor</translation>
    </message>
    <message>
        <source>Contact: team@vexmoor.example.org</source>
        <translation>Contacto: team@vexmoor.example.org</translation>
    </message>
    <message>
        <source>The idea comes from Ashgrove, the web game</source>
        <translation>La idea viene de Ashgrove, el juego web</translation>
    </message>
    <message>
        <source>made by the Ashgrove crew</source>
        <translation>del equipo de Ashgrove</translation>
    </message>
    <message>
        <source>Many thanks to</source>
        <translation>Muchas gracias a</translation>
    </message>
    <message>
        <source>the Vexmoor art crew for the pictures</source>
        <translation>los grafistas de Vexmoor por las imágenes</translation>
    </message>
    <message>
        <source>the Vexmoor test crew for many bombings</source>
        <translation>los probadores de Vexmoor por tantos bombardeos</translation>
    </message>
    <message>
        <source>the duel testers of Multiplayer Beta2</source>
        <translation>los probadores de duelos de Multijugador Beta2</translation>
    </message>
    <message>
        <source>the writers of the help text</source>
        <translation>los autores del texto de ayuda</translation>
    </message>
    <message>
        <source>everyone who sent in a bug report</source>
        <translation>todos los que informaron de un error</translation>
    </message>
    <message>
        <source>the Ashgrove forum</source>
        <translation>el foro de Ashgrove</translation>
    </message>
    <message>
        <source>and the rest of the Ashgrove community</source>
        <translation>y el resto de la comunidad de Ashgrove</translation>
    </message>
    <message>
        <source>Thanks to the Qt toolkit for the windows:</source>
        <translation>Gracias al toolkit Qt por las ventanas:</translation>
    </message>
    <message>
        <source>https://www.qt.io</source>
        <translation>https://www.qt.io</translation>
    </message>
    <message>
        <source>&quot;Spare the Dragons, bomb the Victims!&quot;</source>
        <translation>«¡Perdona a los dragones, bombardea a las víctimas!»</translation>
    </message>
    <message>
        <source>Vexmoor is freeware - (c) 2026 the Vexmoor team</source>
        <translation>Vexmoor es software gratuito - (c) 2026 el equipo Vexmoor</translation>
    </message>
    <message>
        <source>Ashgrove (c) the Ashgrove crew</source>
        <translation>Ashgrove (c) el equipo de Ashgrove</translation>
    </message>
    <message>
        <source>Vexmoor v1.0 (c) 2025 the Vexmoor team</source>
        <translation>Vexmoor v1.0 (c) 2025 el equipo Vexmoor</translation>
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
        <translation>Web de Vexmoor</translation>
    </message>
    <message>
        <source>close</source>
        <comment>closes the window</comment>
        <translation>cerrar</translation>
    </message>
</context>
<context>
    <name>TDisclaimer</name>
    <message>
        <source>Disclaimer - Please read carefully</source>
        <translation>Aviso legal - léelo con atención</translation>
    </message>
    <message>
        <source>Thank you for downloading Vexmoor!</source>
        <translation>Gracias por descargar Vexmoor.</translation>
    </message>
    <message>
        <source>Please read the following text carefully. It contains important informations.</source>
        <translation>Lee con cuidado el texto siguiente. Es importante.</translation>
    </message>
    <message>
        <source>Loading license.txt, please wait...</source>
        <translation>Cargando license.txt…</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Acepto</translation>
    </message>
    <message>
        <source>I don&apos;t agree. Close Vexmoor.</source>
        <translation>No acepto. Cerrar Vexmoor.</translation>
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
        <translation>Jugador «»</translation>
    </message>
    <message>
        <source>game type</source>
        <translation>tipo de partida</translation>
    </message>
    <message>
        <source>Money: $</source>
        <translation>Saldo: $</translation>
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
        <translation> Bombardea aquí </translation>
    </message>
    <message>
        <source>Vexmoor!</source>
        <translation>¡Vexmoor!</translation>
    </message>
    <message>
        <source>Bombed Victims:</source>
        <translation>Víctimas bombardeadas:</translation>
    </message>
    <message>
        <source>Bombed Dragons:</source>
        <translation>Dragones bombardeados:</translation>
    </message>
    <message>
        <source>Next round</source>
        <translation>Otra ronda</translation>
    </message>
    <message>
        <source>Gain per Victim:</source>
        <translation>Por víctima:</translation>
    </message>
    <message>
        <source>Loss per Dragon:</source>
        <translation>Por dragón:</translation>
    </message>
    <message>
        <source>Total gain / loss:</source>
        <translation>Balance:</translation>
    </message>
    <message>
        <source>$0</source>
        <translation>$0</translation>
    </message>
    <message>
        <source>Hits:</source>
        <extracomment>room for about 8 characters</extracomment>
        <translation>Aciertos:</translation>
    </message>
    <message>
        <source>Miss:</source>
        <extracomment>room for about 8 characters</extracomment>
        <translation>Fallos:</translation>
    </message>
    <message>
        <source>Ashgrove</source>
        <translation>Ashgrove</translation>
    </message>
    <message>
        <source>WITH MULTIPLAYER BETA2</source>
        <translation>CON MULTIJUGADOR BETA2</translation>
    </message>
    <message>
        <source>by the Vexmoor team</source>
        <translation>del equipo Vexmoor</translation>
    </message>
    <message>
        <source>Vexmoor v2.0 with Multiplayer Beta2 by the Vexmoor team</source>
        <translation>Vexmoor v2.0 con Multijugador Beta2 del equipo Vexmoor</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Singleplayer</source>
        <translation>&amp;Un jugador</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Multiplayer</source>
        <translation>&amp;Multijugador</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Statistic</source>
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Config</source>
        <translation>&amp;Ajustes</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Endless game</source>
        <translation>Partida &amp;sin fin</translation>
    </message>
    <message>
        <source>&amp;100 dead Victims</source>
        <translation>&amp;100 víctimas muertas</translation>
    </message>
    <message>
        <source>&amp;200 dead Victims</source>
        <translation>&amp;200 víctimas muertas</translation>
    </message>
    <message>
        <source>&amp;Load game</source>
        <translation>&amp;Cargar partida</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>&amp;Guardar partida</translation>
    </message>
    <message>
        <source>&amp;Delete savegame</source>
        <translation>&amp;Borrar partida guardada</translation>
    </message>
    <message>
        <source>&amp;Host game</source>
        <translation>&amp;Crear partida</translation>
    </message>
    <message>
        <source>&amp;Join game</source>
        <translation>&amp;Unirse a una partida</translation>
    </message>
    <message>
        <source>Duel the &amp;computer</source>
        <translation>Duelo contra el &amp;ordenador</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Disclaimer / License</source>
        <translation>Aviso legal / &amp;Licencia</translation>
    </message>
    <message>
        <source>&amp;Ashgrove: the game that inspired Vexmoor</source>
        <translation>&amp;Ashgrove: el juego que inspiró Vexmoor</translation>
    </message>
    <message>
        <source>&amp;Vexmoor homepage (German)</source>
        <translation>Web de &amp;Vexmoor (en alemán)</translation>
    </message>
    <message>
        <source>A&amp;bout...</source>
        <translation>Acerca &amp;de…</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>S&amp;onido</translation>
    </message>
</context>
<context>
    <name>THelp</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Loading help.txt, please wait...</source>
        <translation>Cargando help.txt…</translation>
    </message>
    <message>
        <source>close</source>
        <comment>closes the window</comment>
        <translation>cerrar</translation>
    </message>
</context>
<context>
    <name>TSetup</name>
    <message>
        <source>personal sadism</source>
        <translation>sadismo personal</translation>
    </message>
    <message>
        <source>Name - Singleplayer</source>
        <translation>Nombre - Un jugador</translation>
    </message>
    <message>
        <source>Name - Multiplayer</source>
        <translation>Nombre - Multijugador</translation>
    </message>
    <message>
        <source>Servername</source>
        <translation>Nombre del servidor</translation>
    </message>
    <message>
        <source>show splash-screen</source>
        <translation>pantalla de inicio</translation>
    </message>
    <message>
        <source>fade effect</source>
        <translation>fundido</translation>
    </message>
    <message>
        <source>cancel</source>
        <extracomment>button with an icon, closes the window without keeping the changes: room for about 8 characters</extracomment>
        <translation>cancelar</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>button with an icon, asks to restore the default settings: room for about 9 characters</extracomment>
        <translation>restaurar</translation>
    </message>
    <message>
        <source>close</source>
        <comment>keeps the settings and closes the window</comment>
        <extracomment>button with an icon: room for about 8 characters</extracomment>
        <translation>aceptar</translation>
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
        <translation>Ver estadísticas</translation>
    </message>
    <message>
        <source>Double kills:</source>
        <translation>Dobles bajas:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Triple kills:</source>
        <translation>Triples bajas:</translation>
    </message>
    <message>
        <source>Master kills:</source>
        <translation>Bajas maestras:</translation>
    </message>
    <message>
        <source>Ultra kills:</source>
        <translation>Ultrasádicas:</translation>
    </message>
    <message>
        <source>Killed Victims:</source>
        <translation>Víctimas muertas:</translation>
    </message>
    <message>
        <source>Killed Dragons:</source>
        <translation>Dragones caídos:</translation>
    </message>
    <message>
        <source># of games:</source>
        <translation>Bombardeos:</translation>
    </message>
    <message>
        <source>Total hits:</source>
        <translation>Aciertos:</translation>
    </message>
    <message>
        <source>Total misses:</source>
        <translation>Fallos:</translation>
    </message>
    <message>
        <source>Money won:</source>
        <translation>Dinero ganado:</translation>
    </message>
    <message>
        <source>Money lost:</source>
        <translation>Dinero perdido:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Tstat</name>
    <message>
        <source>Game statistic</source>
        <translation>Estadísticas del juego</translation>
    </message>
    <message>
        <source>Double kills:</source>
        <translation>Dobles bajas:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Triple kills:</source>
        <translation>Triples bajas:</translation>
    </message>
    <message>
        <source>Master kills:</source>
        <translation>Bajas maestras:</translation>
    </message>
    <message>
        <source>Ultra kills:</source>
        <translation>Ultrasádicas:</translation>
    </message>
    <message>
        <source>Killed Victims:</source>
        <translation>Víctimas muertas:</translation>
    </message>
    <message>
        <source>Killed Dragons:</source>
        <translation>Dragones caídos:</translation>
    </message>
    <message>
        <source># of games:</source>
        <translation>Bombardeos:</translation>
    </message>
    <message>
        <source>Total hits:</source>
        <translation>Aciertos:</translation>
    </message>
    <message>
        <source>Total misses:</source>
        <translation>Fallos:</translation>
    </message>
    <message>
        <source>Money won:</source>
        <translation>Dinero ganado:</translation>
    </message>
    <message>
        <source>Money lost:</source>
        <translation>Dinero perdido:</translation>
    </message>
    <message>
        <source>Loading statistic... please wait.</source>
        <translation>Cargando estadísticas…</translation>
    </message>
    <message>
        <source>Show a .stat file</source>
        <translation>Ver un .stat</translation>
    </message>
    <message>
        <source>Load a Vexmoor statistic file to view it (e.g. from a fried)</source>
        <translation>Cargar un archivo de estadísticas de Vexmoor para verlo (p. ej., de un amigo)</translation>
    </message>
    <message>
        <source>Save as .stat file</source>
        <translation>Guardar .stat</translation>
    </message>
    <message>
        <source>Save your statistic to a file to send it e.g. to your friend</source>
        <translation>Guardar tus estadísticas en un archivo, p. ej., para un amigo</translation>
    </message>
    <message>
        <source>Reload statistic</source>
        <translation>Recargar estadísticas</translation>
    </message>
    <message>
        <source>Delete statistic</source>
        <translation>Borrar estadísticas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Tvexmoor_client</name>
    <message>
        <source>[ Client ]  Vexmoor Multiplayer - Beta2</source>
        <translation>[ Cliente ]  Vexmoor Multijugador - Beta2</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>localhost</source>
        <translation>localhost</translation>
    </message>
    <message>
        <source>connect to server</source>
        <translation>conectar al servidor</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Otra vez</translation>
    </message>
    <message>
        <source>Restart game to play again</source>
        <translation>Reinicia la partida para volver a jugar</translation>
    </message>
    <message>
        <source>Right-click for more options</source>
        <translation>Clic derecho para más opciones</translation>
    </message>
    <message>
        <source>Vexmoor MP Beta2</source>
        <translation>Vexmoor MP Beta2</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>Conectar al servidor</translation>
    </message>
    <message>
        <source>Disconnect from server</source>
        <translation>Desconectar del servidor</translation>
    </message>
    <message>
        <source>Your battlefield</source>
        <translation>Tu campo de batalla</translation>
    </message>
    <message>
        <source>Enemy battlefield</source>
        <translation>Campo de batalla enemigo</translation>
    </message>
    <message>
        <source>Erase log</source>
        <translation>Borrar registro</translation>
    </message>
    <message>
        <source>Save log to file...</source>
        <translation>Guardar registro…</translation>
    </message>
    <message>
        <source>Erase chat</source>
        <translation>Borrar chat</translation>
    </message>
    <message>
        <source>Save chat to file...</source>
        <translation>Guardar chat…</translation>
    </message>
    <message>
        <source>Games on the local network: choose one to fill in its address</source>
        <translation>Partidas en la red local: elige una para rellenar su dirección</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Partidas en la red local</translation>
    </message>
</context>
<context>
    <name>Tvexmoor_host</name>
    <message>
        <source>[ Host ] Vexmoor Multiplayer - Beta2</source>
        <translation>[ Anfitrión ] Vexmoor Multijugador - Beta2</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>Server- / Sessionname</source>
        <translation>Servidor / sesión</translation>
    </message>
    <message>
        <source>Server active</source>
        <translation>Servidor activo</translation>
    </message>
    <message>
        <source>0.0.0.0</source>
        <translation>0.0.0.0</translation>
    </message>
    <message>
        <source>Allow client to restart game</source>
        <translation>El cliente puede reiniciar</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Otra vez</translation>
    </message>
    <message>
        <source>Restart game to play again</source>
        <translation>Reinicia la partida para volver a jugar</translation>
    </message>
    <message>
        <source>Right-click for more options</source>
        <translation>Clic derecho para más opciones</translation>
    </message>
    <message>
        <source>Vexmoor MP Beta2</source>
        <translation>Vexmoor MP Beta2</translation>
    </message>
    <message>
        <source>Start server</source>
        <translation>Iniciar servidor</translation>
    </message>
    <message>
        <source>Close server</source>
        <translation>Cerrar servidor</translation>
    </message>
    <message>
        <source>Your battlefield</source>
        <translation>Tu campo de batalla</translation>
    </message>
    <message>
        <source>Enemy battlefield</source>
        <translation>Campo de batalla enemigo</translation>
    </message>
    <message>
        <source>Erase log</source>
        <translation>Borrar registro</translation>
    </message>
    <message>
        <source>Save log to file...</source>
        <translation>Guardar registro…</translation>
    </message>
    <message>
        <source>Erase chat</source>
        <translation>Borrar chat</translation>
    </message>
    <message>
        <source>Save chat to file...</source>
        <translation>Guardar chat…</translation>
    </message>
</context>
<context>
    <name>vexmoor::Art</name>
    <message>
        <source>Reload</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>bomb the Victims, spare the Dragons</source>
        <translation>bombardea a las víctimas, perdona a los dragones</translation>
    </message>
</context>
<context>
    <name>vexmoor::CellImage</name>
    <message>
        <source>plain</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>marcada</translation>
    </message>
    <message>
        <source>Victim</source>
        <translation>Víctima</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Dragón</translation>
    </message>
    <message>
        <source>bombed Victim</source>
        <translation>víctima bombardeada</translation>
    </message>
    <message>
        <source>bombed Dragon</source>
        <translation>dragón bombardeado</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Fila %1, columna %2: %3</translation>
    </message>
</context>
<context>
    <name>vexmoor::Core</name>
    <message>
        <source>a name has at most 31 characters, all of Windows-1252, none a control character and none &quot;ÿ&quot;</source>
        <translation>un nombre tiene como mucho 31 caracteres, todos de Windows-1252, ninguno de control y ninguna «ÿ»</translation>
    </message>
    <message>
        <source>Double kill</source>
        <translation>Doble baja</translation>
    </message>
    <message>
        <source>Triple kill!</source>
        <translation>¡Triple baja!</translation>
    </message>
    <message>
        <source>Master kill!</source>
        <translation>¡Baja maestra!</translation>
    </message>
    <message>
        <source>Ultra sadistic kill!</source>
        <translation>¡Baja ultrasádica!</translation>
    </message>
    <message>
        <source>Bombed Victims:</source>
        <translation>Víctimas bombardeadas:</translation>
    </message>
    <message>
        <source>Bombed Dragons:</source>
        <translation>Dragones bombardeados:</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Endless game</source>
        <translation>Partida sin fin</translation>
    </message>
    <message>
        <source>100 dead Victims</source>
        <translation>100 víctimas muertas</translation>
    </message>
    <message>
        <source>100 killed Victims</source>
        <translation>100 víctimas muertas</translation>
    </message>
    <message>
        <source>200 dead Victims</source>
        <translation>200 víctimas muertas</translation>
    </message>
    <message>
        <source>200 killed Victims</source>
        <translation>200 víctimas muertas</translation>
    </message>
    <message>
        <source>Only 5 fields max!</source>
        <translation>¡5 casillas como máximo!</translation>
    </message>
    <message>
        <source>Ready to bomb!!!</source>
        <translation>¡¡¡Listo para bombardear!!!</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Otra vez</translation>
    </message>
    <message>
        <source>[ denied ]</source>
        <translation>[ denegado ]</translation>
    </message>
    <message>
        <source>[ result ]</source>
        <translation>[ resultado ]</translation>
    </message>
    <message>
        <source>[ You won ]</source>
        <translation>[ Ganaste ]</translation>
    </message>
    <message>
        <source>[ You lost ]</source>
        <translation>[ Perdiste ]</translation>
    </message>
    <message>
        <source>[ Draw ]</source>
        <translation>[ Empate ]</translation>
    </message>
    <message>
        <source>No data present</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>Damaged savegame</source>
        <translation>Partida dañada</translation>
    </message>
    <message>
        <source>Unreadable savegame</source>
        <translation>Partida ilegible</translation>
    </message>
    <message>
        <source>Congratulation! You won! Your Money after killing %1 Victims is $%2!</source>
        <translation>¡Enhorabuena! ¡Has ganado! Tras matar a %1 víctimas tienes $%2.</translation>
    </message>
    <message>
        <source>Bombed Victims: %1</source>
        <translation>Víctimas bombardeadas: %1</translation>
    </message>
    <message>
        <source>Bombed Dragons: %1</source>
        <translation>Dragones bombardeados: %1</translation>
    </message>
    <message>
        <source>Victims Bombed! %1 hits, %2 miss -- %3</source>
        <translation>¡Víctimas bombardeadas! Aciertos: %1, fallos: %2 – %3</translation>
    </message>
    <message>
        <source>Save game [ $%1 ]</source>
        <translation>Guardar partida [ $%1 ]</translation>
    </message>
    <message>
        <source>Price for saving: $%1</source>
        <translation>Precio por guardar: $%1</translation>
    </message>
    <message>
        <source>Server active</source>
        <translation>Servidor activo</translation>
    </message>
    <message>
        <source>Server closed</source>
        <translation>Servidor cerrado</translation>
    </message>
    <message>
        <source>Connected to server!</source>
        <translation>¡Conectado al servidor!</translation>
    </message>
    <message>
        <source>Disconnected from server!</source>
        <translation>¡Desconectado del servidor!</translation>
    </message>
    <message>
        <source>Could not connect to server!</source>
        <translation>¡No se pudo conectar al servidor!</translation>
    </message>
    <message>
        <source>Could not disconnect from server!</source>
        <translation>¡No se pudo desconectar del servidor!</translation>
    </message>
    <message>
        <source>Sending positions...</source>
        <translation>Enviando posiciones…</translation>
    </message>
    <message>
        <source>Sending positions... ...OK!</source>
        <translation>Enviando posiciones… ¡OK!</translation>
    </message>
    <message>
        <source>[game] New game started!</source>
        <translation>[partida] ¡Nueva partida empezada!</translation>
    </message>
    <message>
        <source>Connection from %1</source>
        <translation>Conexión desde %1</translation>
    </message>
    <message>
        <source>Client connected! Sending &amp; getting informations...</source>
        <translation>¡Cliente conectado! Enviando y recibiendo información…</translation>
    </message>
    <message>
        <source>Refused &quot;[res]&quot; from &quot;%1&quot;: no restart-privilege</source>
        <translation>«[res]» de «%1» rechazado: sin derecho a reiniciar</translation>
    </message>
    <message>
        <source>Refused &quot;[res]&quot; from an unnamed client: no restart-privilege</source>
        <translation>«[res]» de un cliente sin nombre rechazado: sin derecho a reiniciar</translation>
    </message>
    <message>
        <source>Client %1 disconnected</source>
        <translation>Cliente %1 desconectado</translation>
    </message>
    <message>
        <source>Unnamed client disconnected</source>
        <translation>Cliente sin nombre desconectado</translation>
    </message>
    <message>
        <source>Connected to server! Sending &amp; getting informations...</source>
        <translation>¡Conectado al servidor! Enviando y recibiendo información…</translation>
    </message>
    <message>
        <source>Restart-privilege granted</source>
        <translation>Derecho a reiniciar concedido</translation>
    </message>
    <message>
        <source>Restart-privilege denied</source>
        <translation>Derecho a reiniciar denegado</translation>
    </message>
    <message>
        <source>Could not receive server-informations!</source>
        <translation>¡No llegó la información del servidor!</translation>
    </message>
    <message>
        <source>Positions received! Bombfield enabled!</source>
        <translation>¡Posiciones recibidas! ¡Campo de batalla activado!</translation>
    </message>
    <message>
        <source>Client disconnected!</source>
        <translation>¡Cliente desconectado!</translation>
    </message>
    <message>
        <source>Server closed!</source>
        <translation>¡Servidor cerrado!</translation>
    </message>
    <message>
        <source>Can not close while server is active!</source>
        <translation>¡La ventana no se cierra mientras el servidor esté activo!</translation>
    </message>
    <message>
        <source>Can not close while client is active!</source>
        <translation>¡La ventana no se cierra mientras el cliente esté activo!</translation>
    </message>
    <message>
        <source>Connection from %1 refused: too many connections from that address</source>
        <translation>Conexión desde %1 rechazada: demasiadas conexiones desde esa dirección</translation>
    </message>
    <message>
        <source>Connection from %1 refused: too many connections</source>
        <translation>Conexión desde %1 rechazada: demasiadas conexiones</translation>
    </message>
    <message>
        <source>[game] You won against %1!</source>
        <translation>[partida] ¡Has ganado contra %1!</translation>
    </message>
    <message>
        <source>[game] You lost against %1!</source>
        <translation>[partida] ¡Has perdido contra %1!</translation>
    </message>
    <message>
        <source>[game] Draw against %1!</source>
        <translation>[partida] ¡Empate contra %1!</translation>
    </message>
    <message>
        <source>[game] %1 won!</source>
        <translation>[partida] ¡%1 ha ganado!</translation>
    </message>
    <message>
        <source>[game] %1 lost!</source>
        <translation>[partida] ¡%1 ha perdido!</translation>
    </message>
    <message>
        <source>[game] %1 bombed a draw!</source>
        <translation>[partida] ¡%1 ha empatado!</translation>
    </message>
    <message>
        <source>Connected with &quot;%1&quot;!</source>
        <translation>¡Conectado con «%1»!</translation>
    </message>
    <message>
        <source>Refused positions (%1): &quot;%2&quot;</source>
        <translation>Posiciones rechazadas (%1): «%2»</translation>
    </message>
    <message>
        <source>Could not save game to &quot;%1&quot;! The player name has more than %2 characters; please choose a shorter name in the settings.</source>
        <translation>¡No se pudo guardar la partida en «%1»! El nombre del jugador tiene más de %2 caracteres; elige un nombre más corto en los ajustes.</translation>
    </message>
    <message>
        <source>Could not save game to &quot;%1&quot;! The player name holds &quot;ÿ&quot;, which a savegame cannot keep; please choose another name in the settings.</source>
        <translation>¡No se pudo guardar la partida en «%1»! El nombre del jugador contiene «ÿ», que una partida guardada no puede conservar; elige otro nombre en los ajustes.</translation>
    </message>
    <message>
        <source>Savegame already exists. Overwrite?</source>
        <translation>La partida guardada ya existe. ¿Sobrescribirla?</translation>
    </message>
    <message>
        <source>Could not save game to &quot;%1&quot;!</source>
        <translation>¡No se pudo guardar la partida en «%1»!</translation>
    </message>
    <message>
        <source>Could not load from file &quot;%1&quot;. File not found.</source>
        <translation>No se pudo cargar «%1». No se encontró el archivo.</translation>
    </message>
    <message>
        <source>Could not load from file &quot;%1&quot;. The file is damaged; nothing was loaded.</source>
        <translation>No se pudo cargar «%1». El archivo está dañado; no se ha cargado nada.</translation>
    </message>
    <message>
        <source>Could not load from file &quot;%1&quot;. The file cannot be read; nothing was loaded.</source>
        <translation>No se pudo cargar «%1». El archivo no se puede leer; no se ha cargado nada.</translation>
    </message>
    <message>
        <source>Delete savegame in %1?</source>
        <translation>¿Borrar la partida guardada en %1?</translation>
    </message>
    <message>
        <source>Savegame in %1 deleted!</source>
        <translation>¡Partida guardada en %1 borrada!</translation>
    </message>
    <message>
        <source>Could not delete file &quot;%1&quot;. File not found or write protected</source>
        <translation>No se pudo borrar «%1». El archivo no existe o está protegido contra escritura.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! Starting new statistic.</source>
        <translation>¡No se pudo cargar «%1»! Empiezan unas estadísticas nuevas.</translation>
    </message>
    <message>
        <source>Starting new statistic.</source>
        <translation>Empiezan unas estadísticas nuevas.</translation>
    </message>
    <message>
        <source>The computer starts learning afresh.</source>
        <translation>El ordenador vuelve a aprender desde cero.</translation>
    </message>
    <message>
        <source>Could not save statistic to &quot;%1&quot;!</source>
        <translation>¡No se pudieron guardar las estadísticas en «%1»!</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! The file cannot be read and could not be kept under another name. %2</source>
        <translation>¡No se pudo cargar «%1»! El archivo no se puede leer y no se pudo conservar con otro nombre. %2</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! The file is damaged and could not be kept under another name. %2</source>
        <translation>¡No se pudo cargar «%1»! El archivo está dañado y no se pudo conservar con otro nombre. %2</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! The file cannot be read; it was kept as &quot;%2&quot;. %3</source>
        <translation>¡No se pudo cargar «%1»! El archivo no se puede leer; se ha conservado como «%2». %3</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! The file is damaged; it was kept as &quot;%2&quot;. %3</source>
        <translation>¡No se pudo cargar «%1»! El archivo está dañado; se ha conservado como «%2». %3</translation>
    </message>
    <message>
        <source>The player name in &quot;%1&quot; cannot be used: %2. The game is loaded under your current name.</source>
        <translation>El nombre del jugador en «%1» no se puede usar: %2. La partida se carga con tu nombre actual.</translation>
    </message>
    <message>
        <source>Starting with the default settings.</source>
        <translation>El juego empieza con los ajustes predeterminados.</translation>
    </message>
    <message>
        <source>Your settings will not be saved.</source>
        <translation>Tus ajustes no se guardarán.</translation>
    </message>
    <message>
        <source>Could not load from file &quot;%1&quot;. It is not a file; nothing was loaded.</source>
        <translation>No se pudo cargar «%1». No es un archivo; no se ha cargado nada.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! It is not a file and could not be kept under another name. %2</source>
        <translation>¡No se pudo cargar «%1»! No es un archivo y no se pudo conservar con otro nombre. %2</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! It is not a file; it was kept as &quot;%2&quot;. %3</source>
        <translation>¡No se pudo cargar «%1»! No es un archivo; se ha conservado como «%2». %3</translation>
    </message>
    <message>
        <source>Not a file</source>
        <translation>No es un archivo</translation>
    </message>
    <message>
        <source>Please enter your name for singleplayer games</source>
        <translation>Escribe tu nombre para las partidas de un jugador</translation>
    </message>
    <message>
        <source>Your name for singleplayer games cannot be stored: %1.</source>
        <translation>Tu nombre para las partidas de un jugador no se puede guardar: %1.</translation>
    </message>
    <message>
        <source>Please enter your name for multiplayer games</source>
        <translation>Escribe tu nombre para las partidas multijugador</translation>
    </message>
    <message>
        <source>Your name for multiplayer games cannot be stored: %1.</source>
        <translation>Tu nombre para las partidas multijugador no se puede guardar: %1.</translation>
    </message>
    <message>
        <source>Please enter your servername for multiplayer games</source>
        <translation>Escribe el nombre de tu servidor para las partidas multijugador</translation>
    </message>
    <message>
        <source>Your servername cannot be stored: %1.</source>
        <translation>El nombre de tu servidor no se puede guardar: %1.</translation>
    </message>
    <message>
        <source>A name in &quot;%1&quot; cannot be used and is left blank: %2. Please enter another one in the settings.</source>
        <translation>Un nombre de «%1» no se puede usar y queda en blanco: %2. Escribe otro en los ajustes.</translation>
    </message>
    <message>
        <source>Starting a new duel record.</source>
        <translation>Empieza un nuevo historial de duelos.</translation>
    </message>
    <message>
        <source>Could not save the duel record to &quot;%1&quot;!</source>
        <translation>¡No se pudo guardar el historial de duelos en «%1»!</translation>
    </message>
    <message>
        <source>Slot%1</source>
        <extracomment>a slot in the delete questions, &quot;Slot1&quot; to &quot;Slot3&quot;; the sentence gives it its article</extracomment>
        <translation>la ranura %1</translation>
    </message>
    <message numerus="yes">
        <source>%n fields left</source>
        <translation>
            <numerusform>queda %n casilla</numerusform>
            <numerusform>quedan %n casillas</numerusform>
        </translation>
    </message>
    <message>
        <source>Starting a new hall of fame.</source>
        <translation>Empieza un nuevo salón de la fama.</translation>
    </message>
    <message>
        <source>Could not save the hall of fame to &quot;%1&quot;!</source>
        <translation>¡No se pudo guardar el salón de la fama en «%1»!</translation>
    </message>
</context>
<context>
    <name>vexmoor::DuelWindow</name>
    <message>
        <source>Save log to file</source>
        <translation>Guardar registro</translation>
    </message>
    <message>
        <source>Save chat to file</source>
        <translation>Guardar chat</translation>
    </message>
    <message>
        <source>Textfile - *.txt (*.txt);;Logfile - *.log (*.log);;All types - *.* (*)</source>
        <translation>Archivo de texto - *.txt (*.txt);;Registro - *.log (*.log);;Todos los tipos - *.* (*)</translation>
    </message>
    <message>
        <source>Could not save to file &quot;%1&quot;</source>
        <translation>No se pudo guardar en «%1».</translation>
    </message>
    <message>
        <source>Duel tally</source>
        <translation>Marcador del duelo</translation>
    </message>
    <message>
        <source>[» The computer plays at level %1</source>
        <translation>[» El ordenador juega en el nivel %1</translation>
    </message>
</context>
<context>
    <name>vexmoor::GameList</name>
    <message>
        <source>%1, session %2, at %3</source>
        <translation>%1, sesión %2, en %3</translation>
    </message>
    <message>
        <source>%1, session %2, announced as &quot;%3&quot;, at %4</source>
        <translation>%1, sesión %2, anunciada como «%3», en %4</translation>
    </message>
</context>
<context>
    <name>vexmoor::InfoText</name>
    <message>
        <source>… The rest of this file is not shown.</source>
        <translation>… El resto de este archivo no se muestra.</translation>
    </message>
</context>
<context>
    <name>vexmoor::Invitation</name>
    <message>
        <source>This address is too long to be the address of a game.</source>
        <translation>Esta dirección es demasiado larga para ser la de una partida.</translation>
    </message>
    <message>
        <source>Type the host&apos;s address, or paste the invitation link.</source>
        <translation>Escribe la dirección del anfitrión o pega el enlace de invitación.</translation>
    </message>
    <message>
        <source>Only Vexmoor invitation links (vexmoor://address:port) can be opened.</source>
        <translation>Solo se pueden abrir enlaces de invitación de Vexmoor (vexmoor://dirección:puerto).</translation>
    </message>
    <message>
        <source>An invitation link holds only an address and a port (no path, user name or options): this one was not opened.</source>
        <translation>Un enlace de invitación solo contiene una dirección y un puerto (sin ruta, usuario ni opciones): este no se ha abierto.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>El puerto debe ser un número del 1 al 65535.</translation>
    </message>
    <message>
        <source>This is not the address of a game: use an IPv4 address, a host name, or an IPv6 address in brackets.</source>
        <translation>Esta no es la dirección de una partida: usa una dirección IPv4, un nombre de equipo o una dirección IPv6 entre corchetes.</translation>
    </message>
</context>
<context>
    <name>vexmoor::Opponent</name>
    <message>
        <source>Greetings. My Victims are hidden and my Dragons are hungry.</source>
        <translation>Saludos. Mis víctimas están escondidas y mis dragones tienen hambre.</translation>
    </message>
    <message>
        <source>Welcome to the moor. Let the bombing begin!</source>
        <translation>Bienvenido al páramo. ¡Que empiece el bombardeo!</translation>
    </message>
    <message>
        <source>Five Victims, five Dragons. Find them if you can.</source>
        <translation>Cinco víctimas, cinco dragones. Encuéntralos si puedes.</translation>
    </message>
    <message>
        <source>Again! My field is set.</source>
        <translation>¡Otra vez! Mi campo de batalla está listo.</translation>
    </message>
    <message>
        <source>New moor, new Victims.</source>
        <translation>Nuevo páramo, nuevas víctimas.</translation>
    </message>
    <message>
        <source>My Dragons have moved. Try your luck.</source>
        <translation>Mis dragones se han movido. Prueba suerte.</translation>
    </message>
    <message>
        <source>Splendid carnage. Good game!</source>
        <translation>Una masacre espléndida. ¡Buena partida!</translation>
    </message>
    <message>
        <source>My bombs found their Victims.</source>
        <translation>Mis bombas encontraron a sus víctimas.</translation>
    </message>
    <message>
        <source>My bombs fed your Dragons. Well played!</source>
        <translation>Mis bombas alimentaron a tus dragones. ¡Bien jugado!</translation>
    </message>
    <message>
        <source>Too many Dragons down there. Good game.</source>
        <translation>Demasiados dragones ahí abajo. Buena partida.</translation>
    </message>
    <message>
        <source>A draw. The moor stays silent.</source>
        <translation>Empate. El páramo guarda silencio.</translation>
    </message>
    <message>
        <source>Even. Good game.</source>
        <translation>Igualados. Buena partida.</translation>
    </message>
    <message>
        <source>Duel against the computer</source>
        <translation>Duelo contra el ordenador</translation>
    </message>
</context>
<context>
    <name>vexmoor::Shell</name>
    <message>
        <source>The computer opponent could not be started (%1).</source>
        <translation>No se pudo iniciar al rival del ordenador (%1).</translation>
    </message>
    <message>
        <source>The computer opponent stopped: it was ended by signal %1.</source>
        <translation>El rival del ordenador se ha detenido: lo terminó la señal %1.</translation>
    </message>
    <message>
        <source>The computer opponent stopped with exit code %1.</source>
        <translation>El rival del ordenador se ha detenido con el código de salida %1.</translation>
    </message>
    <message>
        <source>Could not remember the chosen level in &quot;%1&quot;.</source>
        <translation>No se pudo recordar el nivel elegido en «%1».</translation>
    </message>
    <message>
        <source>The computer has learned nothing of your play yet.</source>
        <translation>El ordenador aún no ha aprendido nada de tu juego.</translation>
    </message>
    <message>
        <source>Forget what the computer has learned of your play? Its Hard level starts learning afresh.</source>
        <translation>¿Olvidar lo que el ordenador ha aprendido de tu juego? Su nivel Difícil volverá a aprender desde cero.</translation>
    </message>
    <message>
        <source>The computer opponent is still leaving its duel: try again in a moment.</source>
        <translation>El rival del ordenador aún está dejando su duelo: inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Could not delete &quot;%1&quot;: the computer still remembers what it learned.</source>
        <translation>No se pudo borrar «%1»: el ordenador sigue recordando lo que aprendió.</translation>
    </message>
    <message>
        <source>The computer has forgotten what it learned of your play.</source>
        <translation>El ordenador ha olvidado lo que aprendió de tu juego.</translation>
    </message>
    <message>
        <source>Could not remember the choice in &quot;%1&quot;.</source>
        <translation>No se ha podido guardar la elección en «%1».</translation>
    </message>
    <message>
        <source>You are connected to a game or on your way there: disconnect from it first, then open the invitation again.</source>
        <translation>Estás conectado a una partida o conectándote a ella: desconéctate primero y luego vuelve a abrir la invitación.</translation>
    </message>
    <message>
        <source>This game was loaded from a savegame: it has no place in the hall of fame, as the bombings before the load are not known.</source>
        <translation>Esta partida se cargó de una partida guardada: no tiene sitio en el salón de la fama, porque no se conocen los bombardeos anteriores a la carga.</translation>
    </message>
    <message>
        <source>Hall of fame</source>
        <translation>Salón de la fama</translation>
    </message>
    <message>
        <source>The richest balance of your endless game, $%1, has a place in the hall of fame. Your name:</source>
        <translation>El saldo más alto de tu partida sin fin, $%1, tiene un sitio en el salón de la fama. Tu nombre:</translation>
    </message>
    <message>
        <source>Please enter your name for the hall of fame.</source>
        <translation>Escribe tu nombre para el salón de la fama.</translation>
    </message>
    <message>
        <source>This name cannot be kept in the hall of fame: %1.</source>
        <translation>Este nombre no puede figurar en el salón de la fama: %1.</translation>
    </message>
    <message>
        <source>Your win has a place in the hall of fame of the game to %1 dead Victims (bombings: %2, money: $%3). Your name:</source>
        <translation>Tu victoria en la partida a %1 víctimas muertas tiene un sitio en el salón de la fama (bombardeos: %2, dinero: $%3). Tu nombre:</translation>
    </message>
</context>
<context>
    <name>vexmoor::SlotWindow</name>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>a slot&apos;s title: the player&apos;s name in this language&apos;s quotation marks</extracomment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>vexmoor::TAboutBox</name>
    <message>
        <source>About...</source>
        <translation>Acerca de…</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visitar %1</translation>
    </message>
</context>
<context>
    <name>vexmoor::TDelMenu</name>
    <message>
        <source>Manage savegames</source>
        <translation>Partidas guardadas</translation>
    </message>
    <message>
        <source>Slot%1</source>
        <translation>la ranura %1</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>borrar</translation>
    </message>
</context>
<context>
    <name>vexmoor::TDisclaimer</name>
    <message>
        <source>Disclaimer - Please read carefully</source>
        <translation>Aviso legal - léelo con atención</translation>
    </message>
    <message>
        <source>Could not load license.txt!</source>
        <translation>¡No se pudo cargar license.txt!</translation>
    </message>
    <message>
        <source>Please obtain an original copy of Vexmoor_v20.zip,</source>
        <translation>Consigue una copia original de Vexmoor_v20.zip</translation>
    </message>
    <message>
        <source>or unpack the zip-file with all included files.</source>
        <translation>o descomprime el archivo zip con todos sus archivos.</translation>
    </message>
    <message>
        <source>Close Vexmoor</source>
        <translation>Cerrar Vexmoor</translation>
    </message>
    <message>
        <source>Please use the buttons to agree or disagree</source>
        <translation>Usa los botones para aceptar o rechazar</translation>
    </message>
    <message>
        <source>license.txt</source>
        <comment>the name of the license file in this language</comment>
        <translation>license_es.txt</translation>
    </message>
</context>
<context>
    <name>vexmoor::TDuelRecord</name>
    <message>
        <source>Duel record</source>
        <translation>Historial de duelos</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Computer (Easy)</source>
        <translation>Ordenador (Fácil)</translation>
    </message>
    <message>
        <source>Computer (Normal)</source>
        <translation>Ordenador (Normal)</translation>
    </message>
    <message>
        <source>Computer (Hard)</source>
        <translation>Ordenador (Difícil)</translation>
    </message>
    <message numerus="yes">
        <source>%n draw(s)</source>
        <comment>the end of the duel tally</comment>
        <translation>
            <numerusform>%n empate</numerusform>
            <numerusform>%n empates</numerusform>
        </translation>
    </message>
    <message>
        <source>You %1 – %2 %3, %4</source>
        <comment>the duel tally: your wins, the opponent&apos;s wins, the opponent, the draws</comment>
        <translation>Tú %1 – %2 %3, %4</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Rival</translation>
    </message>
    <message>
        <source>Opponents, the most recent first</source>
        <translation>Rivales, los más recientes primero</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>You bombed:
won</source>
        <translation>Tus bombas:
ganados</translation>
    </message>
    <message>
        <source>You bombed:
drawn</source>
        <translation>Tus bombas:
empates</translation>
    </message>
    <message>
        <source>You bombed:
lost</source>
        <translation>Tus bombas:
perdidos</translation>
    </message>
    <message>
        <source>They bombed:
won</source>
        <translation>Sus bombas:
ganados</translation>
    </message>
    <message>
        <source>They bombed:
drawn</source>
        <translation>Sus bombas:
empates</translation>
    </message>
    <message>
        <source>They bombed:
lost</source>
        <translation>Sus bombas:
perdidos</translation>
    </message>
    <message>
        <source>Your bombings of the opponent&apos;s battlefield: how many you won, drew and lost</source>
        <translation>Tus bombardeos del campo de batalla rival: cuántos ganaste, empataste y perdiste</translation>
    </message>
    <message>
        <source>The opponent&apos;s bombings of your battlefield: how many the opponent won, drew and lost</source>
        <translation>Los bombardeos de tu campo de batalla por el rival: cuántos ganó, empató y perdió</translation>
    </message>
    <message>
        <source>For each opponent: how many of your bombings you won, drew and lost, then how many of the opponent&apos;s bombings the opponent won, drew and lost.</source>
        <translation>Para cada rival: cuántos de tus bombardeos ganaste, empataste y perdiste, y luego cuántos de sus bombardeos ganó, empató y perdió el rival.</translation>
    </message>
</context>
<context>
    <name>vexmoor::THallOfFame</name>
    <message>
        <source>Hall of fame</source>
        <translation>Salón de la fama</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Richest balance</source>
        <translation>Saldo más alto</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Endless game: the ten richest balances reached, the richest first</source>
        <translation>Partida sin fin: los diez saldos más altos alcanzados, el más alto primero</translation>
    </message>
    <message>
        <source>Bombings</source>
        <translation>Bombardeos</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>100 dead Victims: the ten best wins, fewest bombings first, then most money</source>
        <translation>100 víctimas muertas: las diez mejores victorias, primero las de menos bombardeos, luego las de más dinero</translation>
    </message>
    <message>
        <source>200 dead Victims: the ten best wins, fewest bombings first, then most money</source>
        <translation>200 víctimas muertas: las diez mejores victorias, primero las de menos bombardeos, luego las de más dinero</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Vaciar…</translation>
    </message>
    <message>
        <source>Empties all three tables of the hall of fame</source>
        <translation>Vacía las tres tablas del salón de la fama</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Clear the hall of fame? All three tables are emptied for good.</source>
        <translation>¿Vaciar el salón de la fama? Las tres tablas se vacían para siempre.</translation>
    </message>
</context>
<context>
    <name>vexmoor::THaupt</name>
    <message>
        <source>Next round</source>
        <translation>Otra ronda</translation>
    </message>
    <message>
        <source>Bomb the five marked cells</source>
        <translation>Bombardear las cinco casillas marcadas</translation>
    </message>
    <message>
        <source>Player &quot;%1&quot;</source>
        <translation>Jugador «%1»</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>&amp;Forget what the computer learned...</source>
        <translation>&amp;Olvidar lo que aprendió el ordenador…</translation>
    </message>
    <message>
        <source>Duel &amp;record</source>
        <translation>&amp;Historial de duelos</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>&amp;Guardar partida</translation>
    </message>
    <message>
        <source>&amp;Save game [ $%1 ]</source>
        <translation>&amp;Guardar partida [ $%1 ]</translation>
    </message>
    <message>
        <source>Hall of &amp;fame</source>
        <translation>&amp;Salón de la fama</translation>
    </message>
</context>
<context>
    <name>vexmoor::THelp</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Could not load help.txt!</source>
        <translation>¡No se pudo cargar help.txt!</translation>
    </message>
    <message>
        <source>Please obtain an original copy of Vexmoor_v13.zip,</source>
        <translation>Consigue una copia original de Vexmoor_v13.zip</translation>
    </message>
    <message>
        <source>or unpack the zip-file with all included files.</source>
        <translation>o descomprime el archivo zip con todos sus archivos.</translation>
    </message>
    <message>
        <source>help.txt</source>
        <comment>the name of the help file in this language</comment>
        <translation>help_es.txt</translation>
    </message>
</context>
<context>
    <name>vexmoor::TLadenMenu</name>
    <message>
        <source>Load game</source>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>load</source>
        <translation>cargar</translation>
    </message>
</context>
<context>
    <name>vexmoor::TSetup</name>
    <message>
        <source>personal sadism</source>
        <translation>sadismo personal</translation>
    </message>
    <message>
        <source>restore defaults?</source>
        <translation>¿Restaurar los valores predeterminados?</translation>
    </message>
</context>
<context>
    <name>vexmoor::TSpeicherMenu</name>
    <message>
        <source>Save game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>overwrite</source>
        <translation>sobrescribir</translation>
    </message>
    <message>
        <source>save</source>
        <translation>guardar</translation>
    </message>
</context>
<context>
    <name>vexmoor::TransportError</name>
    <message>
        <source>Connection refused. No Vexmoor Server running.</source>
        <translation>Conexión rechazada. No hay ningún servidor de Vexmoor en marcha.</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>El otro extremo restableció la conexión</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>No se encontró el equipo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Se agotó el tiempo de conexión</translation>
    </message>
    <message>
        <source>Message too long</source>
        <translation>Mensaje demasiado largo</translation>
    </message>
    <message>
        <source>Address already in use</source>
        <translation>La dirección ya está en uso</translation>
    </message>
    <message>
        <source>Can&apos;t assign requested address</source>
        <translation>No se puede asignar la dirección solicitada</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Operación no admitida</translation>
    </message>
    <message>
        <source>No route to host</source>
        <translation>No hay ruta hasta el equipo</translation>
    </message>
    <message>
        <source>Host is down</source>
        <translation>El equipo no está en marcha</translation>
    </message>
    <message>
        <source>Software caused connection abort</source>
        <translation>El software interrumpió la conexión</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>La red no está accesible</translation>
    </message>
    <message>
        <source>Not a WinSock error ?</source>
        <translation>¿No es un error de WinSock?</translation>
    </message>
</context>
<context>
    <name>vexmoor::Tshowstat</name>
    <message>
        <source>Show statistic</source>
        <translation>Ver estadísticas</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;!</source>
        <translation>¡No se pudo cargar «%1»!</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! The file cannot be read.</source>
        <translation>¡No se pudo cargar «%1»! El archivo no se puede leer.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot;! It is not a readable Vexmoor statistic file.</source>
        <translation>¡No se pudo cargar «%1»! No es un archivo de estadísticas de Vexmoor legible.</translation>
    </message>
</context>
<context>
    <name>vexmoor::Tstat</name>
    <message>
        <source>Game statistic</source>
        <translation>Estadísticas del juego</translation>
    </message>
    <message>
        <source>Open Vexmoor Statistic file</source>
        <translation>Abrir archivo de estadísticas de Vexmoor</translation>
    </message>
    <message>
        <source>Vexmoor Statistic file (*.stat)</source>
        <translation>Archivo de estadísticas de Vexmoor (*.stat)</translation>
    </message>
    <message>
        <source>Save Vexmoor Statistic file</source>
        <translation>Guardar archivo de estadísticas de Vexmoor</translation>
    </message>
    <message>
        <source>Vexmoor Statistic (*.stat)</source>
        <translation>Estadísticas de Vexmoor (*.stat)</translation>
    </message>
    <message>
        <source>Do you really want to delete your current statistic?</source>
        <translation>¿Seguro que quieres borrar tus estadísticas actuales?</translation>
    </message>
    <message>
        <source>&quot;Vexmoor.stat&quot; successfully deleted!</source>
        <translation>¡«Vexmoor.stat» borrado!</translation>
    </message>
    <message>
        <source>Could not delete &quot;Vexmoor.stat&quot;! File not found or write protected.</source>
        <translation>¡No se pudo borrar «Vexmoor.stat»! El archivo no existe o está protegido contra escritura.</translation>
    </message>
</context>
<context>
    <name>vexmoor::Tvexmoor_client</name>
    <message>
        <source>[ Client ]  Vexmoor Multiplayer - Beta2</source>
        <translation>[ Cliente ]  Vexmoor Multijugador - Beta2</translation>
    </message>
    <message>
        <source>Looking for games on the local network...</source>
        <translation>Buscando partidas en la red local…</translation>
    </message>
    <message>
        <source>No game on the local network yet: they appear here as they are hosted.</source>
        <translation>Aún no hay partidas en la red local: aparecen aquí en cuanto alguien las crea.</translation>
    </message>
    <message>
        <source>Games on the local network cannot be found automatically here (no Avahi service). Type the host&apos;s address above.</source>
        <translation>Aquí no se pueden encontrar automáticamente las partidas de la red local (no hay servicio Avahi). Escribe arriba la dirección del anfitrión.</translation>
    </message>
    <message>
        <source>1 game found on the local network</source>
        <extracomment>exactly one game</extracomment>
        <translation>1 partida encontrada en la red local</translation>
    </message>
    <message>
        <source>More games are announced than shown</source>
        <translation>Hay más partidas anunciadas que las mostradas</translation>
    </message>
    <message numerus="yes">
        <source>%n games found on the local network</source>
        <extracomment>two or more games</extracomment>
        <translation>
            <numerusform>%n partida encontrada en la red local</numerusform>
            <numerusform>%n partidas encontradas en la red local</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vexmoor::Tvexmoor_host</name>
    <message>
        <source>[ Host ] Vexmoor Multiplayer - Beta2</source>
        <translation>[ Anfitrión ] Vexmoor Multijugador - Beta2</translation>
    </message>
    <message>
        <source>[» Announced on the local network as &quot;%1&quot;</source>
        <translation>[» Anunciada en la red local como «%1»</translation>
    </message>
    <message>
        <source>Announced on the local network: players there find this game in their list.</source>
        <translation>Anunciada en la red local: los jugadores de allí encuentran esta partida en su lista.</translation>
    </message>
    <message>
        <source>Not announced on the local network (no Avahi daemon answers): players join by this address.</source>
        <translation>No anunciada en la red local (no responde ningún demonio Avahi): los jugadores se unen con esta dirección.</translation>
    </message>
    <message>
        <source>[» Another game on the local network has this name: announced as &quot;%1&quot;</source>
        <translation>[» Otra partida de la red local tiene este nombre: anunciada como «%1»</translation>
    </message>
    <message>
        <source>Announced on the local network under the name in the log, since another game there has this name: players there find this game in their list under that name.</source>
        <translation>Anunciada en la red local con el nombre del registro, porque otra partida de allí tiene este nombre: los jugadores la encuentran en su lista con ese nombre.</translation>
    </message>
    <message>
        <source>Open to the internet</source>
        <translation>Abrir a internet</translation>
    </message>
    <message>
        <source>Copy invitation</source>
        <translation>Copiar invitación</translation>
    </message>
    <message>
        <source>[» Open to the internet: anyone who has your address can join while the server is active</source>
        <translation>[» Abierto a internet: cualquiera que tenga tu dirección puede unirse mientras el servidor esté activo</translation>
    </message>
    <message>
        <source>Join my Vexmoor duel: open %1, or connect to %2, port %3, in Vexmoor&apos;s client window.</source>
        <translation>Únete a mi duelo de Vexmoor: abre %1 o conéctate a %2, puerto %3, en la ventana de cliente de Vexmoor.</translation>
    </message>
    <message>
        <source>[» Invitation copied: send it to your friend</source>
        <translation>[» Invitación copiada: envíasela a tu amigo</translation>
    </message>
    <message>
        <source>[» To let them in, forward TCP port %1 on your router to %2, port %1, by hand (see Help)</source>
        <translation>[» Para dejarles entrar, redirige a mano el puerto TCP %1 de tu router a %2, puerto %1 (consulta la ayuda)</translation>
    </message>
    <message>
        <source>[» Closed to the internet: your router no longer lets friends outside in</source>
        <translation>[» Cerrado a internet: tu router ya no deja entrar a amigos de fuera</translation>
    </message>
    <message>
        <source>[» Asking your router to let friends outside your network in...</source>
        <translation>[» Pidiendo a tu router que deje entrar a amigos de fuera de tu red…</translation>
    </message>
    <message>
        <source>Asking your router to let friends outside your network in.</source>
        <translation>Pidiendo a tu router que deje entrar a amigos de fuera de tu red.</translation>
    </message>
    <message>
        <source>[» Port %1 is taken on your router: using %2</source>
        <translation>[» El puerto %1 está ocupado en tu router: se usa el %2</translation>
    </message>
    <message>
        <source>Open to the internet: friends outside your network join at %1, port %2.</source>
        <translation>Abierto a internet: los amigos de fuera de tu red se unen en %1, puerto %2.</translation>
    </message>
    <message>
        <source>[» Open to the internet: friends outside your network join at %1</source>
        <translation>[» Abierto a internet: los amigos de fuera de tu red se unen en %1</translation>
    </message>
    <message>
        <source>Your router did not answer (UPnP and NAT-PMP are off or missing): friends outside your network cannot join</source>
        <translation>Tu router no ha respondido (UPnP y NAT-PMP están desactivados o no existen): los amigos de fuera de tu red no pueden unirse</translation>
    </message>
    <message>
        <source>Your router is itself behind another router (double NAT)</source>
        <translation>Tu router está a su vez detrás de otro router (doble NAT)</translation>
    </message>
    <message>
        <source>Your router refused to open port %1 (%2): friends outside your network cannot join</source>
        <translation>Tu router se ha negado a abrir el puerto %1 (%2): los amigos de fuera de tu red no pueden unirse</translation>
    </message>
    <message>
        <source>Your router cannot be asked: libminiupnpc17 and libnatpmp1 are not installed</source>
        <translation>No se puede preguntar a tu router: libminiupnpc17 y libnatpmp1 no están instaladas</translation>
    </message>
</context>
</TS>
