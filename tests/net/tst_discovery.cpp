// Finding duels on the local network when the system's Avahi daemon is there but never answers:
// the duel windows and the program still close at once.
#include "net/discovery.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <memory>

using namespace vexmoor;

namespace {

// Takes every call and answers none, as a daemon that hangs.
class Silent final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage&, const QDBusConnection&) override { return true; }
};

} // namespace

class tst_discovery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // a system bus of its own, on which this test plays the Avahi daemon (the client library
        // reads the bus's address once per program)
        bus_.setProgram(QStringLiteral("dbus-daemon"));
        bus_.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        bus_.start();
        QVERIFY2(bus_.waitForStarted(), "dbus-daemon is not installed");
        QTRY_VERIFY(bus_.canReadLine());
        const QByteArray address = bus_.readLine().trimmed();
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
        daemon_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("avahi")));
        QVERIFY(daemon_->isConnected());
        QVERIFY(daemon_->registerService(QStringLiteral("org.freedesktop.Avahi")));
        QVERIFY(daemon_->registerVirtualObject(QStringLiteral("/"), &silent_, QDBusConnection::SubPath));
    }
    void cleanupTestCase()
    {
        daemon_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("avahi"));
        bus_.kill();
        bus_.waitForFinished();
    }

    void closingDoesNotWaitForAHungDaemon_data()
    {
        QTest::addColumn<bool>("announce");
        QTest::newRow("browsing") << false;
        QTest::newRow("announcing") << true;
    }
    void closingDoesNotWaitForAHungDaemon()
    {
        QFETCH(bool, announce);
        QElapsedTimer closing;
        {
            Discovery discovery;
            if (announce)
                discovery.Announce(QStringLiteral("Hosty"), QStringLiteral("Arena"), 9999);
            else
                discovery.Browse(true);
            // the discovery thread is now in its first call to the daemon, which never returns
            QTest::qWait(500);
            QCOMPARE(discovery.State(), LanState::Starting);
            closing.start();
        }
        // the daemon would hold a call for the D-Bus timeout of 25 s
        QVERIFY2(closing.elapsed() < Discovery::ShutdownWait + 5000, qPrintable(QString::number(closing.elapsed())));
    }

private:
    QProcess bus_;
    std::unique_ptr<QDBusConnection> daemon_;
    Silent silent_;
};

QTEST_MAIN(tst_discovery)
#include "tst_discovery.moc"
