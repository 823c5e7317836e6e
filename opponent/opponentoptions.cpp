#include "opponent/opponentoptions.h"

#include "core/settings/settings.h"
#include "net/cp1252.h"

#include <QCommandLineParser>
#include <limits>

namespace vexmoor {

namespace {

OpponentCommand Refuse(const QString& text)
{
    return {std::nullopt, text, 2};
}

// A name as the duel windows take it: not blank, and fit for the wire and setup.ini.
std::optional<std::string> WireName(const QString& text)
{
    if (!FitsCp1252(text))
        return std::nullopt;
    std::string bytes = ToCp1252(text);
    if (!IsUsableName(bytes))
        return std::nullopt;
    return bytes;
}

std::optional<qulonglong> Number(const QString& text, qulonglong max)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 10);
    if (!ok || value > max)
        return std::nullopt;
    return value;
}

} // namespace

OpponentCommand ParseOpponentArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Vexmoor's computer opponent: plays duels over the network like a host or a client window.\n"
        "Its level decides how it hides its Victims and Dragons and where it bombs: easy has habits "
        "you can find by watching it, normal plays uniformly at random, hard learns how each player "
        "(by nickname) hides and bombs. It never looks at the other side's positions before its own "
        "bombing is chosen. One line per event goes to standard output; SIGINT or SIGTERM makes it "
        "leave with \"[dis] Disconnect\"."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption join(QStringLiteral("join"), QStringLiteral("Join the host at <address> (IPv4, IPv6 or name)."),
                                  QStringLiteral("address"));
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Host a duel and wait for a client."));
    const QCommandLineOption connection(
        QStringLiteral("connection"),
        QStringLiteral("Join over the connection already open on descriptor <fd> (the game starts it so)."),
        QStringLiteral("fd"));
    const QCommandLineOption denyRestart(QStringLiteral("deny-restart"),
                                         QStringLiteral("Host: do not allow the client to restart games."));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Nickname (default \"Computer\")."),
                                  QStringLiteral("nick"));
    const QCommandLineOption session(QStringLiteral("session"), QStringLiteral("Host: the session name."),
                                     QStringLiteral("name"));
    const QCommandLineOption games(QStringLiteral("games"), QStringLiteral("Leave after <n> duels (0: play on)."),
                                   QStringLiteral("n"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of its choices, to repeat a run."),
                                  QStringLiteral("s"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("TCP port (default %1; host: 0 = any free).").arg(DuelPort),
                                  QStringLiteral("p"));
    const QCommandLineOption gap(QStringLiteral("gap"),
                                 QStringLiteral("Milliseconds between two of its messages (default 250)."),
                                 QStringLiteral("ms"));
    const QCommandLineOption restartDelay(
        QStringLiteral("restart-delay"),
        QStringLiteral("Host: milliseconds from the end of a duel to the next (default 3000)."), QStringLiteral("ms"));
    const QCommandLineOption level(QStringLiteral("level"), QStringLiteral("easy, normal or hard (default normal)."),
                                   QStringLiteral("level"));
    const QCommandLineOption learned(
        QStringLiteral("learned"),
        QStringLiteral("Hard: keep what it learns of each player in <file> (without it: for this run only)."),
        QStringLiteral("file"));
    const QCommandLineOption translation(
        QStringLiteral("translation"),
        QStringLiteral("Chat in the language of the game's translation <file> (.qm); what it prints stays English."),
        QStringLiteral("file"));
    parser.addOptions({help, join, host, connection, denyRestart, name, session, games, seed, port, gap, restartDelay,
                       level, learned, translation});

    if (!parser.parse(arguments))
        return Refuse(parser.errorText());
    if (parser.isSet(help))
        return {std::nullopt, parser.helpText(), 0};
    if (!parser.positionalArguments().isEmpty())
        return Refuse(QStringLiteral("Unexpected argument \"%1\".").arg(parser.positionalArguments().constFirst()));
    if (int(parser.isSet(join)) + int(parser.isSet(host)) + int(parser.isSet(connection)) != 1)
        return Refuse(QStringLiteral("Give either --join ADDRESS, --connection FD or --host."));

    OpponentOptions options;
    options.role = parser.isSet(host) ? DuelRole::Host : DuelRole::Client;
    if (parser.isSet(connection)) {
        const std::optional<qulonglong> fd = Number(parser.value(connection), std::numeric_limits<int>::max());
        if (!fd || *fd < 3)
            return Refuse(QStringLiteral("--connection takes an open descriptor from 3 on, not \"%1\".")
                              .arg(parser.value(connection)));
        options.descriptor = static_cast<int>(*fd);
        options.address = QStringLiteral("127.0.0.1");  // what its log names; no call is made
    } else if (options.role == DuelRole::Client) {
        options.address = parser.value(join).trimmed();
        if (options.address.isEmpty())
            return Refuse(QStringLiteral("--join needs an address."));
        if (parser.isSet(denyRestart) || parser.isSet(session) || parser.isSet(restartDelay))
            return Refuse(QStringLiteral("--deny-restart, --session and --restart-delay are for --host."));
    }
    options.allowRestart = !parser.isSet(denyRestart);

    if (parser.isSet(level)) {
        const std::optional<OpponentLevel> chosen = LevelFromName(parser.value(level).toStdString());
        if (!chosen)
            return Refuse(QStringLiteral("--level takes easy, normal or hard, not \"%1\".").arg(parser.value(level)));
        options.level = *chosen;
    }
    if (parser.isSet(learned)) {
        options.learnedPath = parser.value(learned);
        if (options.learnedPath.isEmpty())
            return Refuse(QStringLiteral("--learned needs a file."));
    }

    if (parser.isSet(translation)) {
        options.translation = parser.value(translation);
        if (options.translation.isEmpty())
            return Refuse(QStringLiteral("--translation needs a file."));
    }

    if (parser.isSet(name)) {
        const std::optional<std::string> nick = WireName(parser.value(name));
        if (!nick)
            return Refuse(QStringLiteral("The nickname is blank or breaks the rule for names: %1.")
                              .arg(QString::fromUtf8(NameRuleText)));
        options.nick = *nick;
    }
    if (parser.isSet(session)) {
        const std::optional<std::string> sessionName = WireName(parser.value(session));
        if (!sessionName)
            return Refuse(QStringLiteral("The session name is blank or breaks the rule for names: %1.")
                              .arg(QString::fromUtf8(NameRuleText)));
        options.sessionName = *sessionName;
    }

    constexpr qulonglong maxInt = std::numeric_limits<int>::max();
    const struct {
        const QCommandLineOption& option;
        qulonglong max;
        const char* what;
    } numbers[] = {
        {games, maxInt, "--games takes a whole number of duels"},
        {seed, std::numeric_limits<std::uint64_t>::max(), "--seed takes a whole number"},
        {port, 65535, "--port takes a port number from 0 to 65535"},
        {gap, 60000, "--gap takes milliseconds from 0 to 60000"},
        {restartDelay, 3600000, "--restart-delay takes milliseconds from 0 to 3600000"},
    };
    for (const auto& n : numbers) {
        if (!parser.isSet(n.option))
            continue;
        const std::optional<qulonglong> value = Number(parser.value(n.option), n.max);
        if (!value)
            return Refuse(QStringLiteral("%1, not \"%2\".").arg(QLatin1String(n.what), parser.value(n.option)));
        if (&n.option == &games)
            options.games = static_cast<int>(*value);
        else if (&n.option == &seed)
            options.seed = *value;
        else if (&n.option == &port)
            options.port = static_cast<quint16>(*value);
        else if (&n.option == &gap)
            options.gap = static_cast<int>(*value);
        else
            options.restartDelay = static_cast<int>(*value);
    }
    if (options.role == DuelRole::Client && options.port == 0 && !options.descriptor)
        return Refuse(QStringLiteral("A client needs the host's port, not 0."));
    return {options, QString(), 0};
}

} // namespace vexmoor
