// The duel protocol and board rules without any window or socket.
#include "core/multiplayer/duelboard.h"
#include "core/multiplayer/messagereader.h"
#include "core/multiplayer/protocol.h"

#include <QTest>

using namespace vexmoor;

// Runs the duel protocol and the board through Qt Test: received bytes are cut into messages,
// messages are parsed into typed values, and placing, marking and bombing change a plain board
// value. Table-driven tests pair a _data slot that fills rows with a slot that fetches one row at
// a time, and the metatype declarations let the custom column types travel through those tables.
// The tests share no state, since each builds its own reader or board. Several go both ways,
// building a message and then parsing it as the other side would, so a change to one half of the
// protocol shows up against the other.
Q_DECLARE_METATYPE(MessageTag)
Q_DECLARE_METATYPE(DuelRole)
Q_DECLARE_METATYPE(std::string)

namespace {
// Needed in table rows because QTest stores a bare string literal as a QString, which would not
// match a column declared as std::string. The copy stops at the first zero byte.
std::string Bytes(const char* text) { return std::string(text); }
// Gives one letter per entry in order, so {true, false} becomes "AS" and an empty list becomes an
// empty text. That makes both the number and the order of tags comparable in one step.
QString PrivilegesText(const std::vector<bool>& privileges)
{
    QString text;
    for (const bool granted : privileges)
        text += granted ? QLatin1Char('A') : QLatin1Char('S');
    return text;
}
} // namespace

// QTest finds the private slots by name through the meta-object and calls X_data before X, then X
// once per row. A pair must therefore keep matching names, and each QFETCH must use the name and
// type of its addColumn.
class tst_protocol : public QObject {
    Q_OBJECT

private slots:
    void dispatchesOnTheFirstFiveCharacters_data();
    void dispatchesOnTheFirstFiveCharacters();
    void readsMessagesOutOfTheStream_data();
    void readsMessagesOutOfTheStream();
    void readsMessagesInLinearTime();
    void waitsLongerForTheRestOfABegunMessage();
    void parsesOneMessagePerArrival_data();
    void parsesOneMessagePerArrival();
    void buildsEveryMessageByteForByte_data();
    void buildsEveryMessageByteForByte();
    void hostReadsTheClientNick();
    void clientReadsTheHandshake_data();
    void clientReadsTheHandshake();
    void encodesPositionsInAscendingOrder();
    void readsPositions_data();
    void readsPositions();
    void decidesTheResult_data();
    void decidesTheResult();
    void namesAreNeverReadAsPlaceholders();
    void placingCountsBelowZero();
    void markingTextsAndBombButton();
    void bombingRevealsAndCounts();
    void clipsHugeLines();
};

void tst_protocol::dispatchesOnTheFirstFiveCharacters_data()
{
    QTest::addColumn<std::string>("message");
    QTest::addColumn<MessageTag>("tag");
    QTest::newRow("empty") << Bytes("") << MessageTag::Empty;
    QTest::newRow("nic") << Bytes("[nic] Bob") << MessageTag::Nic;
    // Five characters are enough for a tag; the blank and the text after it are not required.
    QTest::newRow("exact nic") << Bytes("[nic]") << MessageTag::Nic;
    QTest::newRow("pos") << Bytes("[pos] 26272829303132333435") << MessageTag::Pos;
    QTest::newRow("res") << Bytes("[res]") << MessageTag::Res;
    QTest::newRow("dis") << Bytes("[dis] Disconnect") << MessageTag::Dis;
    QTest::newRow("700") << Bytes("[700] You lost") << MessageTag::Lost700;
    QTest::newRow("701") << Bytes("[701] You won") << MessageTag::Won701;
    QTest::newRow("702") << Bytes("[702] Draw") << MessageTag::Draw702;
    QTest::newRow("chat") << Bytes("Bob> hello") << MessageTag::Chat;
    // The tag wins over the chat look of the rest, because nothing after the fifth character is
    // considered.
    QTest::newRow("chat line starting with a tag") << Bytes("[res]Bob> hello") << MessageTag::Res;
    QTest::newRow("case matters") << Bytes("[NIC] Bob") << MessageTag::Chat;
    // Text shorter than a tag must not be compared beyond its end; it counts as chat, while an
    // empty text has its own value.
    QTest::newRow("short") << Bytes("[ni") << MessageTag::Chat;
    QTest::newRow("unknown number") << Bytes("[703] x") << MessageTag::Chat;
    // The tag decides for the front message alone. Cutting the two apart is the stream reader's
    // work.
    QTest::newRow("two in one read") << Bytes("[702] Draw[res]") << MessageTag::Draw702;
}

void tst_protocol::dispatchesOnTheFirstFiveCharacters()
{
    QFETCH(std::string, message);
    QFETCH(MessageTag, tag);
    QCOMPARE(TagOf(message), tag);
}

void tst_protocol::readsMessagesOutOfTheStream_data()
{
    // arrivals: what each read brings from "Bob", "|" between two reads and "~" where nothing more
    // comes for a moment; messages: what the receiver takes, "|" between two.
    QTest::addColumn<QString>("arrivals");
    QTest::addColumn<QString>("messages");
    // The chat line has a "~" after it because its text carries no end mark: a quiet moment is
    // what ends it. The positions and the result are complete by their own form and come out
    // without a pause.
    QTest::newRow("one message per arrival, as every version sends")
        << "[nic] Bob|~|[pos] 26272829303132333435|[701] You won|Bob> hi~|[res]|[dis] Disconnect"
        << "[nic] Bob|[pos] 26272829303132333435|[701] You won|Bob> hi|[res]|[dis] Disconnect";
    QTest::newRow("positions and a result in one arrival")
        << "[pos] 26272829303132333435[701] You won"
        << "[pos] 26272829303132333435|[701] You won";
    QTest::newRow("a chat line and positions in one arrival")
        << "Bob> see you[pos] 26272829303132333435"
        << "Bob> see you|[pos] 26272829303132333435";
    // No "~" here: the second piece completes the known wording, so the message has to come out of
    // Feed without a flush.
    QTest::newRow("a result in two arrivals") << "[700] You| lost" << "[700] You lost";
    // The digits arrive as 4, 10 and 6, which makes the full 20. The message ends there, so the
    // "Bob> gg" in the same arrival starts a new one.
    QTest::newRow("positions in three arrivals, then a chat line")
        << "[pos] 2627|2829303132|333435Bob> gg~"
        << "[pos] 26272829303132333435|Bob> gg";
    QTest::newRow("a chat line in two arrivals") << "Bob> hel|lo~" << "Bob> hello";
    QTest::newRow("a greeting and positions in one arrival")
        << "[nic] Bob[pos] 26272829303132333435"
        << "[nic] Bob|[pos] 26272829303132333435";
    // A tag at the very end of a chat line is taken as a restart once the flush shows that nothing
    // follows it.
    QTest::newRow("a restart glued to a chat line") << "Bob> go[res]~" << "Bob> go|[res]";
    QTest::newRow("a restart glued between a chat line and a result")
        << "Bob> go[res][702] Draw" << "Bob> go|[res]|[702] Draw";
    // Ordinary words follow the tag here, so it belongs to what the player typed and must not
    // restart the game.
    QTest::newRow("a chat line that mentions a restart stays whole")
        << "Bob> type [res] to play again~" << "Bob> type [res] to play again";
    // No pause lies between the two arrivals, so the peer's known nickname followed by "> " is
    // what marks the second line's start.
    QTest::newRow("two chat lines glued") << "Bob> a|Bob> b~" << "Bob> a|Bob> b";
    QTest::newRow("a chat line, a restart and a chat line glued")
        << "Bob> a draw.[res]Bob> again~" << "Bob> a draw.|[res]|Bob> again";
    // After "[res]Bo" it is still open whether a chat line begins, so the reader has to keep the
    // piece until "b> again" settles it.
    QTest::newRow("a chat line, a restart and a chat line, cut in its nickname")
        << "Bob> a draw.[res]Bo|b> again~" << "Bob> a draw.|[res]|Bob> again";
    // A greeting has no fixed length either, yet it must not swallow the chat line that follows
    // without a pause.
    QTest::newRow("a greeting and the first chat line glued") << "[nic] Bob|Bob> hi~" << "[nic] Bob|Bob> hi";
    QTest::newRow("a handshake and the first chat line glued")
        << "[nic] Bob [aer] Game night|Bob> hi~" << "[nic] Bob [aer] Game night|Bob> hi";
    // The reader was told "Bob", so "Robert> " is no border to it and the two lines come out
    // joined as one.
    QTest::newRow("chat lines under a new nickname glued stay one") << "Robert> a|Robert> b~" << "Robert> aRobert> b";
    // A flush hands out an unfinished message as it stands instead of dropping it, so no received
    // bytes are lost.
    QTest::newRow("a begun result that never ends is what it is") << "[70~" << "[70";
    // Four digits are not enough to end the message, so the quiet moment ends it. Judging the
    // content is left to the parser, which refuses this same text in a later table.
    QTest::newRow("short positions are read whole and refused later") << "[pos] 2627~" << "[pos] 2627";
    // With 21 digits the message must not be cut after the 20th, or the parser would accept the
    // positions and a stray "5" would turn up as chat.
    QTest::newRow("positions with a digit too many are read whole")
        << "[pos] 262728293031323334355~" << "[pos] 262728293031323334355";
    // The tag is right but the wording is not "[dis] Disconnect", so the end cannot be told from
    // the text and comes with the flush.
    QTest::newRow("a tag with other words is read to the end") << "[dis]bye~" << "[dis]bye";
    QTest::newRow("the goodbye after the last result") << "[702] Draw[dis] Disconnect" << "[702] Draw|[dis] Disconnect";
}

void tst_protocol::readsMessagesOutOfTheStream()
{
    QFETCH(QString, arrivals);
    QFETCH(QString, messages);
    MessageReader reader;
    // Rows that open with a greeting start without a nickname, so that they also cover the time
    // before the peer is known.
    if (!arrivals.startsWith("[nic]"))
        reader.SetPeerNick("Bob");  // greeted before
    QStringList taken;
    const auto add = [&taken](const std::vector<std::string>& out) {
        for (const std::string& message : out)
            taken << QString::fromStdString(message);
    };
    for (const QString& arrival : arrivals.split('|')) {
        // A "~" at the end of an arrival yields a last empty part: "Bob> hi~" becomes "Bob> hi"
        // and "". The flush runs between the two, and Feed is then called with an empty text,
        // which must add nothing.
        const QStringList parts = arrival.split('~');
        for (int i = 0; i < parts.size(); ++i) {
            add(reader.Feed(parts[i].toStdString()));
            // Checked after each Feed, because the nickname can be set no earlier than the
            // greeting comes out, and later parts of the same row depend on it.
            if (!taken.isEmpty() && taken.first().startsWith("[nic]"))
                reader.SetPeerNick("Bob");  // as the driver does once the greeting is read
            // Flushing between parts and not after the last one keeps a row without "~" free of
            // any flush, so such a row proves that Feed alone releases its messages.
            if (i + 1 < parts.size())
                add(reader.Flush());
        }
    }
    QCOMPARE(taken.join('|'), messages);
    // The comparison above cannot see text still waiting inside the reader; this catches a message
    // that was held back and not reported.
    QVERIFY(!reader.Holding());
}

void tst_protocol::readsMessagesInLinearTime()
{
    // 100 000 small messages in one arrival, and a megabyte of chat in many: each is read once
    std::string many;
    for (int i = 0; i < 100000; ++i)
        many += "[res]";
    MessageReader reader;
    // 500 000 bytes go in at once and each "[res]" has to come out of this one call, the last one
    // too, although nothing follows it.
    QCOMPARE(reader.Feed(many).size(), std::size_t(100000));
    std::size_t held = 0;
    std::size_t messagesOut = 0;
    for (int i = 0; i < 1024; ++i) {
        // Each arrival is 5 + 1019 = 1024 bytes, so the loop feeds 1 MiB. The "[" characters are
        // the hard case, since each could be the start of a tag and tempts the reader to search
        // the held text again.
        const std::vector<std::string> out = reader.Feed("Bob> " + std::string(1019, '['));
        messagesOut += out.size();
        for (const std::string& message : out)
            held = std::max(held, message.size());
    }
    // The comma joins both updates into the single loop statement, so the remainder counts in the
    // size check and in the number of messages.
    for (const std::string& message : reader.Flush())
        held = std::max(held, message.size()), ++messagesOut;
    // never more than the bound is held as one message
    QVERIFY(held <= MessageReader::MaxHeld + 1024);
    // 1 MiB in at least 16 messages means the endless chat is handed out in pieces of 64 KiB on
    // average or less, not gathered until the flush.
    QVERIFY(messagesOut >= 16);
}

void tst_protocol::waitsLongerForTheRestOfABegunMessage()
{
    // a chat line is taken after a short quiet; the start of a result waits for a lost piece to come again
    MessageReader reader;
    reader.Feed("Bob> hi");
    QCOMPARE(reader.Patience(), MessageReader::QuietTime);
    // This is appended to the chat line still being held. The tail could now become a result, so
    // the longer wait applies to everything held.
    reader.Feed("[70");
    QCOMPARE(reader.Patience(), MessageReader::CompletionTime);
    // The missing piece completes the result, which also ends the chat line before it: "Bob> hi"
    // and "[700] You lost" come out together.
    QVERIFY(reader.Feed("0] You lost").size() == 2);
    QVERIFY(!reader.Holding());
    // Positions with too few digits count as begun in the same way as a cut result does.
    reader.Feed("[pos] 26");
    QCOMPARE(reader.Patience(), MessageReader::CompletionTime);
}

void tst_protocol::parsesOneMessagePerArrival_data()
{
    QTest::addColumn<std::string>("message");
    QTest::addColumn<DuelRole>("receiver");
    QTest::addColumn<QString>("parsed");
    QTest::newRow("empty") << Bytes("") << DuelRole::Host << "nothing";
    // The receiver's role changes the meaning: the host takes everything after "[nic] " as the
    // nickname, while a client would look for privilege tags in the same text.
    QTest::newRow("nick at the host") << Bytes("[nic] Bob [aer] x") << DuelRole::Host << "nick 'Bob [aer] x'";
    // The last tag splits the text, so the earlier "[ser]" stays part of the nickname, yet both
    // tags are listed in order as "SA".
    QTest::newRow("handshake at the client") << Bytes("[nic] Bob [ser] [aer] x") << DuelRole::Client
                                             << "handshake SA 'Bob [ser]' 'x'";
    // The two blanks in the expected text surround an empty privilege list. Without a tag neither
    // a nickname nor a session name is read.
    QTest::newRow("handshake without a tag") << Bytes("[nic] Bob") << DuelRole::Client << "handshake  '' none";
    // Own cells 26..50 become bombing cells 1..25 by taking 25 off, so 50 becomes 25 and 31
    // becomes 6. The order sent is kept, not sorted.
    QTest::newRow("positions") << Bytes("[pos] 50494847463132333435") << DuelRole::Host
                               << "positions 25 24 23 22 21 / 6 7 8 9 10";
    QTest::newRow("short positions") << Bytes("[pos] 2627") << DuelRole::Client
                                     << "refused 'expected 20 digits, got 4 characters' '[pos] 2627'";
    // The reason counts all 100 characters, but the quoted head is cut to 61: the six of "[pos] "
    // and 55 digits. A refused message therefore cannot flood the log.
    QTest::newRow("long refused positions") << "[pos] " + std::string(100, '9') << DuelRole::Client
                                            << "refused 'expected 20 digits, got 100 characters' '[pos] " +
                                                   QString(55, '9') + "'";
    QTest::newRow("restart") << Bytes("[res]") << DuelRole::Client << "restart";
    QTest::newRow("chat line starting with a tag") << Bytes("[res]Bob> hi") << DuelRole::Host << "restart";
    QTest::newRow("leave") << Bytes("[dis] Disconnect") << DuelRole::Client << "leave";
    // The number states the receiver's result, not the sender's, so no side has to turn it round
    // after parsing.
    QTest::newRow("700: the receiver lost") << Bytes("[700] You lost") << DuelRole::Host << "result lost";
    QTest::newRow("701: the receiver won") << Bytes("[701]") << DuelRole::Client << "result won";
    QTest::newRow("702") << Bytes("[702] Draw[res]") << DuelRole::Host << "result draw";
    // Tags and markup inside a chat line pass through unchanged, so whatever displays the line
    // gets the raw text.
    QTest::newRow("chat") << Bytes("Bob> [res] <b>x</b>") << DuelRole::Host << "chat 'Bob> [res] <b>x</b>'";
}

void tst_protocol::parsesOneMessagePerArrival()
{
    QFETCH(std::string, message);
    QFETCH(DuelRole, receiver);
    QFETCH(QString, parsed);
    // Reads each byte as one Latin-1 character, and c_str() ends the text at the first zero byte.
    const auto q = [](const std::string& text) { return "'" + QString::fromLatin1(text.c_str()) + "'"; };
    const auto cells = [](const std::array<int, 5>& list) {
        QStringList numbers;
        for (const int cell : list)
            numbers << QString::number(cell);
        return numbers.join(' ');
    };
    const auto outcome = [](DuelOutcome o) {
        return o == DuelOutcome::Won ? "won" : o == DuelOutcome::Lost ? "lost" : "draw";
    };
    const std::optional<PeerMessage> read = ParsePeerMessage(message, receiver);
    QString text = "nothing";
    if (read) {
        // Turns whichever alternative was parsed into one comparable text, which checks the chosen
        // type and its content together.
        text = std::visit(
            [&](const auto& m) -> QString {
                using M = std::decay_t<decltype(m)>;
                // With if constexpr the branches not chosen are discarded, so m.nick is compiled
                // only for a type that has it. A new alternative without a branch lands in the
                // final else and fails to compile unless it has a line member.
                if constexpr (std::is_same_v<M, peer::Nick>)
                    return "nick " + q(m.nick);
                else if constexpr (std::is_same_v<M, Handshake>)
                    return "handshake " + PrivilegesText(m.privileges) + " " + q(m.peerNick) + " " +
                           (m.sessionName ? q(*m.sessionName) : QString("none"));
                else if constexpr (std::is_same_v<M, peer::Positions>)
                    return "positions " + cells(m.cells.victims) + " / " + cells(m.cells.dragons);
                else if constexpr (std::is_same_v<M, peer::RefusedPositions>)
                    return "refused " + q(m.reason) + " " + q(m.head);
                else if constexpr (std::is_same_v<M, peer::Restart>)
                    return "restart";
                else if constexpr (std::is_same_v<M, peer::Leave>)
                    return "leave";
                else if constexpr (std::is_same_v<M, peer::Result>)
                    return QString("result ") + outcome(m.outcome);
                else
                    return "chat " + q(m.line);
            },
            *read);
    }
    QCOMPARE(text, parsed);
}

void tst_protocol::buildsEveryMessageByteForByte_data()
{
    QTest::addColumn<std::string>("built");
    QTest::addColumn<std::string>("expected");
    // Two blanks come before "Bob": one belongs to the message format, the other to the nickname.
    // Nicknames are sent untrimmed.
    QTest::newRow("client nick, blanks kept") << ClientNickMessage(" Bob ") << Bytes("[nic]  Bob ");
    // The letter travels as the single byte F6; converting to UTF-8 would send two bytes and break
    // the byte-for-byte format.
    QTest::newRow("client nick, Windows-1252") << ClientNickMessage("J\xF6rg") << Bytes("[nic] J\xF6rg");
    // The session name loses its outer blanks but keeps the inner one, unlike the nickname in the
    // next row, whose leading blank survives.
    QTest::newRow("handshake granted") << HostHandshakeMessage("Host", true, "  My game  ")
                                       << Bytes("[nic] Host [aer] My game");
    QTest::newRow("handshake denied") << HostHandshakeMessage(" Host", false, "Game")
                                      << Bytes("[nic]  Host [ser] Game");
    QTest::newRow("chat") << ChatMessage("Bob", "hi there") << Bytes("Bob> hi there");
    QTest::newRow("empty chat") << ChatMessage("Bob", "") << Bytes("Bob> ");
    QTest::newRow("restart") << std::string(RestartMessage) << Bytes("[res]");
    QTest::newRow("leave") << std::string(DisconnectMessage) << Bytes("[dis] Disconnect");
    // The sender passes its own outcome and the text states the opposite, since the reader of the
    // message is the other player.
    QTest::newRow("won") << OutcomeMessage(DuelOutcome::Won) << Bytes("[700] You lost");
    QTest::newRow("lost") << OutcomeMessage(DuelOutcome::Lost) << Bytes("[701] You won");
    QTest::newRow("draw") << OutcomeMessage(DuelOutcome::Draw) << Bytes("[702] Draw");
}

void tst_protocol::buildsEveryMessageByteForByte()
{
    QFETCH(std::string, built);
    QFETCH(std::string, expected);
    QCOMPARE(built, expected);
}

void tst_protocol::hostReadsTheClientNick()
{
    // Just the single blank after the tag is skipped; the trailing one still belongs to the
    // nickname.
    QCOMPARE(ClientNickOf("[nic] Bob "), Bytes("Bob "));
    // The message ends before the place where a nickname would start, which must give an empty
    // text and not a read beyond the end.
    QCOMPARE(ClientNickOf("[nic]"), Bytes(""));
    QCOMPARE(ClientNickOf("[nic] "), Bytes(""));
    QCOMPARE(ConnectedWithLine(""), Bytes("[\xBB Connected with \"\"!"));
}

void tst_protocol::clientReadsTheHandshake_data()
{
    QTest::addColumn<std::string>("message");
    QTest::addColumn<QString>("privileges");  // A granted, S denied, in order
    QTest::addColumn<std::string>("nick");
    QTest::addColumn<bool>("hasSession");
    QTest::addColumn<std::string>("session");
    // A missing session name and an empty one are different results, so presence has its own
    // column beside the text.
    QTest::newRow("granted") << Bytes("[nic] Host [aer] Game") << "A" << Bytes("Host") << true << Bytes("Game");
    QTest::newRow("denied") << Bytes("[nic] Host [ser] My game") << "S" << Bytes("Host") << true << Bytes("My game");
    QTest::newRow("no tag") << Bytes("[nic] Host Game") << "" << Bytes("") << false << Bytes("");
    QTest::newRow("exact nic") << Bytes("[nic]") << "" << Bytes("") << false << Bytes("");
    // The last tag marks the border: the nickname is "A [aer] B" and the session is "C", while the
    // privileges keep both tags in order.
    QTest::newRow("several, last decides") << Bytes("[nic] A [aer] B [ser] C") << "AS" << Bytes("A [aer] B") << true
                                           << Bytes("C");
    // Positions count from 1, so the tag directly after "[nic] " is at 7 and leaves an empty
    // nickname. The "x" stands where the separating blank belongs and is skipped with it, so the
    // session is empty.
    QTest::newRow("tag at position 7") << Bytes("[nic] [ser]x") << "S" << Bytes("") << true << Bytes("");
    QTest::newRow("tag before position 7 is not seen") << Bytes("[nic][ser] x") << "" << Bytes("") << false
                                                       << Bytes("");
    // The tag is there, so a session name exists even though it is empty; without a tag there
    // would be none.
    QTest::newRow("empty session") << Bytes("[nic] Bob [aer] ") << "A" << Bytes("Bob") << true << Bytes("");
}

void tst_protocol::clientReadsTheHandshake()
{
    QFETCH(std::string, message);
    QFETCH(QString, privileges);
    QFETCH(std::string, nick);
    QFETCH(bool, hasSession);
    QFETCH(std::string, session);
    const Handshake handshake = ParseHandshake(message);
    QCOMPARE(PrivilegesText(handshake.privileges), privileges);
    QCOMPARE(handshake.peerNick, nick);
    QCOMPARE(handshake.sessionName.has_value(), hasSession);
    // The optional may be read only when it holds a value; the comparison before this has already
    // made sure that hasSession matches it.
    if (hasSession)
        QCOMPARE(*handshake.sessionName, session);
}

void tst_protocol::encodesPositionsInAscendingOrder()
{
    DuelBoard board;
    // Placed out of order on purpose, so that the ascending output cannot come from the order of
    // the clicks.
    for (const int cell : {50, 30, 26, 41, 33})
        PlaceOnOwnCell(board, cell, false);
    for (const int cell : {49, 27, 45, 31, 36})
        PlaceOnOwnCell(board, cell, true);
    QVERIFY(ReadyToSend(board));
    // Each group is sorted by itself, Victims first: 26 30 33 41 50, then 27 31 36 45 49. One sort
    // over all ten would lose which cell holds what.
    QCOMPARE(PositionsOf(board), Bytes("[pos] 26303341502731364549"));
    // and the receiver reads them back as its bombing cells 1..25
    const PositionsParse parsed = ParsePositions(PositionsOf(board));
    // QVERIFY leaves the test on failure, which keeps the dereferences below from touching an
    // empty optional.
    QVERIFY(parsed.positions);
    // Each cell drops by 25 on the way, for example 41 to 16 here and 45 to 20 among the Dragons.
    QCOMPARE(parsed.positions->victims, (std::array<int, 5>{1, 5, 8, 16, 25}));
    QCOMPARE(parsed.positions->dragons, (std::array<int, 5>{2, 6, 11, 20, 24}));
}

void tst_protocol::readsPositions_data()
{
    QTest::addColumn<std::string>("message");
    QTest::addColumn<QString>("error");  // empty: accepted
    QTest::newRow("good") << Bytes("[pos] 26272829303132333435") << QString();
    // Ascending order is what the sender produces, not something the receiver demands.
    QTest::newRow("any order is fine") << Bytes("[pos] 50494847463132333435") << QString();
    QTest::newRow("too short") << Bytes("[pos] 262728293031323334") << "expected 20 digits";
    QTest::newRow("too long") << Bytes("[pos] 2627282930313233343536") << "expected 20 digits";
    // The parser wants exactly 20 characters after the tag, so glued messages must be separated
    // before they get here.
    QTest::newRow("two messages in one read") << Bytes("[pos] 26272829303132333435[700] You lost")
                                              << "expected 20 digits";
    QTest::newRow("nothing") << Bytes("[pos]") << "expected 20 digits";
    // Fields are two characters wide and count from 1, so the "3a" after eight good pairs is field
    // 9.
    QTest::newRow("letter") << Bytes("[pos] 26272829303132333a35") << "field 9 is not a number";
    // The length is still 20, but the eighth pair is "-1". Each character must be a digit, so
    // signs and blanks do not pass as part of a number.
    QTest::newRow("sign") << Bytes("[pos] 26272829303132-13435") << "field 8 is not a number";
    QTest::newRow("blank") << Bytes("[pos] 2627282930313233 435") << "field 9 is not a number";
    QTest::newRow("below 26") << Bytes("[pos] 25272829303132333435") << "field 1 is outside";
    QTest::newRow("zero") << Bytes("[pos] 26272829303132333400") << "field 10 is outside";
    QTest::newRow("above 50") << Bytes("[pos] 26272829303132333451") << "field 10 is outside";
    // The later of two equal cells is the one reported, here the second field.
    QTest::newRow("cell twice among Victims") << Bytes("[pos] 26262829303132333435") << "field 2 repeats";
    // Victims and Dragons share one set of used cells: field 6 is the first Dragon and repeats the
    // 26 of the first Victim.
    QTest::newRow("Victim and Dragon on one cell") << Bytes("[pos] 26272829303026333435") << "field 6 repeats";
}

void tst_protocol::readsPositions()
{
    QFETCH(std::string, message);
    QFETCH(QString, error);
    const PositionsParse parsed = ParsePositions(message);
    if (error.isEmpty()) {
        QVERIFY(parsed.positions);
        for (const int cell : parsed.positions->victims)
            QVERIFY(cell >= 1 && cell <= 25);
        return;
    }
    // A refusal has to leave the positions empty, so that a caller cannot go on with a half-read
    // set.
    QVERIFY(!parsed.positions);
    // The table gives only the start of the error, as the text may go on with details; the full
    // text is printed when the check fails.
    QVERIFY2(QString::fromStdString(parsed.error).startsWith(error), parsed.error.c_str());
}

void tst_protocol::decidesTheResult_data()
{
    QTest::addColumn<int>("victims");
    QTest::addColumn<int>("dragons");
    QTest::addColumn<std::string>("label");
    QTest::addColumn<std::string>("log");
    QTest::addColumn<std::string>("message");
    QTest::addColumn<std::string>("receiverLabel");
    QTest::addColumn<std::string>("receiverLog");
    // With 3 Victims against 2 Dragons the bomber wins. The receiver's label shows its own loss,
    // while its log line tells the result of the bomber, so the two name opposite outcomes.
    QTest::newRow("V > D") << 3 << 2 << Bytes("[ You won ]") << Bytes("[game] You won against Bob!")
                           << Bytes("[700] You lost") << Bytes("[ You lost ]") << Bytes("[game] Ann won!");
    QTest::newRow("V < D") << 0 << 1 << Bytes("[ You lost ]") << Bytes("[game] You lost against Bob!")
                           << Bytes("[701] You won") << Bytes("[ You won ]") << Bytes("[game] Ann lost!");
    QTest::newRow("V = D") << 2 << 2 << Bytes("[ Draw ]") << Bytes("[game] Draw against Bob!") << Bytes("[702] Draw")
                           << Bytes("[ Draw ]") << Bytes("[game] Ann bombed a draw!");
    // Equal counts make a draw even at zero, so a round without hits still has a result to send.
    QTest::newRow("nothing hit") << 0 << 0 << Bytes("[ Draw ]") << Bytes("[game] Draw against Bob!")
                                 << Bytes("[702] Draw") << Bytes("[ Draw ]") << Bytes("[game] Ann bombed a draw!");
}

void tst_protocol::decidesTheResult()
{
    QFETCH(int, victims);
    QFETCH(int, dragons);
    QFETCH(std::string, label);
    QFETCH(std::string, log);
    QFETCH(std::string, message);
    QFETCH(std::string, receiverLabel);
    QFETCH(std::string, receiverLog);
    const DuelOutcome outcome = OutcomeOf(victims, dragons);
    QCOMPARE(OutcomeLabel(outcome).English(), label);
    QCOMPARE(OutcomeLogLine(outcome, "Bob").English(), log);
    QCOMPARE(OutcomeMessage(outcome), message);
    // the bombed side, bomber "Ann", reads only the tag of what it is sent
    const std::optional<PeerMessage> received = ParsePeerMessage(message, DuelRole::Client);
    // get_if gives a null pointer for any other kind of message and otherwise points into
    // received, which must stay alive while result is used.
    const auto* result = received ? std::get_if<peer::Result>(&*received) : nullptr;
    QVERIFY(result);
    QCOMPARE(OutcomeLabel(result->outcome).English(), receiverLabel);
    QCOMPARE(ReceivedOutcomeLogLine(result->outcome, "Ann").English(), receiverLog);
}

void tst_protocol::namesAreNeverReadAsPlaceholders()
{
    // a line's parts go in once: a nickname or address that looks like a placeholder stays itself
    QCOMPARE(OutcomeLogLine(DuelOutcome::Won, "%1%2").English(), Bytes("[game] You won against %1%2!"));
    QCOMPARE(ConnectedWithLine("100%").English(), Bytes("[\xBB Connected with \"100%\"!"));
    QCOMPARE(RefusalLogLine("%2", Refusal::TooManyFromAddress).English(),
             Bytes("[\xBB Connection from %2 refused: too many connections from that address"));
    // Filling one part after another would turn "%1" into "%2" and then into "x". The expected "%2
    // and %3" shows a single pass, and a placeholder without a part stays as written.
    QCOMPARE(Text::Fill("%1 and %3", {"%2", "x"}), Bytes("%2 and %3"));
}

void tst_protocol::placingCountsBelowZero()
{
    DuelBoard board;
    // Six Victims go down although five are allowed: placing is not blocked, and the counter runs
    // from 5 to -1.
    for (int cell = 26; cell <= 31; ++cell)
        QCOMPARE(PlaceOnOwnCell(board, cell, false), Picture::Victim);
    QCOMPARE(board.VictimsLeft, std::int8_t(-1));
    // Ready means that both counters are exactly zero, so one Victim too many blocks sending just
    // as one too few does.
    QVERIFY(!ReadyToSend(board));
    // a right click turns a Victim into a Dragon, a left click a Dragon back into a Victim
    QCOMPARE(PlaceOnOwnCell(board, 31, true), Picture::Dragon);
    QCOMPARE(board.VictimsLeft, std::int8_t(0));
    QCOMPARE(board.DragonsLeft, std::int8_t(4));
    QCOMPARE(PlaceOnOwnCell(board, 31, false), Picture::Victim);
    QCOMPARE(board.VictimsLeft, std::int8_t(-1));
    QCOMPARE(board.DragonsLeft, std::int8_t(5));
    // The same button on a piece of its own kind takes it away, which brings the Victims back to 0
    // with cells 26 to 30 still filled.
    QCOMPARE(PlaceOnOwnCell(board, 31, false), Picture::Smile);  // removed
    for (int cell = 40; cell <= 44; ++cell)
        PlaceOnOwnCell(board, cell, true);
    QVERIFY(ReadyToSend(board));
    QCOMPARE(PlaceOnOwnCell(board, 44, true), Picture::Smile);
    QCOMPARE(board.DragonsLeft, std::int8_t(1));
    QVERIFY(!ReadyToSend(board));
}

void tst_protocol::markingTextsAndBombButton()
{
    DuelBoard board;
    // Indexed by the number of marks minus one. The plural in "1 fields left" is part of the
    // expected text.
    const char* expected[] = {"4 fields left", "3 fields left", "2 fields left", "1 fields left", "Ready to bomb!!!",
                              "Only 5 fields max!", "Only 5 fields max!"};
    for (int i = 0; i < 7; ++i) {
        const MarkChange change = ToggleMark(board, i + 1);
        QCOMPARE(change.picture, Picture::Mark);
        QCOMPARE(change.fieldsLeft, Bytes(expected[i]));
        // The button is on at exactly five marks (i == 4) and goes off again with the sixth,
        // although a sixth mark is still drawn.
        QCOMPARE(change.bombEnabled, i == 4);
    }
    // Taking cell 7 off leaves six marks, which is still one too many, so the text does not change
    // yet.
    QCOMPARE(ToggleMark(board, 7).fieldsLeft, Bytes("Only 5 fields max!"));
    const MarkChange back = ToggleMark(board, 6);
    QCOMPARE(back.picture, Picture::Smile);
    QCOMPARE(back.fieldsLeft, Bytes("Ready to bomb!!!"));
    QVERIFY(back.bombEnabled);
    // Cells count from 1. Cell 0 gives an empty text and leaves the five marks alone, as the next
    // check confirms.
    QCOMPARE(ToggleMark(board, 0).fieldsLeft, Bytes(""));  // no such cell: nothing changes
    QCOMPARE(board.BombMarkCount, std::int8_t(5));
}

void tst_protocol::bombingRevealsAndCounts()
{
    DuelBoard board;
    // Bombing before the opponent's positions have arrived must give an empty report and not index
    // the board with unset cells.
    const BombReport none = Bomb(board);  // no positions yet: nothing outside 1..25 is touched
    QVERIFY(none.reveal.empty());
    QCOMPARE(none.outcome, DuelOutcome::Draw);

    board.EnemyVictimCells = {1, 2, 3, 4, 5};
    board.EnemyDragonCells = {6, 7, 8, 9, 10};
    // Cells 1 and 2 hit Victims, 6 hits a Dragon, and 20 and 25 hit nothing, which gives the 2 to
    // 1 win checked below.
    for (const int cell : {1, 2, 6, 20, 25})
        ToggleMark(board, cell);
    const BombReport report = Bomb(board);
    QCOMPARE(report.victims, 2);
    QCOMPARE(report.dragons, 1);
    QCOMPARE(report.outcome, DuelOutcome::Won);
    // The ten occupied cells are revealed whether marked or not; the misses at 20 and 25 are not
    // part of the list.
    QCOMPARE(report.reveal.size(), std::size_t(10));
    // Victims come first and Dragons from index 5, in the order of their cells. A marked cell gets
    // the hit picture, an unmarked one the plain picture.
    QCOMPARE(report.reveal[0], (std::pair<int, Picture>(1, Picture::VictimHit)));
    QCOMPARE(report.reveal[2], (std::pair<int, Picture>(3, Picture::Victim)));
    QCOMPARE(report.reveal[5], (std::pair<int, Picture>(6, Picture::DragonHit)));
    QCOMPARE(report.reveal[6], (std::pair<int, Picture>(7, Picture::Dragon)));
}

void tst_protocol::clipsHugeLines()
{
    const std::string huge(1 << 20, 'x');
    const std::string shown = ClipForDisplay(huge);
    // Twice the limit leaves room for the " [...]" ending without fixing the exact length, while a
    // line of 1 048 576 characters must still shrink.
    QVERIFY(shown.size() < 2 * MaxShownLineLength);
    QVERIFY(shown.ends_with(" [...]"));
    QCOMPARE(ClipForDisplay("short"), Bytes("short"));
    // The refused message is over a megabyte long, so staying under 200 characters shows that the
    // log line quotes only a short piece of it.
    QVERIFY(RefusedPositionsLine("[pos] " + huge, "expected 20 digits").English().size() < 200);
}

QTEST_APPLESS_MAIN(tst_protocol)
#include "tst_protocol.moc"
