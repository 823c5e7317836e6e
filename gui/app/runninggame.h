#pragma once
// One running game per data folder and user: the first start takes the folder; a later start hands
// its request (an invitation link, or nothing: "show yourself") to the game that has it and ends,
// so two games never write the same files. They meet on the desktop's session bus, as desktop
// programs do; without a session bus, at a local socket in the user's runtime folder.
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace vexmoor {

class RunningGame : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.vexmoor.Game")

public:
    // A request is at most this long on the way; a longer one is dropped, never read whole.
    static constexpr qsizetype MaxRequestBytes = 2048;
    // A later start waits this long for the running game to answer.
    static constexpr int AnswerTimeout = 5000;  // milliseconds

    // The lock and the meeting point live in this user's runtime folder, named after the data
    // folder (by its real path: two ways to write one folder are one folder).
    explicit RunningGame(const QString& dataFolder, QObject* parent = nullptr);
    ~RunningGame() override;

    enum class Start {
        First,       // this program runs the game; requests of later starts arrive as Requested
        HandedOver,  // the game running for this folder has the request: this program ends
        NoAnswer,    // a game runs for this folder but took no request: this program ends
    };
    // Takes the folder, or hands the request to the game that has it. Where the lock cannot be
    // made at all (no writable runtime folder) the game runs, as it always did.
    Start TakeOrHandOver(const QString& request);

    // Requests arrive as Requested from now on; the last one that came before is emitted at once
    // (the game was still starting, with nobody there to take it).
    void Deliver();

    // The name both starts meet at without a session bus; the lock file is this with ".lock".
    QString MeetingPoint() const { return meetingPoint_; }
    // The folder's name on the session bus, where later starts find the game when there is a bus.
    QString BusName() const { return busName_; }
    // Whether later starts find this game on the session bus (otherwise at the local socket).
    bool OnBus() const { return onBus_; }

public slots:
    // A later start's call on the session bus: its request, untrusted, as Requested has it.
    Q_SCRIPTABLE void Open(const QString& request);

signals:
    // A later start's request, as it came: untrusted text, at most MaxRequestBytes of UTF-8.
    void Requested(const QString& request);

private:
    enum class Call { Taken, NobodyThere, NoAnswer };
    bool ListenOnBus();
    Call CallOnBus(const QString& request) const;
    bool Listen();
    bool HandOver(QLocalSocket& socket, const QString& request);
    void Take(const QString& request);
    void Accept();
    void Read(QLocalSocket* socket);

    QString meetingPoint_;
    QString busName_;
    bool onBus_ = false;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    bool delivering_ = false;
    std::optional<QString> waiting_;  // the last request before Deliver
};

} // namespace vexmoor
