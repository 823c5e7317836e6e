// Sound through a real sound server: a private PulseAudio with a null sink, whose monitor is
// recorded. A bombing with sound on reaches it; muted (in the menu, or remembered from the last
// run) nothing does, and Qt Multimedia is not even loaded. Without a sound server the test skips.
#include "gui/app/thaupt.h"
#include "platform/soundeffects.h"
#include "support/testprogram.h"

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

using namespace vexmoor;

namespace {

constexpr int RecordRate = 11025;  // mono 16-bit samples per second, as the monitor is recorded
constexpr int Loud = 200;          // a sample above this (of 32767) is sound, not silence

bool MultimediaMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

} // namespace

class SoundTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void bombingIsHeard_data();
    void bombingIsHeard();

private:
    // What the monitor recorded since the last call: bytes, and whether any sample was loud.
    void ReadRecording();

    QTemporaryDir serverDir_;
    QProcess server_;
    QProcess recorder_;
    QString serverAddress_;
    qint64 recorded_ = 0;
    bool loud_ = false;
};

void SoundTest::initTestCase()
{
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
    if (pulseaudio.isEmpty() || parec.isEmpty())
        QSKIP("No sound server to test with: pulseaudio and parec (pulseaudio-utils) are not installed.");
    if (!QFile::exists(QStringLiteral(VEXMOOR_BUILD_DIR "/") + QLatin1String(SoundEffects::PluginName)))
        QSKIP("The sound player was not built (Qt Multimedia is missing).");
    QVERIFY(serverDir_.isValid());
    const QString dir = serverDir_.path();
    const QString socket = dir + QStringLiteral("/native");
    serverAddress_ = QStringLiteral("unix:") + socket;
    // a server of the test's own, in a folder of its own: no user's session, no cookie, no D-Bus
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    server_.setProcessEnvironment(environment);
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.start(pulseaudio, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                               QStringLiteral("--use-pid-file=no"), QStringLiteral("--system=false"),
                               QStringLiteral("--log-level=error"),
                               QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=vexmoor_null"),
                               QStringLiteral("-L"),
                               QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket)});
    if (!server_.waitForStarted())
        QSKIP("The sound server could not be started.");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket) || server_.state() == QProcess::NotRunning, 10000);
    if (server_.state() == QProcess::NotRunning)
        QSKIP("The sound server ended at once: this system cannot run one here.");
    // the game's sound player finds this server, as it would find the desktop's
    qputenv("PULSE_SERVER", serverAddress_.toLocal8Bit());
    recorder_.setProcessEnvironment(environment);
    recorder_.start(parec, {QStringLiteral("--server=") + serverAddress_, QStringLiteral("--device=vexmoor_null.monitor"),
                            QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                            QStringLiteral("--rate=%1").arg(RecordRate), QStringLiteral("--latency-msec=20")});
    QVERIFY(recorder_.waitForStarted());
    // the null sink runs on its own clock: silence keeps arriving while nothing plays
    QTRY_VERIFY_WITH_TIMEOUT((ReadRecording(), recorded_ > 0), 10000);
}

void SoundTest::cleanupTestCase()
{
    for (QProcess* process : {&recorder_, &server_}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
        process->waitForFinished();
    }
}

void SoundTest::ReadRecording()
{
    const QByteArray bytes = recorder_.readAllStandardOutput();
    recorded_ += bytes.size();
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        qint16 sample;
        std::memcpy(&sample, bytes.constData() + i, sizeof sample);
        if (sample > Loud || sample < -Loud)
            loud_ = true;
    }
}

void SoundTest::bombingIsHeard_data()
{
    QTest::addColumn<QByteArray>("soundIni");  // sound.ini before the start; empty: none
    QTest::addColumn<bool>("muteInMenu");
    QTest::addColumn<bool>("heard");
    // the silent rows first: once loaded, Qt Multimedia stays mapped in this process
    QTest::newRow("muted in the menu") << QByteArray() << true << false;
    QTest::newRow("muted at the last run") << QByteArray("[Sound]\nOn=no\n") << false << false;
    QTest::newRow("on") << QByteArray() << false << true;
}

void SoundTest::bombingIsHeard()
{
    QFETCH(QByteArray, soundIni);
    QFETCH(bool, muteInMenu);
    QFETCH(bool, heard);

    TestProgram program(TestProgram::QuietIni, false);
    if (!soundIni.isEmpty())
        program.WriteFile(QStringLiteral("sound.ini"), soundIni.toStdString());
    program.Create();
    SoundEffects& sound = program.shell->Audio();
    sound.SetPlaces({QStringLiteral(VEXMOOR_BUILD_DIR)}, {QStringLiteral(VEXMOOR_BUILD_DIR "/sounds")});
    THaupt& window = program.shell->MainWindow();
    auto* item = window.findChild<QAction*>(QStringLiteral("Sound1"));
    QVERIFY(item);
    QCOMPARE(item->isChecked(), soundIni.isEmpty());
    if (muteInMenu) {
        item->trigger();
        QCOMPARE(program.ReadFile(QStringLiteral("sound.ini")), std::string("[Sound]\nOn=no\n"));
    }
    QCOMPARE(item->isChecked(), heard);

    // the marks are made in silence: what is heard is the bombing
    const bool on = sound.On();
    sound.SetOn(false);
    window.StartNewGame(GameType::Endless);
    for (int n = 1; n <= 5; ++n)
        window.ImageClick(n);
    sound.SetOn(on);
    QVERIFY(!sound.Loaded());
    QVERIFY(!MultimediaMapped());  // a start, sound on or off, does not load Qt Multimedia

    ReadRecording();
    const qint64 before = recorded_;
    loud_ = false;
    window.BombItClick();
    if (heard) {
        QTRY_VERIFY_WITH_TIMEOUT((ReadRecording(), loud_), 15000);
        QVERIFY(MultimediaMapped());
    } else {
        // two seconds of the sink's own clock after the bombing, longer than any bombing sounds
        QTRY_VERIFY_WITH_TIMEOUT((ReadRecording(), recorded_ - before >= 2 * 2 * RecordRate), 15000);
        QVERIFY2(!loud_, "a muted bombing reached the sound server");
        QVERIFY(!sound.Loaded());
        QVERIFY(!MultimediaMapped());
    }
}

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
