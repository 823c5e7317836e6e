#pragma once
// The duels found on the local network, as a list for a view: one row per game and address family
// (a host reached over IPv4 and IPv6 shows twice, each row with its own address). Everything in a
// row came from the network: a game is listed only when its TXT records name a nickname and a
// session name that pass the rule for names, and the list never holds more than MaxGames rows.
// The games that find it full wait, in a bounded queue, for rows to leave.
#include <QAbstractListModel>
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <vector>

namespace vexmoor {

class GameList : public QAbstractListModel {
    Q_OBJECT

public:
    // Announcements beyond this many rows are not listed until rows leave: a flood of them can
    // neither grow the memory nor bury the window.
    static constexpr int MaxGames = 64;
    // The games that found the list full wait for room, this many at most (the rest are not
    // remembered: the discovery service looks for them anew once the flood has gone).
    static constexpr int MaxWaiting = 15 * MaxGames;
    // A TXT record longer than this, or more records than MaxTxtRecords, is not read.
    static constexpr int MaxTxtRecordSize = 255;
    static constexpr int MaxTxtRecords = 16;

    // DistinctionRole: the name the game is announced under, when another row has the same names
    // (empty otherwise).
    enum Role { AddressRole = Qt::UserRole + 1, NickRole, SessionRole, DistinctionRole };

    // Where an announcement was seen: the network interface and protocol it came over, and the
    // service's own name and domain. A game is told apart by its name, domain and protocol; the
    // same game seen over two interfaces is one row.
    struct Sighting {
        int interface = -1;
        int protocol = -1;
        QString service;
        QString domain;
    };
    // What the announcement says once resolved.
    struct Announcement {
        QList<QByteArray> txt;
        QHostAddress address;
        quint16 port = 0;
        // Announced by this machine itself, as its own daemon tells: only then may the address be
        // a loopback or link-local one (another machine naming one points the player elsewhere
        // than at itself, at a program of the player's own machine or link).
        bool local = false;
    };
    // Full: not listed for want of room; it waits and is listed as soon as a row leaves.
    enum class Verdict { Listed, Refused, Full };

    explicit GameList(QObject* parent = nullptr);

    // The TXT records that announce a game: the names as the player typed them, in UTF-8.
    static QList<QByteArray> Txt(const QString& nick, const QString& session);

    // Only games on this port are listed: the port the client joins (the duel's port by default).
    void SetPort(quint16 port) { port_ = port; }
    quint16 Port() const { return port_; }

    // An announcement resolved: listed (or its row brought up to date), refused when its TXT
    // records or its address do not describe a game this client can join, or not listed because
    // the list is full.
    Verdict Add(const Sighting& where, const Announcement& what);
    // The announcement seen there has gone; the game's row goes with its last sighting, and the
    // game that has waited longest takes the room.
    void Remove(const Sighting& where);
    void Clear();

    // More games are announced than the list shows: some wait for room.
    bool Overflowing() const { return !waiting_.empty(); }
    int Waiting() const { return static_cast<int>(waiting_.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
    void OverflowingChanged(bool overflowing);

private:
    struct Source {
        int interface;
        QHostAddress address;
    };
    struct Row {
        QString service;
        QString domain;
        int protocol;
        QString nick;
        QString session;
        std::vector<Source> sources;  // the shown address is the first one's
    };

    int Find(const Sighting& where) const;
    std::vector<Row>::iterator FindWaiting(const Sighting& where);
    void InsertSorted(Row row);
    void TakeWaiting();
    // The service name when the row shares its names with another game's: what tells them apart.
    QString Distinction(std::size_t at) const;
    void NamesChanged(const Row& row);

    std::vector<Row> rows_;
    std::vector<Row> waiting_;  // oldest first
    quint16 port_;
};

} // namespace vexmoor
