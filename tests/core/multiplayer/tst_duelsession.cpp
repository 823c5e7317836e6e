// One end of a duel without window or socket: state × input → the ordered effects.
#include "core/multiplayer/duelsession.h"
#include "core/multiplayer/duelrecord.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

using namespace vexmoor;

namespace {

// The session's Windows-1252 texts for comparison with the tables (Latin-1 agrees on "»" and "«").
QString Shown(const std::string& bytes) { return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())); }
// The way back from Shown, one character to one byte, so a row's "»" reaches the session as the
// single byte 0xBB. It carries payloads, typed names and scripted error texts alike.
std::string BytesOf(const QString& text) { return text.toLatin1().toStdString(); }

// Effects are compared as strings, so each element needs a distinct name here; two elements
// sharing one would let a wrong effect pass. "RestartBut" also names a DuelText and "sendtext" a
// DuelField, but the wording around them differs: "+RestartBut" enables, "RestartBut = ..." sets
// the caption, "clear sendtext" empties the field.
QString NameOf(DuelElement element)
{
    // There is no default label, so a compiler that checks switches over enumerations can point at
    // an enumerator added later and not named here.
    switch (element) {
    case DuelElement::ChatLine: return "sendtext";
    case DuelElement::Battlefields: return "PageControl1";
    case DuelElement::SendPositions: return "sendit";
    case DuelElement::Bomb: return "BombIt";
    case DuelElement::PlayAgain: return "RestartBut";
    case DuelElement::Active: return "serverbox";
    case DuelElement::SessionName: return "servername";
    case DuelElement::AllowRestart: return "allowbox";
    case DuelElement::StartItem: return "StartItem";
    case DuelElement::StopItem: return "StopItem";
    }
    // An enum class can hold a value outside its enumerators, and running off the end of a
    // function that returns a value is undefined. The "?" covers that case and would show up as a
    // difference in a comparison.
    return "?";
}

QString NameOf(DuelText text)
{
    switch (text) {
    case DuelText::VictimsLeft: return "vLeft";
    case DuelText::DragonsLeft: return "dLeft";
    case DuelText::BombedVictims: return "Label3";
    case DuelText::BombedDragons: return "Label4";
    case DuelText::FieldsLeft: return "Label10";
    case DuelText::OwnFieldResult: return "Label11";
    case DuelText::EnemyFieldResult: return "Label12";
    case DuelText::PlayAgainCaption: return "RestartBut";
    }
    return "?";
}

QString NameOf(DuelField field)
{
    switch (field) {
    case DuelField::Nick: return "nick";
    case DuelField::SecondName: return "server";
    case DuelField::ChatLine: return "sendtext";
    }
    return "?";
}

QString NameOf(Picture picture)
{
    // The array is indexed by the enumerator's number, so the names must stand in the order in
    // which Picture declares its values, starting at 0. Reordering Picture without this list would
    // swap names in the expected effects.
    const char* names[] = {"Smile", "Mark", "Victim", "Dragon", "VictimHit", "DragonHit"};
    return names[int(picture)];
}

QString SideOf(DuelSide side) { return side == DuelSide::Own ? "own" : "enemy"; }

QString Describe(const DuelEffect& effect)
{
    // std::visit wants a callable for every alternative and one common return type. A new kind of
    // effect therefore does not compile until it has a lambda here, and the lambdas that pick
    // between two literals wrap them in QString, since they would otherwise return a plain
    // character pointer.
    return std::visit(
        Overloaded{
            [](const effect::Log& e) { return "log: " + Shown(e.text.English()); },
            [](const effect::ReplaceLastLog& e) { return "log replaced: " + Shown(e.text.English()); },
            [](const effect::Chat& e) { return "chat: " + Shown(e.text.English()); },
            [](const effect::SetText& e) { return NameOf(e.element) + " = " + Shown(e.text.English()); },
            [](const effect::Enable& e) { return (e.enabled ? "+" : "-") + NameOf(e.element); },
            [](const effect::Check& e) { return QString(e.checked ? "serverbox checked" : "serverbox cleared"); },
            [](const effect::ClearField& e) { return "clear " + NameOf(e.field); },
            [](const effect::Cell& e) { return QStringLiteral("Image%1: ").arg(e.cell) + NameOf(e.picture); },
            [](const effect::ResetCells& e) {
                // A reset covers picture and clickability in one effect, so it gets one line;
                // EnableCells below changes clickability alone and is written with a sign, as
                // "-own cells".
                return SideOf(e.side) + " cells plain, " + (e.enabled ? "enabled" : "disabled");
            },
            [](const effect::EnableCells& e) { return (e.enabled ? "+" : "-") + SideOf(e.side) + " cells"; },
            [](const effect::ErrorBox& e) { return "error box: " + Shown(e.text.English()); },
            [](const effect::InfoBox& e) { return "box: " + Shown(e.text.English()); },
            [](const effect::Send& e) { return "send: " + Shown(e.bytes); },
            [](const effect::Listen& e) { return QString(e.on ? "listen" : "stop listening"); },
            [](const effect::SetHost&) { return QString("host := adresse"); },
            [](const effect::Connect& e) { return QString(e.on ? "connect" : "disconnect"); },
        },
        effect);
}

// Carries out a list as a window would: every operation that ends a list gets the next scripted
// outcome (an error text; none left or empty: success) and the session goes on from there.
QStringList Drive(DuelSession& session, DuelEffects effects, QStringList& outcomes)
{
    // The script is taken by reference: outcomes used up here are gone for the next call, which
    // lets one script span several inputs.
    QStringList done;
    for (;;) {
        // The whole list is written down before its operation is answered, because an operation
        // ends its list and the effects before it have already happened by then.
        for (const DuelEffect& effect : effects)
            done << Describe(effect);
        // The emptiness test must come first, as back() on an empty list is undefined. A list that
        // is empty or ends in an ordinary effect means the session waits for nothing more.
        if (effects.empty() || !IsTransportOperation(effects.back()))
            return done;
        // One entry is used per operation, successful or not. With the script {"", "Invalid
        // address"}, "host := adresse" succeeds, "connect" fails, and each operation after that
        // finds the script empty and succeeds.
        const QString outcome = outcomes.isEmpty() ? QString() : outcomes.takeFirst();
        if (!outcome.isEmpty())
            done << "  failed: " + outcome;
        // The session itself remembers where its handler stopped; the outcome is all it is told.
        // What it returns is the rest of the handler, which may end in another operation, hence
        // the loop.
        effects = session.OperationDone(BytesOf(outcome));
    }
}

// One input, written as in the tables:
//   recv:<bytes>          bytes arrive (at the host from no client in particular)
//   read <id>:<bytes>     host: bytes from client <id>
//   gone <id> <left>      host: client <id> closed, <left> connections are still open
//   box on|off            serverbox clicked
//   allow on|off          allowbox clicked
//   names nick|server blank|filled, other blank|filled
//   own <cell> L|R, enemy <cell>, sendit, bomb, again, chat:<text>
//   client connected [<id>]   host: a client connects (7 unless another id is given)
//   refused <address> any|address   host: a caller turned away (too many in all, or from its address)
//   connected, disconnected, connect failed, error up|down:<text>
// The host greets as "Hosty" of session "  Game  ", the client as "Clienty"; chat lines are signed "Me".
DuelEffects Input(DuelSession& session, const QString& command)
{
    // Everything after the first colon is kept, later colons included, so a payload may contain
    // them. A command without a colon gives an empty payload.
    const auto rest = [&command] { return BytesOf(command.section(':', 1)); };
    // Just the part before the first colon is split at spaces, which keeps payloads whole: "read
    // 7:[nic] Bob" gives the words "read" and "7" and the payload "[nic] Bob".
    const QStringList words = command.section(':', 0, 0).split(' ');
    const QString& verb = words.first();
    if (verb == "recv")
        return session.Received(rest());
    if (verb == "read")
        return session.ClientRead(rest(), words[1].toULongLong());
    if (verb == "gone")
        return session.ClientDisconnected(words[1].toULongLong(), words[2].toInt());
    // The same check box starts a different handler at each end: the host listens, the client
    // connects. The session's own role decides, so rows can write "box on" for both.
    if (verb == "box")
        return session.Role() == DuelRole::Host ? session.Serve(words[1] == "on") : session.Join(words[1] == "on");
    if (verb == "allow")
        return session.AllowRestarts(words[1] == "on");
    // The words keep their punctuation: "names nick blank, other filled" splits into "names",
    // "nick", "blank,", "other", "filled". That is why the changed name's state is compared with a
    // trailing comma and the other's, in words[4], without one.
    if (verb == "names") {
        // the other name as the row says, then the change
        const bool nick = words[1] == "nick";
        // Blank means white space here, not an empty string, so the rows also check that a name
        // made of spaces counts as missing.
        const std::string other = words[4] == "blank" ? "  " : "Other";
        // The other name is set first and the changed one keeps its old value, because NameChanged
        // judges the two together. For "names server blank, other filled" the nick becomes "Other"
        // and the second name is then reported as changed to spaces and a tab.
        session.SetNames(nick ? session.Nick() : other, nick ? other : session.SecondName());
        return session.NameChanged(nick ? DuelField::Nick : DuelField::SecondName,
                                   words[2] == "blank," ? " \t " : "Typed");
    }
    if (verb == "own")
        return session.Place(words[1].toInt(), words[2] == "R");
    if (verb == "enemy")
        return session.Mark(words[1].toInt());
    if (verb == "sendit")
        return session.SendPositions();
    if (verb == "bomb")
        return session.Bomb();
    if (verb == "again")
        return session.PlayAgain();
    if (verb == "chat") {
        // The signature is set right before speaking, since the states leave different nicks
        // behind; the expected lines can then always begin with "Me> ". The second name is passed
        // back unchanged.
        session.SetNames("Me", session.SecondName());
        return session.Say(rest());
    }
    // The verb alone would be just "client", so the whole command is matched by its beginning,
    // which leaves room for the id as third word.
    if (command.startsWith("client connected")) {
        // The names must be in place before the connection is reported, as the greeting is built
        // from them at that moment. The spaces around "Game" check the trimming: the rows expect
        // "[nic] Hosty [aer] Game".
        session.SetNames("Hosty", "  Game  ");
        return session.ClientConnected(words.size() > 2 ? words[2].toULongLong() : 7);
    }
    if (verb == "refused")
        return session.ConnectionRefused(BytesOf(words[1]),
                                         words[2] == "address" ? Refusal::TooManyFromAddress : Refusal::TooManyConnections);
    // This and the next two inputs are compared as whole commands, because "connect failed" has
    // the verb "connect" and carries no payload.
    if (command == "connected") {
        session.SetNames("Clienty", session.SecondName());
        return session.ConnectionOpened();
    }
    if (command == "disconnected")
        return session.Disconnected();
    if (command == "connect failed")
        return session.ConnectFailed();
    if (verb == "error")
        return session.NetworkError(rest(), words[1] == "up");
    // A misspelt command ends the program here. Without this it could pass for an input that has
    // no effects, which several rows expect. qFatal does not return, so no value is needed after
    // it.
    qFatal("unknown input %s", qPrintable(command));
}

// Runs inputs one after the other (separated by " | "); every outcome comes from one script.
QStringList Run(DuelSession& session, const QString& inputs, QStringList outcomes = {})
{
    // The script is a copy owned by this call, and Drive uses it up across the inputs. In "box on
    // | box off" with one error text, the error meets the first operation of "box on" and "box
    // off" then succeeds throughout.
    QStringList done;
    // The separator includes its spaces, so a payload may hold a bare "|" but not " | ".
    for (const QString& command : inputs.split(" | "))
        done += Drive(session, Input(session, command), outcomes);
    return done;
}

// Five Victims and five Dragons placed on the own battlefield.
const QString OwnBattlefield = "own 26 L | own 27 L | own 28 L | own 29 L | own 30 L | "
                               "own 31 R | own 32 R | own 33 R | own 34 R | own 35 R";

// The states the tables start from, each reached through the session's own inputs.
enum class From {
    HostIdle,        // the window is built, both names filled
    HostListening,   // "Server active" checked
    HostWithClient,  // a client "Bob" has connected and greeted
    HostCanBomb,     // and the two battlefields have been sent both ways, five cells marked: two Victims, one Dragon
    // The first of the client's states. RoleOf compares against it, so host states have to stay
    // above this line and client states from here on down.
    ClientIdle,
    ClientConnected,  // connected to "Hosty" with the restart privilege
    ClientDenied,     // connected to "Hosty" without it
    ClientLost,       // the connection ended without a "[dis]"; the box is cleared
};

// The session must already have the role that RoleOf gives for the state; this function just feeds
// inputs to it. Going through inputs rather than setting members keeps each starting state one
// that the session can really get into.
void Reach(DuelSession& session, From from)
{
    // The script is empty for each input, so every operation on the way succeeds, and the effects
    // are dropped so that a row compares what its own inputs cause.
    const auto quietly = [&session](const QString& inputs) {
        QStringList none;
        for (const QString& command : inputs.split(" | "))
            Drive(session, Input(session, command), none);
    };
    switch (from) {
    case From::HostIdle:
    case From::ClientIdle:
        quietly("names nick filled, other filled");
        break;
    case From::HostListening:
        quietly("box on");
        break;
    case From::HostWithClient:
        // The allow box comes before the server box, because the privilege told to a connecting
        // client follows the box's state at that time. Without "allow on" the client would be
        // denied a restart.
        quietly("allow on | box on | client connected | read 7:[nic] Bob");
        break;
    case From::HostCanBomb:
        // Both sides use cells 26 to 35 here. Positions travel as 26 to 50 while the enemy's board
        // counts from 1, so 25 is taken off: Victims lie on 1 to 5 and Dragons on 6 to 10. Marks 1
        // and 2 hit Victims, 6 hits a Dragon, 20 and 25 hit nothing, and five marks are exactly
        // what the bomb button asks for.
        quietly("box on | client connected | read 7:[nic] Bob | " + OwnBattlefield + " | sendit | "
                "recv:[pos] 26272829303132333435 | enemy 1 | enemy 2 | enemy 6 | enemy 20 | enemy 25");
        break;
    case From::ClientConnected:
        quietly("box on | connected | recv:[nic] Hosty [aer] Game");
        break;
    case From::ClientDenied:
        quietly("box on | connected | recv:[nic] Hosty [ser] Game");
        break;
    case From::ClientLost:
        // No "[dis]" arrives here: the transport's report alone clears the box, which makes this
        // state differ from a departure the host announced.
        quietly("box on | connected | recv:[nic] Hosty [aer] Game | disconnected");
        break;
    }
}

DuelRole RoleOf(From from)
{
    // This relies on the order of the enumerators in From, with the host's states declared before
    // ClientIdle.
    return from < From::ClientIdle ? DuelRole::Host : DuelRole::Client;
}

} // namespace

// Lets From be the type of a table column. The macro specialises a Qt template, so it has to stand
// outside the unnamed namespace, yet in the same file, where From is visible.
Q_DECLARE_METATYPE(From)

class tst_duelsession : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: one ending in "_data" fills the table, and the slot without
    // that ending then runs once per row. Renaming one of a pair without the other breaks the
    // link.
    void stateAndInputGiveEffects_data();
    void stateAndInputGiveEffects();
    void startShowsAFreshBoard();
    void theDuelsOutcomesAndTheDepartureAreKept();
    void aDuelIsRecordedOnceHoweverOftenItsResultIsTold();
    void closingIsRefusedWhileTheLinkIsUp_data();
    void closingIsRefusedWhileTheLinkIsUp();
    void anOperationUnderWayLetsOtherEventsIn();
    void restartIsObeyedOnlyWhereItWasGranted_data();
    void restartIsObeyedOnlyWhereItWasGranted();
    void handshakeOfThousandsOfTagsStaysBounded_data();
    void handshakeOfThousandsOfTagsStaysBounded();
};

void tst_duelsession::stateAndInputGiveEffects_data()
{
    // Columns are declared before the first row, and each row must stream its values in this order
    // and with exactly these types. That is why the rows use a QStringList even for no outcomes or
    // no effects.
    QTest::addColumn<From>("from");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QStringList>("outcomes");  // of the operations in order: an error text, or empty for success
    QTest::addColumn<QStringList>("effects");

    const QStringList ok;
    // The eleven lines of a restart, shared by the two ways to get one: "[res]" from the other
    // side, and the own button, where "send: [res]" comes first.
    const QStringList newGame{"own cells plain, enabled", "enemy cells plain, disabled", "-sendit",
                              "Label10 = 5 fields left", "vLeft = 5", "dLeft = 5", "-BombIt", "-RestartBut",
                              "Label11 = [ result ]", "Label12 = [ result ]", "log: [game] New game started!"};

    // received messages
    QTest::newRow("host: nick") << From::HostListening << "recv:[nic] Bob " << ok
                                << QStringList{"log: [» Connected with \"Bob \"!", "chat: [» Connected with \"Bob \"!"};
    // A greeting with nothing after the tag is still a greeting: the name is empty and shown
    // between the quotes, not refused.
    QTest::newRow("host: exactly [nic]") << From::HostListening << "recv:[nic]" << ok
                                         << QStringList{"log: [» Connected with \"\"!", "chat: [» Connected with \"\"!"};
    // Control characters become "?" and a shown name ends after 31 characters: "?]0;x?" takes 6,
    // so 25 of the 40 letters remain.
    QTest::newRow("host: a nickname is shown as the rule for names allows")
        << From::HostListening << "recv:[nic] \x1b]0;x\x07" + QString(40, 'N') << ok
        << QStringList{"log: [» Connected with \"?]0;x?" + QString(25, 'N') + "\"!",
                       "chat: [» Connected with \"?]0;x?" + QString(25, 'N') + "\"!"};
    QTest::newRow("client: the host's nickname too")
        << From::ClientIdle << "recv:[nic] Ho\rst\x7fy [aer] Game" << ok
        << QStringList{"log: [» Restart-privilege granted", "RestartBut = Play again",
                       "log: [» Connected with \"Ho?st?y\"!", "chat: [» Connected with \"Ho?st?y\"!", "log: [» Game"};
    // One space after the tag is taken off and the rest of the session name is kept. Of the two
    // spaces before "My game" one survives, next to the space that follows "»".
    QTest::newRow("client: handshake granted")
        << From::ClientIdle << "recv:[nic] Hosty [aer]  My game " << ok
        << QStringList{"log: [» Restart-privilege granted", "RestartBut = Play again",
                       "log: [» Connected with \"Hosty\"!", "chat: [» Connected with \"Hosty\"!", "log: [»  My game "};
    // The zero character is added as a QChar because inside a literal it would end the string
    // early. The limit is the same as for nicknames: "?[2K?" takes 5 of 31 characters, which
    // leaves 26 letters.
    QTest::newRow("client: the session name is shown as names are")
        << From::ClientIdle << "recv:[nic] Hosty [aer] \x1b[2K" + QString(QChar(0)) + QString(40, 'S') << ok
        << QStringList{"log: [» Restart-privilege granted", "RestartBut = Play again",
                       "log: [» Connected with \"Hosty\"!", "chat: [» Connected with \"Hosty\"!",
                       "log: [» ?[2K?" + QString(26, 'S')};
    // Each tag writes its log line, but the caption is set once, from the last tag. That tag also
    // divides the message: everything before it, "[aer]" included, is the nickname, and what
    // follows is the session name.
    QTest::newRow("client: every tag acted on, the last decides")
        << From::ClientConnected << "recv:[nic] A [aer] B [ser] C" << ok
        << QStringList{"log: [» Restart-privilege granted", "log: [» Restart-privilege denied",
                       "RestartBut = [ denied ]", "log: [» Connected with \"A [aer] B\"!", "chat: [» Connected with \"A [aer] B\"!", "log: [» C"};
    // Without a tag the name cannot be told apart, so it is taken as empty and not as "Nobody".
    // The privilege granted earlier stays, which shows after bombing: "+RestartBut" instead of the
    // "-RestartBut" a denied client gets.
    QTest::newRow("client: [nic] without a tag keeps the privilege")
        << From::ClientConnected << "recv:[nic] Nobody | bomb" << ok
        << QStringList{"log: [» Connected with \"\"!", "chat: [» Connected with \"\"!",
                       "log: [» Could not receive server-informations!", "-enemy cells",
                       "Label3 = Bombed Victims: 0", "Label4 = Bombed Dragons: 0", "Label12 = [ Draw ]",
                       "log: [game] Draw against !", "send: [702] Draw", "-BombIt", "+RestartBut"};
    // Ten fields of two digits, five Victims and then five Dragons. The Victims run downwards from
    // 50 to 46, so the order within a group does not matter to the check.
    QTest::newRow("positions") << From::HostWithClient << "recv:[pos] 50494847463132333435" << ok
                               << QStringList{"+enemy cells", "log: Positions received! Bombfield enabled!"};
    // Refused positions must leave the enemy's cells shut. The click on cell 1 checks that by
    // adding nothing to the list.
    QTest::newRow("short [pos]") << From::HostWithClient << "recv:[pos] 2627 | enemy 1" << ok
                                 << QStringList{"log: [» Refused positions (expected 20 digits, got 4 characters): "
                                                "\"[pos] 2627\""};
    // The fields are counted from 1, so the 99 at the end is field 10. The nine good fields before
    // it are not used either: a message is taken whole or not at all.
    QTest::newRow("[pos] with a cell out of range")
        << From::ClientConnected << "recv:[pos] 26272829303132333499" << ok
        << QStringList{"log: [» Refused positions (field 10 is outside 26 to 50): \"[pos] 26272829303132333499\""};
    // Text after the tag is ignored, even if it looks like a chat line. The bytes come through
    // "recv", so no client id stands behind them; the rule about privileges is checked with "read"
    // in restartIsObeyedOnlyWhereItWasGranted.
    QTest::newRow("[res]Bob> hi is a restart") << From::HostCanBomb << "recv:[res]Bob> hi" << ok << newGame;
    // a result is taken once a game, and only once the other side could bomb: its positions have gone out
    QTest::newRow("results out of turn are not taken")
        << From::HostWithClient << "recv:[700] You lost | recv:[701] | recv:[702]x" << ok << QStringList{};
    // Results are worded for the one who receives them: "[700]" tells this side that it lost, so
    // the log names Bob as the winner.
    QTest::newRow("result") << From::HostCanBomb << "recv:[700] You lost" << ok
                            << QStringList{"Label11 = [ You lost ]", "log: [game] Bob won!"};
    // The label follows from the number, as "[701]" comes without text and still gives "You won".
    // After the first result the next two are dropped without a log line.
    QTest::newRow("results, once a game") << From::HostCanBomb << "recv:[701] | recv:[702]x | recv:[700]" << ok
                                          << QStringList{"Label11 = [ You won ]", "log: [game] Bob lost!"};
    QTest::newRow("chat, rich text kept plain") << From::HostWithClient << "recv:<b>Bob</b>> hi" << ok
                                                << QStringList{"chat: <b>Bob</b>> hi"};
    // After a "[dis]" the closing of the same connection adds no second farewell: the line "Client
    // Bob disconnected" must not appear.
    QTest::newRow("[dis] reaching the host") << From::HostWithClient << "read 7:[dis] Disconnect | gone 7 0" << ok
                                             << QStringList{"log: [» Client disconnected!",
                                                            "chat: [» Client disconnected!", "-sendtext",
                                                            "-PageControl1"};
    // Clearing the box runs the box's own handler in the middle of this one: set the host, say
    // goodbye, disconnect. The battlefields are disabled after those three operations, so that
    // step depends on the session resuming the outer handler.
    QTest::newRow("[dis] reaching the client")
        << From::ClientConnected << "recv:[dis] Disconnect" << ok
        << QStringList{"log: [» Server closed!", "chat: [» Server closed!", "-sendtext", "serverbox cleared",
                       "host := adresse", "send: [dis] Disconnect", "disconnect", "-PageControl1"};
    // The first two effects belong to "box off". The "[dis]" then finds the box clear already, so
    // it clears nothing and starts no operation of its own.
    QTest::newRow("[dis] reaching a client whose box is clear")
        << From::ClientLost << "box off | recv:[dis]" << ok
        << QStringList{"host := adresse", "disconnect", "log: [» Server closed!", "chat: [» Server closed!",
                       "-sendtext", "-PageControl1"};
    // The failure ends the box's handler, so neither goodbye nor disconnect follows. The "[dis]"
    // handler around it still finishes and disables the battlefields.
    QTest::newRow("[dis] reaching the client after the address changed")
        << From::ClientConnected << "recv:[dis]" << QStringList{"Can not change Host while connected"}
        << QStringList{"log: [» Server closed!", "chat: [» Server closed!", "-sendtext", "serverbox cleared",
                       "host := adresse", "  failed: Can not change Host while connected",
                       "error box: Can not change Host while connected", "-PageControl1"};

    // connection events
    QTest::newRow("host: client connects")
        << From::HostWithClient << "client connected" << ok
        << QStringList{"+sendtext", "+PageControl1", "log: Client connected! Sending & getting informations...",
                       "send: [nic] Hosty [aer] Game"};
    // Names are kept per client id. Client 9 never greeted and is called unnamed, and the chat
    // line is shut just once, when the last number, the connections still open, reaches 0.
    QTest::newRow("host: clients leave without a word, each under its own name")
        << From::HostWithClient << "client connected 8 | read 8:[nic] Ann | gone 9 2 | gone 7 1 | gone 8 0" << ok
        << QStringList{"+sendtext", "+PageControl1", "log: Client connected! Sending & getting informations...",
                       "send: [nic] Hosty [aer] Game", "log: [» Connected with \"Ann\"!",
                       "chat: [» Connected with \"Ann\"!", "log: [» Unnamed client disconnected",
                       "log: [» Client Bob disconnected", "log: [» Client Ann disconnected", "-sendtext"};
    QTest::newRow("host: callers turned away")
        << From::HostListening << "refused 127.0.0.2 address | refused 127.0.0.3 any" << ok
        << QStringList{"log: [» Connection from 127.0.0.2 refused: too many connections from that address",
                       "log: [» Connection from 127.0.0.3 refused: too many connections"};
    QTest::newRow("client: the host's end closes")
        << From::ClientConnected << "disconnected" << ok
        << QStringList{"log: [» Disconnected from server!", "-sendtext", "serverbox cleared"};
    // The connect operation ending well does not mean the link is up. The greeting waits for the
    // separate "connected" event.
    QTest::newRow("client: connect and greet")
        << From::ClientIdle << "box on | connected" << ok
        << QStringList{"host := adresse", "connect", "+sendtext", "+PageControl1",
                       "log: Connected to server! Sending & getting informations...", "send: [nic] Clienty"};
    QTest::newRow("client: leave")
        << From::ClientConnected << "box off | disconnected" << ok
        << QStringList{"host := adresse", "send: [dis] Disconnect", "disconnect", "log: [» Disconnected from server!",
                       "-sendtext"};
    // The second outcome fails the connect call. Clearing the box then starts its handler again,
    // whose two operations find the script used up and succeed.
    QTest::newRow("client: a connect call that fails at once")
        << From::ClientIdle << "box on" << QStringList{"", "Invalid address"}
        << QStringList{"host := adresse", "connect", "  failed: Invalid address",
                       "log: [» Could not connect to server! «]", "serverbox cleared", "host := adresse",
                       "disconnect"};
    // The same clean-up as in the row above, reached later: here the connect operation succeeds
    // and the failure arrives as an event of its own.
    QTest::newRow("client: an address that does not resolve")
        << From::ClientIdle << "box on | connect failed" << ok
        << QStringList{"host := adresse", "connect", "log: [» Could not connect to server! «]", "serverbox cleared",
                       "host := adresse", "disconnect"};
    // When the goodbye fails the box is checked again, and that runs the connecting handler: host
    // and connect follow. The later "disconnected" then clears the box, which it does not do after
    // an ordinary leave.
    QTest::newRow("client: a failed goodbye")
        << From::ClientConnected << "box off | disconnected" << QStringList{"", "Broken pipe"}
        << QStringList{"host := adresse", "send: [dis] Disconnect", "  failed: Broken pipe",
                       "log: [» Could not disconnect from server! «]", "serverbox checked", "host := adresse",
                       "connect", "log: [» Disconnected from server!", "-sendtext", "serverbox cleared"};
    // With the connection already gone no goodbye is sent, but the host is set and the disconnect
    // is still asked for.
    QTest::newRow("client: lost, then the box cleared")
        << From::ClientLost << "box off" << ok << QStringList{"host := adresse", "disconnect"};

    // errors from the network: each box comes last, after what its handler did, one after the other
    QTest::newRow("two errors in a row at the client")
        << From::ClientConnected << "disconnected | error down:Connection reset by peer | error down:Broken pipe"
        << ok
        << QStringList{"log: [» Disconnected from server!", "-sendtext", "serverbox cleared",
                       "error box: Connection reset by peer", "error box: Broken pipe"};
    // A link that never opened leaves the box checked: no "serverbox cleared" appears after
    // "disconnected", unlike for a client that was connected. The row therefore needs "box off"
    // before the second try.
    QTest::newRow("refused twice")
        << From::ClientIdle
        << "box on | disconnected | error down:Connection refused. No Vexmoor Server running. | "
           "box off | box on | disconnected | "
           "error down:Connection refused. No Vexmoor Server running."
        << ok
        << QStringList{"host := adresse", "connect", "log: [» Disconnected from server!", "-sendtext",
                       "error box: Connection refused. No Vexmoor Server running.", "host := adresse", "disconnect",
                       "host := adresse", "connect", "log: [» Disconnected from server!", "-sendtext",
                       "error box: Connection refused. No Vexmoor Server running."};
    // A failed listen reports the error and stops there, so none of the lines for an active server
    // appear. Clearing the box afterwards still runs the full stopping sequence, without a
    // goodbye.
    QTest::newRow("host: address in use, then cleared")
        << From::HostIdle << "box on | box off" << QStringList{"Address already in use"}
        << QStringList{"listen", "  failed: Address already in use", "error box: Address already in use",
                       "stop listening", "log: [» Server closed", "+StartItem", "-StopItem", "+servername",
                       "+allowbox"};
    QTest::newRow("host: two errors in a row")
        << From::HostWithClient << "error down:Connection reset by peer | error down:Software caused connection abort"
        << ok
        << QStringList{"error box: Connection reset by peer", "error box: Software caused connection abort"};

    // the player's actions
    QTest::newRow("host: start") << From::HostIdle << "box on" << ok
                                 << QStringList{"listen", "log: [» Server active", "-StartItem", "+StopItem",
                                                "-servername", "-allowbox"};
    // The goodbye is an operation that must succeed before listening stops. If it fails, as in the
    // next row, neither the stop nor the changes to the menu items and boxes happen.
    QTest::newRow("host: stop says goodbye first")
        << From::HostWithClient << "box off" << ok
        << QStringList{"send: [dis] Disconnect", "stop listening", "log: [» Server closed", "+StartItem", "-StopItem",
                       "+servername", "+allowbox"};
    QTest::newRow("host: a failed goodbye stops the handler")
        << From::HostWithClient << "box off" << QStringList{"Broken pipe"}
        << QStringList{"send: [dis] Disconnect", "  failed: Broken pipe", "error box: Broken pipe"};
    // The count may go below zero: the sixth Victim gives 5 - 6 = -1, and sending stays disabled.
    // Replacing it with a Dragon gives the Victim back and takes a Dragon, so the counts become 0
    // and 4.
    QTest::newRow("placing: a sixth Victim, then a Dragon over it")
        << From::HostIdle << "own 26 L | own 27 L | own 28 L | own 29 L | own 30 L | own 31 L | own 31 R" << ok
        << QStringList{"Image26: Victim", "vLeft = 4", "dLeft = 5", "-sendit", "Image27: Victim", "vLeft = 3",
                       "dLeft = 5", "-sendit", "Image28: Victim", "vLeft = 2", "dLeft = 5", "-sendit",
                       "Image29: Victim", "vLeft = 1", "dLeft = 5", "-sendit", "Image30: Victim", "vLeft = 0",
                       "dLeft = 5", "-sendit", "Image31: Victim", "vLeft = -1", "dLeft = 5", "-sendit",
                       "Image31: Dragon", "vLeft = 0", "dLeft = 4", "-sendit"};
    // Sending opens when both counts are exactly 0. The log line is replaced by its "OK" form
    // after the send succeeds, and from then on the own field is closed: placing on 40 and sending
    // again add nothing.
    QTest::newRow("send battlefield")
        << From::HostWithClient
        << "own 26 L | own 27 L | own 28 L | own 29 L | own 30 L | own 31 R | own 32 R | own 33 R | own 34 R | "
           "own 35 R | sendit | own 40 L | sendit"
        << ok
        << QStringList{"Image26: Victim", "vLeft = 4", "dLeft = 5", "-sendit", "Image27: Victim", "vLeft = 3",
                       "dLeft = 5", "-sendit", "Image28: Victim", "vLeft = 2", "dLeft = 5", "-sendit",
                       "Image29: Victim", "vLeft = 1", "dLeft = 5", "-sendit", "Image30: Victim", "vLeft = 0",
                       "dLeft = 5", "-sendit", "Image31: Dragon", "vLeft = 0", "dLeft = 4", "-sendit",
                       "Image32: Dragon", "vLeft = 0", "dLeft = 3", "-sendit", "Image33: Dragon", "vLeft = 0",
                       "dLeft = 2", "-sendit", "Image34: Dragon", "vLeft = 0", "dLeft = 1", "-sendit",
                       "Image35: Dragon", "vLeft = 0", "dLeft = 0", "+sendit", "log: Sending positions...",
                       "send: [pos] 26272829303132333435", "log replaced: Sending positions... ...OK!", "-sendit",
                       "-own cells"};
    QTest::newRow("marking before positions does nothing") << From::HostWithClient << "enemy 3" << ok
                                                             << QStringList{};
    // The state already has five marks, so cell 3 makes six and disables the bomb. A second click
    // on a marked cell takes the mark away, and back at five the bomb opens again.
    QTest::newRow("marking a sixth cell and back")
        << From::HostCanBomb << "enemy 3 | enemy 3" << ok
        << QStringList{"Image3: Mark", "Label10 = Only 5 fields max!", "-BombIt", "Image3: Smile",
                       "Label10 = Ready to bomb!!!", "+BombIt"};
    // Two Victims against one Dragon is a win. The ten cells holding figures are all revealed, hit
    // or not, while the marks on 20 and 25 hit nothing and produce no line. The message carries
    // the other side's view of it, "You lost".
    QTest::newRow("host bombs and wins")
        << From::HostCanBomb << "bomb" << ok
        << QStringList{"-enemy cells", "Image1: VictimHit", "Image2: VictimHit", "Image3: Victim", "Image4: Victim",
                       "Image5: Victim", "Image6: DragonHit", "Image7: Dragon", "Image8: Dragon", "Image9: Dragon",
                       "Image10: Dragon", "Label3 = Bombed Victims: 2", "Label4 = Bombed Dragons: 1",
                       "Label12 = [ You won ]", "log: [game] You won against Bob!", "send: [700] You lost",
                       "-BombIt", "+RestartBut"};
    // The board is revealed and the result logged before the send, so a failure cannot take that
    // back. What it does prevent is the last step, the switch from the bomb button to the restart
    // button.
    QTest::newRow("a failed result keeps the bomb button")
        << From::HostCanBomb << "bomb" << QStringList{"Broken pipe"}
        << QStringList{"-enemy cells", "Image1: VictimHit", "Image2: VictimHit", "Image3: Victim", "Image4: Victim",
                       "Image5: Victim", "Image6: DragonHit", "Image7: Dragon", "Image8: Dragon", "Image9: Dragon",
                       "Image10: Dragon", "Label3 = Bombed Victims: 2", "Label4 = Bombed Dragons: 1",
                       "Label12 = [ You won ]", "log: [game] You won against Bob!", "send: [700] You lost",
                       "  failed: Broken pipe", "error box: Broken pipe"};
    // No positions are known, so no cell can be revealed; 0 against 0 is a draw. The restart
    // button is then disabled, as the host did not grant the privilege.
    QTest::newRow("denied client bombs before positions: a draw, no restart")
        << From::ClientDenied << "bomb" << ok
        << QStringList{"-enemy cells", "Label3 = Bombed Victims: 0", "Label4 = Bombed Dragons: 0",
                       "Label12 = [ Draw ]", "log: [game] Draw against Hosty!", "send: [702] Draw", "-BombIt",
                       "-RestartBut"};
    // The request goes out first and the board is reset once that has succeeded. In the next row
    // the send fails and none of the reset lines appear, so the two boards stay in step.
    QTest::newRow("play again") << From::HostCanBomb << "again" << ok << (QStringList{"send: [res]"} + newGame);
    QTest::newRow("play again that cannot be sent changes nothing")
        << From::HostCanBomb << "again" << QStringList{"Broken pipe"}
        << QStringList{"send: [res]", "  failed: Broken pipe", "error box: Broken pipe"};
    // The line is shown locally before it is sent, and the field is emptied after the send. An
    // empty line is sent as well, consisting of the signature alone.
    QTest::newRow("chat, an empty line too")
        << From::ClientConnected << "chat:hi | chat:" << ok
        << QStringList{"chat: Me> hi", "send: Me> hi", "clear sendtext", "chat: Me> ", "send: Me> ",
                       "clear sendtext"};
    QTest::newRow("chat while the chat line is shut") << From::ClientIdle << "chat:hi" << ok << QStringList{};
    QTest::newRow("names: a blank name shuts the server box")
        << From::HostIdle << "names nick blank, other filled | names nick filled, other filled" << ok
        << QStringList{"-serverbox", "clear nick", "+serverbox"};
    // The same rule steers another control once the server is active: here filled names open the
    // chat line, where an idle session opens the server box.
    QTest::newRow("names: while listening the rule opens the chat line")
        << From::HostListening << "names server filled, other filled | names server blank, other filled" << ok
        << QStringList{"+sendtext", "-sendtext", "clear server"};
    QTest::newRow("names: one blank name keeps the gate")
        << From::ClientIdle << "names server filled, other blank" << ok << QStringList{};
}

void tst_duelsession::stateAndInputGiveEffects()
{
    QFETCH(From, from);
    QFETCH(QString, inputs);
    QFETCH(QStringList, outcomes);
    QFETCH(QStringList, effects);
    // Each row gets a fresh session, so no board, name or pending operation leaks from one row
    // into the next.
    DuelSession session(RoleOf(from));
    Reach(session, from);
    QCOMPARE(Run(session, inputs, outcomes), effects);
}

void tst_duelsession::startShowsAFreshBoard()
{
    DuelSession host(DuelRole::Host);
    QStringList none;
    // Unlike a restart, the first board writes no log line and leaves the result labels alone; and
    // since no names have been given yet, the server box starts disabled.
    QCOMPARE(Drive(host, host.Start(), none),
             (QStringList{"own cells plain, enabled", "enemy cells plain, disabled", "-sendit",
                          "Label10 = 5 fields left", "vLeft = 5", "dLeft = 5", "-BombIt", "-serverbox"}));
    QVERIFY(host.OwnCellsOpen() && !host.EnemyCellsOpen() && !host.ChatOpen() && !host.Listening());

    // the privilege the host grants is the allow box's state at the start of each game
    Run(host, "allow on | box on | client connected | recv:[pos] 26272829303132333435");
    QVERIFY(host.AllowClientRestart());
    // The fields 31 to 35 are stored as the enemy's cells 6 to 10, that is, with 25 taken off.
    QCOMPARE(host.Board().EnemyDragonCells, (std::array<int, 5>{6, 7, 8, 9, 10}));
    Run(host, "recv:[pos] 2627 | recv:[nic] Rival");
    QCOMPARE(host.Board().EnemyVictimCells, (std::array<int, 5>{1, 2, 3, 4, 5}));  // a refused one changes nothing
    QCOMPARE(host.Board().PeerNick, std::string("Rival"));
}

// What a player without a window reads instead of the widgets: the greeting, both bombings, the
// duels over so far, and the other side's departure.
void tst_duelsession::theDuelsOutcomesAndTheDepartureAreKept()
{
    DuelSession host(DuelRole::Host);
    Reach(host, From::HostCanBomb);
    QVERIFY(host.PeerGreeted() && !host.PeerLeft());
    // The count is remembered and compared with itself plus one later, so the test does not depend
    // on how many games setting up the state has started.
    const int game = host.GamesStarted();
    QVERIFY(!host.OwnOutcome() && !host.PeerOutcome());

    Run(host, "bomb");  // two Victims, one Dragon: won
    QCOMPARE(host.OwnOutcome(), std::optional(DuelOutcome::Won));
    // A duel is over when both bombings are known. So far just the own one is, so the count stays
    // at 0.
    QCOMPARE(host.DuelsOver(), 0);
    Run(host, "read 7:[701] | read 7:[700]");  // told twice: the duel counts once, the first word holds
    QCOMPARE(host.DuelsOver(), 1);
    // The peer's outcome is kept from this side's point of view: "[701]" means "You won", so Won
    // here says that Bob's bombing failed. The "[700]" after it changes nothing.
    QCOMPARE(host.PeerOutcome(), std::optional(DuelOutcome::Won));
    QCOMPARE(host.LastDuel().own, DuelOutcome::Won);

    Run(host, "again");
    QCOMPARE(host.GamesStarted(), game + 1);
    // A new game clears both outcomes, while the number of finished duels below carries on.
    QVERIFY(!host.OwnOutcome() && !host.PeerOutcome());
    QCOMPARE(host.DuelsOver(), 1);

    // The connection closes without a "[dis]", and this must count as a departure too; the client
    // below covers the announced kind.
    Run(host, "gone 7 0");
    QVERIFY(host.PeerLeft());

    DuelSession client(DuelRole::Client);
    Reach(client, From::ClientConnected);
    QVERIFY(client.PeerGreeted() && !client.PeerLeft());
    Run(client, "recv:[dis] Disconnect");
    QVERIFY(client.PeerLeft());
}

// The record of duels counts what the session finished, once per duel, when both bombings are
// known (the other side's may come first); a result the other side tells again adds nothing.
void tst_duelsession::aDuelIsRecordedOnceHoweverOftenItsResultIsTold()
{
    DuelSession host(DuelRole::Host);
    Reach(host, From::HostCanBomb);
    DuelRecord record;
    FinishedDuels finished;
    const DuelOpponent bob = DuelOpponent::Player(host.Board().PeerNick);
    // Take hands out a finished duel once and is empty otherwise, so it can be called after every
    // step. The record itself does not need to know whether a result is a repeat.
    const auto count = [&] {
        if (const std::optional<DuelSession::Result> duel = finished.Take(host))
            record.Count(bob, *duel);
    };
    // The other side's result comes first, so "bomb" is the step that completes the duel. The
    // three results after it disagree with the first, and would show up in the counts if they were
    // taken.
    for (const char* step : {"read 7:[702]", "bomb", "read 7:[701]", "read 7:[701]", "read 7:[700]"}) {
        Run(host, step);
        count();
        // The second call without any input in between checks that asking again does not count the
        // same duel twice.
        count();
    }
    QCOMPARE(record.Entries().size(), std::size_t(1));
    QCOMPARE(record.Find(bob)->yourBombings, (OutcomeCounts{1, 0, 0}));
    // The "[702]" draw lands in the second number and the win above in the first. The later
    // "[701]" and "[700]" have left no trace.
    QCOMPARE(record.Find(bob)->theirBombings, (OutcomeCounts{0, 1, 0}));

    // A restart clears the board, so the positions have to go both ways again before bombing.
    // Cells 1 and 2 hit Victims, 6 and 7 hit Dragons, and 25 hits nothing: 2 against 2 is a draw,
    // which raises the second number on both sides.
    Run(host, "again | " + OwnBattlefield + " | sendit | recv:[pos] 26272829303132333435 | enemy 1 | enemy 2 | "
              "enemy 6 | enemy 7 | enemy 25 | bomb | read 7:[702]");
    count();
    QCOMPARE(record.Find(bob)->yourBombings, (OutcomeCounts{1, 1, 0}));
    QCOMPARE(record.Find(bob)->theirBombings, (OutcomeCounts{0, 2, 0}));
}

void tst_duelsession::closingIsRefusedWhileTheLinkIsUp_data()
{
    QTest::addColumn<From>("from");
    QTest::addColumn<QStringList>("box");  // empty: closing is allowed
    QTest::newRow("host idle") << From::HostIdle << QStringList{};
    QTest::newRow("host listening") << From::HostListening << QStringList{"box: Can not close while server is active!"};
    QTest::newRow("client idle") << From::ClientIdle << QStringList{};
    QTest::newRow("client connected") << From::ClientConnected
                                      << QStringList{"box: Can not close while client is active!"};
    // A lost connection has already cleared the box, so nothing stands in the way of closing, and
    // the player need not click the box first.
    QTest::newRow("client lost") << From::ClientLost << QStringList{};
}

void tst_duelsession::closingIsRefusedWhileTheLinkIsUp()
{
    QFETCH(From, from);
    QFETCH(QStringList, box);
    DuelSession session(RoleOf(from));
    Reach(session, from);
    const DuelSession::CloseAnswer answer = session.CloseRequested();
    // The answer and the message must agree: a refusal comes with its box, and a permitted close
    // shows nothing.
    QCOMPARE(answer.allowed, box.isEmpty());
    QStringList none;
    QCOMPARE(Drive(session, answer.effects, none), box);
}

void tst_duelsession::anOperationUnderWayLetsOtherEventsIn()
{
    // Disconnecting closes the connection at once: the transport tells so while the operation is
    // still under way, and the rest of the "[dis]" handler runs after it.
    DuelSession client(DuelRole::Client);
    Reach(client, From::ClientConnected);
    QStringList effects;
    // The loop is written out instead of using Drive, because Drive answers an operation at once
    // and leaves no gap in which another event could arrive.
    DuelEffects list = client.Received("[dis] Disconnect");
    QStringList none;
    while (!list.empty() && IsTransportOperation(list.back())) {
        for (const DuelEffect& effect : list)
            effects << Describe(effect);
        // The event goes in before OperationDone, while the disconnect is still pending. Its
        // effects must therefore stand between "disconnect" and "-PageControl1", and it must not
        // disturb the handler that is waiting.
        if (std::holds_alternative<effect::Connect>(list.back()))
            effects += Drive(client, client.Disconnected(), none);
        // An empty text reports success, and the session returns the next part of the interrupted
        // "[dis]" handler.
        list = client.OperationDone("");
    }
    // The loop leaves the last list undescribed, as it does not end in an operation. It holds the
    // closing "-PageControl1".
    for (const DuelEffect& effect : list)
        effects << Describe(effect);
    // "serverbox cleared" appears once: the "[dis]" handler has cleared the box by the time the
    // transport reports the end, so that report has nothing left to clear.
    QCOMPARE(effects, (QStringList{"log: [» Server closed!", "chat: [» Server closed!", "-sendtext",
                                   "serverbox cleared", "host := adresse", "send: [dis] Disconnect", "disconnect",
                                   "log: [» Disconnected from server!", "-sendtext", "-PageControl1"}));
    QVERIFY(!client.Connected() && !client.ServerBoxChecked() && !client.ChatOpen());
    QVERIFY(client.OperationDone("").empty());  // nothing is under way any more
}

void tst_duelsession::restartIsObeyedOnlyWhereItWasGranted_data()
{
    QTest::addColumn<QString>("inputs");  // from a host with client 7 ("Bob"), the allow box as given
    QTest::addColumn<QStringList>("effects");  // the last input's log lines
    const QStringList restarted{"log: [game] New game started!"};
    const QString refusedBob = "log: [» Refused \"[res]\" from \"Bob\": no restart-privilege";
    QTest::newRow("granted") << "allow on | box on | client connected | read 7:[nic] Bob | read 7:[res]" << restarted;
    QTest::newRow("denied") << "box on | client connected | read 7:[nic] Bob | read 7:[res]"
                            << QStringList{refusedBob};
    // The client has not greeted, so it is called unnamed; the "Bob>" in its message is not taken
    // as its name.
    QTest::newRow("denied, a client without a name")
        << "box on | client connected 9 | read 9:[res]Bob> hi"
        << QStringList{"log: [» Refused \"[res]\" from an unnamed client: no restart-privilege"};
    // The privilege concerns restarts alone: a denied client's result is accepted, provided the
    // host's positions have gone out, hence the full battlefield first.
    QTest::newRow("denied, the result is still the client's word")
        << "box on | client connected | read 7:[nic] Bob | " + OwnBattlefield + " | sendit | read 7:[700] You lost"
        << QStringList{"log: [game] Bob won!"};
    // a connection accepted before the server stopped keeps what its handshake told it
    QTest::newRow("a client from before the stop keeps its grant")
        << "allow on | box on | client connected | read 7:[nic] Bob | box off | allow off | box on | "
           "client connected 8 | read 7:[res]"
        << restarted;
    // The counterpart to the row above: the privilege belongs to the connection, so client 8,
    // greeted after the box was cleared, is refused although client 7 had been granted it.
    QTest::newRow("and the new one is denied")
        << "allow on | box on | client connected | box off | allow off | box on | client connected 8 | read 8:[res]"
        << QStringList{"log: [» Refused \"[res]\" from an unnamed client: no restart-privilege"};
}

void tst_duelsession::restartIsObeyedOnlyWhereItWasGranted()
{
    QFETCH(QString, inputs);
    QFETCH(QStringList, effects);
    DuelSession host(DuelRole::Host);
    Reach(host, From::HostIdle);
    const QStringList commands = inputs.split(" | ");
    // The last command is held back so that its effects can be looked at alone; the ones before it
    // merely build up the situation.
    Run(host, commands.mid(0, commands.size() - 1).join(" | "));
    const QStringList last = Run(host, commands.last());
    // Filtering for log lines keeps the table short. The other effects of a restart are covered by
    // the check on the reset cells below.
    QCOMPARE(last.filter(QRegularExpression("^log: ")), effects);
    // a refused restart leaves the board as it was
    QCOMPARE(last.contains("own cells plain, enabled"), effects == QStringList{"log: [game] New game started!"});
}

void tst_duelsession::handshakeOfThousandsOfTagsStaysBounded_data()
{
    QTest::addColumn<QString>("lastTag");
    QTest::addColumn<bool>("privilege");
    QTest::addColumn<QString>("caption");
    QTest::newRow("last [ser]") << "[ser]" << false << "[ denied ]";
    QTest::newRow("last [aer]") << "[aer]" << true << "Play again";
}

void tst_duelsession::handshakeOfThousandsOfTagsStaysBounded()
{
    QFETCH(QString, lastTag);
    QFETCH(bool, privilege);
    QFETCH(QString, caption);
    // Every tag is acted on, but only the lines the log can hold are made, and the caption once.
    const int tags = 3 * int(MaxLogLines);
    std::string message = "[nic] Hosty";
    // The loop writes all tags but the last, alternating from "[aer]" at index 0. If MaxLogLines
    // were 100 there would be 300 tags: indices 0 to 298 here, ending in "[aer]", and then the
    // row's own tag.
    for (int i = 0; i < tags - 1; ++i)
        message += i % 2 == 0 ? " [aer]" : " [ser]";
    message += " " + BytesOf(lastTag) + " Session";
    DuelSession client(DuelRole::Client);
    Reach(client, From::ClientConnected);
    QStringList none;
    const QStringList effects = Drive(client, client.Received(message), none);
    // The four lines beyond the privilege lines are the caption, the connection in the log and in
    // the chat, and the session name.
    QCOMPARE(effects.size(), int(MaxLogLines) + 4);
    QCOMPARE(effects.filter("RestartBut = "), QStringList{"RestartBut = " + caption});
    // The kept lines are the newest ones, so the last two privilege lines belong to the last two
    // tags. The one before the last has the index tags - 2, which is even, and thus "[aer]", as
    // long as MaxLogLines is even.
    QCOMPARE(effects.at(int(MaxLogLines) - 2), "log: [» Restart-privilege granted");  // the tag before: "[aer]"
    QCOMPARE(effects.at(int(MaxLogLines) - 1),
             privilege ? "log: [» Restart-privilege granted" : "log: [» Restart-privilege denied");
    QCOMPARE(effects.last(), "log: [» Session");
    QCOMPARE(client.RestartPrivilege(), privilege);
    // The last tag divides the message, so the earlier ones are still part of the nickname, as in
    // the row with three parts above.
    QVERIFY(client.Board().PeerNick.starts_with("Hosty [aer] [ser]"));
}

// This main creates an application object without a GUI, which suffices because the session
// returns effects and touches no widget. The class is declared in this source file, so its
// generated meta-object code has to be included below it.
QTEST_GUILESS_MAIN(tst_duelsession)
#include "tst_duelsession.moc"
