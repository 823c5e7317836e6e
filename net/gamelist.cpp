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
std::optional<QByteArray> valueOf(const QList<QByteArray>& txt, QByteArrayView key)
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
std::optional<QString> nameOf(const QList<QByteArray>& txt, QByteArrayView key)
{
    const std::optional<QByteArray> value = valueOf(txt, key);
    if (!value)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString name = utf8(*value);
    if (utf8.hasError() || !FitsCp1252(name) || !IsUsableName(ToCp1252(name)))
        return std::nullopt;
    return name;
}

bool isHostAddress(const QHostAddress& address)
{
    return !address.isNull() && !address.isMulticast() && !address.isBroadcast() &&
           address != QHostAddress(QHostAddress::AnyIPv4) && address != QHostAddress(QHostAddress::AnyIPv6);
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

GameList::Verdict GameList::add(const Sighting& where, const Announcement& what)
{
    if (what.port != port_ || !isHostAddress(what.address) || what.txt.size() > MaxTxtRecords)
        return Verdict::Refused;
    if (std::any_of(what.txt.begin(), what.txt.end(), [](const QByteArray& r) { return r.size() > MaxTxtRecordSize; }))
        return Verdict::Refused;
    const std::optional<QString> nick = nameOf(what.txt, NickKey);
    const std::optional<QString> session = nameOf(what.txt, SessionKey);
    if (!nick || !session)
        return Verdict::Refused;

    const int at = find(where);
    if (at < 0 && static_cast<int>(rows_.size()) >= MaxGames)
        return Verdict::Full;
    Row row{where.service, where.domain, where.protocol, *nick, *session, {}};
    if (at >= 0) {
        // The newest announcement names the game; the interfaces it was seen on stay.
        beginRemoveRows(QModelIndex(), at, at);
        row.sources = std::move(rows_[static_cast<std::size_t>(at)].sources);
        rows_.erase(rows_.begin() + at);
        endRemoveRows();
    }
    std::erase_if(row.sources, [&where](const Source& s) { return s.interface == where.interface; });
    row.sources.insert(row.sources.begin(), Source{where.interface, what.address});
    insertSorted(std::move(row));
    return Verdict::Listed;
}

void GameList::remove(const Sighting& where)
{
    const int at = find(where);
    if (at < 0)
        return;
    Row& row = rows_[static_cast<std::size_t>(at)];
    std::erase_if(row.sources, [&where](const Source& s) { return s.interface == where.interface; });
    const QModelIndex index = this->index(at);
    if (!row.sources.empty()) {
        emit dataChanged(index, index);  // the address of another interface is shown now
        return;
    }
    beginRemoveRows(QModelIndex(), at, at);
    rows_.erase(rows_.begin() + at);
    endRemoveRows();
}

void GameList::clear()
{
    if (rows_.empty())
        return;
    beginResetModel();
    rows_.clear();
    endResetModel();
}

int GameList::find(const Sighting& where) const
{
    const auto found = std::find_if(rows_.begin(), rows_.end(), [&where](const Row& row) {
        return row.protocol == where.protocol && row.service == where.service && row.domain == where.domain;
    });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

void GameList::insertSorted(Row row)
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
    rows_.insert(at, std::move(row));
    endInsertRows();
}

int GameList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant GameList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const QString address = ShownAddress(row.sources.front().address);
    switch (role) {
    case Qt::DisplayRole: return row.nick + QStringLiteral(" \u2014 ") + row.session + QLatin1Char('\n') + address;
    // no tool tip: Qt shows one as rich text when it looks like markup, and these names came
    // from the network
    case Qt::AccessibleTextRole: return tr("%1, session %2, at %3").arg(row.nick, row.session, address);
    case AddressRole: return address;
    case NickRole: return row.nick;
    case SessionRole: return row.session;
    default: return {};
    }
}

} // namespace vexmoor
