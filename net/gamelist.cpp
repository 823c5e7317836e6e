#include "net/gamelist.h"

#include "core/multiplayer/protocol.h"
#include "core/settings/settings.h"
#include "net/cp1252.h"
#include "net/hostaddress.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>
#include <tuple>

namespace vexmoor {

namespace {

constexpr char NickKey[] = "nick";
constexpr char SessionKey[] = "session";

// The value of the first record with this key (keys are compared without case, and a later
// record with the same key does not count), as DNS-SD reads TXT records.
std::optional<QByteArray> ValueOf(const QList<QByteArray>& txt, QByteArrayView key)
{
    for (const QByteArray& record : txt) {
        const qsizetype equals = record.indexOf('=');
        const QByteArrayView name = QByteArrayView(record).first(equals < 0 ? record.size() : equals);
        if (name.compare(key, Qt::CaseInsensitive) != 0)
            continue;
        if (equals < 0)
            return std::nullopt;  // a key without a value
        return record.mid(equals + 1);
    }
    return std::nullopt;
}

// A name from the network as a player may go by it: strict UTF-8, and within the rule for names.
std::optional<QString> NameOf(const QList<QByteArray>& txt, QByteArrayView key)
{
    const std::optional<QByteArray> value = ValueOf(txt, key);
    if (!value)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString name = utf8(*value);
    if (utf8.hasError() || !FitsCp1252(name) || !IsUsableName(ToCp1252(name)))
        return std::nullopt;
    return name;
}

bool IsHostAddress(const QHostAddress& address)
{
    return !address.isNull() && !address.isMulticast() && !address.isBroadcast() &&
           address != QHostAddress(QHostAddress::AnyIPv4) && address != QHostAddress(QHostAddress::AnyIPv6);
}

// An address that leads to the player's own machine or to whatever sits on its link, whoever
// names it; an IPv4 address written as IPv6 ("::ffff:127.0.0.1") counts as the IPv4 one.
bool IsLoopbackOrLinkLocal(const QHostAddress& address)
{
    bool mapped = false;
    const quint32 ipv4 = address.toIPv4Address(&mapped);
    const QHostAddress plain = mapped ? QHostAddress(ipv4) : address;
    return plain.isLoopback() || plain.isLinkLocal();
}

// A service name as a row shows it: it came from the network, so a character that draws nothing
// (a control or format character) shows as a replacement mark.
QString Printable(QString name)
{
    for (QChar& c : name) {
        if (!c.isPrint() && !c.isSurrogate())
            c = QChar::ReplacementCharacter;
    }
    return name;
}

bool SameNames(const QString& nickA, const QString& sessionA, const QString& nickB, const QString& sessionB)
{
    return nickA.compare(nickB, Qt::CaseInsensitive) == 0 && sessionA.compare(sessionB, Qt::CaseInsensitive) == 0;
}

} // namespace

GameList::GameList(QObject* parent)
    : QAbstractListModel(parent)
    , port_(DuelPort)
{
}

QList<QByteArray> GameList::Txt(const QString& nick, const QString& session)
{
    return {QByteArray(NickKey) + '=' + nick.toUtf8(), QByteArray(SessionKey) + '=' + session.toUtf8()};
}

GameList::Verdict GameList::Add(const Sighting& where, const Announcement& what)
{
    if (what.port != port_ || !IsHostAddress(what.address) || what.txt.size() > MaxTxtRecords)
        return Verdict::Refused;
    if (!what.local && IsLoopbackOrLinkLocal(what.address))
        return Verdict::Refused;
    if (std::any_of(what.txt.begin(), what.txt.end(), [](const QByteArray& r) { return r.size() > MaxTxtRecordSize; }))
        return Verdict::Refused;
    const std::optional<QString> nick = NameOf(what.txt, NickKey);
    const std::optional<QString> session = NameOf(what.txt, SessionKey);
    if (!nick || !session)
        return Verdict::Refused;

    Row row{where.service, where.domain, where.protocol, *nick, *session, {}};
    const auto seenHere = [&where, &what](std::vector<Source> sources) {
        std::erase_if(sources, [&where](const Source& s) { return s.interface == where.interface; });
        sources.insert(sources.begin(), Source{where.interface, what.address});
        return sources;
    };
    const int at = Find(where);
    if (at < 0) {
        const auto waiting = FindWaiting(where);
        if (waiting != waiting_.end()) {
            // brought up to date where it waits
            row.sources = seenHere(std::move(waiting->sources));
            *waiting = std::move(row);
            return Verdict::Full;
        }
        if (static_cast<int>(rows_.size()) >= MaxGames) {
            if (static_cast<int>(waiting_.size()) < MaxWaiting) {
                row.sources = seenHere({});
                waiting_.push_back(std::move(row));
                if (waiting_.size() == 1)
                    emit OverflowingChanged(true);
            }
            return Verdict::Full;
        }
    } else {
        // The newest announcement names the game; the interfaces it was seen on stay.
        beginRemoveRows(QModelIndex(), at, at);
        Row old = std::move(rows_[static_cast<std::size_t>(at)]);
        rows_.erase(rows_.begin() + at);
        endRemoveRows();
        NamesChanged(old);
        row.sources = std::move(old.sources);
    }
    row.sources = seenHere(std::move(row.sources));
    InsertSorted(std::move(row));
    return Verdict::Listed;
}

void GameList::Remove(const Sighting& where)
{
    const auto fromThere = [&where](const Source& s) { return s.interface == where.interface; };
    const int at = Find(where);
    if (at < 0) {
        const auto waiting = FindWaiting(where);
        if (waiting == waiting_.end())
            return;
        std::erase_if(waiting->sources, fromThere);
        if (waiting->sources.empty()) {
            waiting_.erase(waiting);
            if (waiting_.empty())
                emit OverflowingChanged(false);
        }
        return;
    }
    Row& row = rows_[static_cast<std::size_t>(at)];
    std::erase_if(row.sources, fromThere);
    const QModelIndex index = this->index(at);
    if (!row.sources.empty()) {
        emit dataChanged(index, index);  // the address of another interface is shown now
        return;
    }
    beginRemoveRows(QModelIndex(), at, at);
    const Row gone = std::move(row);
    rows_.erase(rows_.begin() + at);
    endRemoveRows();
    NamesChanged(gone);
    TakeWaiting();
}

void GameList::Clear()
{
    const bool overflowed = !waiting_.empty();
    waiting_.clear();
    if (!rows_.empty()) {
        beginResetModel();
        rows_.clear();
        endResetModel();
    }
    if (overflowed)
        emit OverflowingChanged(false);
}

void GameList::TakeWaiting()
{
    if (waiting_.empty() || static_cast<int>(rows_.size()) >= MaxGames)
        return;
    Row row = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    InsertSorted(std::move(row));
    if (waiting_.empty())
        emit OverflowingChanged(false);
}

int GameList::Find(const Sighting& where) const
{
    const auto found = std::find_if(rows_.begin(), rows_.end(), [&where](const Row& row) {
        return row.protocol == where.protocol && row.service == where.service && row.domain == where.domain;
    });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

std::vector<GameList::Row>::iterator GameList::FindWaiting(const Sighting& where)
{
    return std::find_if(waiting_.begin(), waiting_.end(), [&where](const Row& row) {
        return row.protocol == where.protocol && row.service == where.service && row.domain == where.domain;
    });
}

QString GameList::Distinction(std::size_t at) const
{
    // Two games with the same names differ in their service names, which the network keeps
    // unique ("Fun", "Fun #2"); a game announced under its session name needs no more words.
    // Rows with the same names stand together.
    const Row& row = rows_[at];
    if (row.service == row.session.trimmed())
        return {};
    const auto other = [&](std::size_t i) {
        return SameNames(rows_[i].nick, rows_[i].session, row.nick, row.session);
    };
    for (std::size_t i = at; i-- > 0 && other(i);) {
        if (rows_[i].service != row.service)
            return Printable(row.service);
    }
    for (std::size_t i = at + 1; i < rows_.size() && other(i); ++i) {
        if (rows_[i].service != row.service)
            return Printable(row.service);
    }
    return {};
}

void GameList::NamesChanged(const Row& row)
{
    // the rows with these names may have to tell themselves apart now, or no longer
    int first = -1;
    int last = -1;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!SameNames(rows_[i].nick, rows_[i].session, row.nick, row.session))
            continue;
        if (first < 0)
            first = static_cast<int>(i);
        last = static_cast<int>(i);
    }
    if (first >= 0)
        emit dataChanged(index(first), index(last));
}

void GameList::InsertSorted(Row row)
{
    // by nickname and session name, then IPv4 before IPv6, so that a game's rows stand together
    const auto key = [](const Row& r) {
        return std::tuple(r.nick.toCaseFolded(), r.session.toCaseFolded(),
                          r.sources.front().address.protocol() != QAbstractSocket::IPv4Protocol,
                          r.service, r.domain);
    };
    const auto at = std::upper_bound(rows_.begin(), rows_.end(), row,
                                     [&key](const Row& a, const Row& b) { return key(a) < key(b); });
    const int index = static_cast<int>(at - rows_.begin());
    beginInsertRows(QModelIndex(), index, index);
    const Row& inserted = *rows_.insert(at, std::move(row));
    endInsertRows();
    NamesChanged(inserted);
}

int GameList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant GameList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::size_t at = static_cast<std::size_t>(index.row());
    const Row& row = rows_[at];
    const QString address = ShownAddress(row.sources.front().address);
    switch (role) {
    case Qt::DisplayRole: {
        const QString distinct = Distinction(at);
        return row.nick + QStringLiteral(" \u2014 ") + row.session +
               (distinct.isEmpty() ? QString() : QStringLiteral(" (") + distinct + QLatin1Char(')')) +
               QLatin1Char('\n') + address;
    }
    // no tool tip: Qt shows one as rich text when it looks like markup, and these names came
    // from the network
    case Qt::AccessibleTextRole: {
        const QString distinct = Distinction(at);
        if (distinct.isEmpty())
            return tr("%1, session %2, at %3").arg(row.nick, row.session, address);
        return tr("%1, session %2, announced as \"%3\", at %4").arg(row.nick, row.session, distinct, address);
    }
    case AddressRole: return address;
    case NickRole: return row.nick;
    case SessionRole: return row.session;
    case DistinctionRole: return Distinction(at);
    default: return {};
    }
}

} // namespace vexmoor
