#include "platform/sound/soundplayer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QtEndian>
#include <cstdio>
#include <cstring>

namespace vexmoor {

namespace {

constexpr int Rate = 11025;             // tools/make-sounds.py makes them so
constexpr int BytesPerSecond = Rate * 2;  // mono, 16-bit
constexpr qint64 FileLimit = 1024 * 1024;
// A burst of sounds (a player clicking fast) keeps the newest few seconds.
constexpr qint64 WaitingLimit = 5 * BytesPerSecond;
// The stream stops after this much silence, and the sound server may rest; while a game goes on it
// stays open, so a click is heard at once.
constexpr qint64 IdleSilence = 10 * BytesPerSecond;

// The PCM samples of a RIFF WAVE file in the given format; empty for anything else.
QByteArray WaveSamples(const QByteArray& file, const QAudioFormat& format)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return {};
    bool formatMatches = false;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        const qsizetype body = at + 8;
        if (size > quint64(file.size() - body))
            return {};
        if (id == "fmt " && size >= 16) {
            const char* f = file.constData() + body;
            formatMatches = qFromLittleEndian<quint16>(f) == 1  // PCM
                            && qFromLittleEndian<quint16>(f + 2) == format.channelCount()
                            && qFromLittleEndian<quint32>(f + 4) == quint32(format.sampleRate())
                            && qFromLittleEndian<quint16>(f + 14) == 16;
        } else if (id == "data") {
            return formatMatches ? file.mid(body, size & ~1u) : QByteArray();
        }
        at = body + size + (size & 1);
    }
    return {};
}

} // namespace

SoundStream::SoundStream(qint64 limit, QObject* parent)
    : QIODevice(parent)
    , limit_(limit)
{
    open(QIODevice::ReadOnly);
}

void SoundStream::Append(const QByteArray& samples)
{
    waiting_.append(samples);
    if (waiting_.size() > limit_)
        waiting_.remove(0, (waiting_.size() - limit_) & ~qsizetype(1));
    silence_ = 0;
}

void SoundStream::Clear()
{
    waiting_.clear();
    silence_ = 0;
}

qint64 SoundStream::bytesAvailable() const
{
    // there is always more: silence once the sounds are played
    return QIODevice::bytesAvailable() + BytesPerSecond;
}

qint64 SoundStream::readData(char* data, qint64 maxSize)
{
    maxSize &= ~qint64(1);
    const qint64 sound = qMin<qint64>(maxSize, waiting_.size());
    std::memcpy(data, waiting_.constData(), size_t(sound));
    waiting_.remove(0, sound);
    std::memset(data + sound, 0, size_t(maxSize - sound));
    silence_ += maxSize - sound;
    return maxSize;
}

SoundPlayer::SoundPlayer()
{
    format_.setSampleRate(Rate);
    format_.setChannelCount(1);
    format_.setSampleFormat(QAudioFormat::Int16);
    // Without an output (no sound server, a container) every sound is silence, said once: in our
    // words, not also in the words of Qt's PulseAudio client, which warns while it looks.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(previous);
    if (device.isNull()) {
        std::fprintf(stderr, "vexmoor: no sound in this run: there is no audio output\n");
        return;
    }
    stream_ = new SoundStream(WaitingLimit, this);
    sink_ = new QAudioSink(device, format_, this);
    sink_->setBufferSize(BytesPerSecond / 10);  // a tenth of a second from a click to its sound
    idle_.setInterval(500);
    connect(&idle_, &QTimer::timeout, this, &SoundPlayer::StopWhenIdle);
}

SoundPlayer::~SoundPlayer()
{
    if (sink_)
        sink_->stop();
}

void SoundPlayer::Play(const QStringList& files)
{
    if (!sink_)
        return;
    for (const QString& file : files)
        stream_->Append(SamplesOf(file));
    if (sink_->state() == QAudio::StoppedState) {
        sink_->start(stream_);
        idle_.start();
    }
}

QByteArray SoundPlayer::SamplesOf(const QString& file)
{
    auto known = samples_.constFind(file);
    if (known != samples_.constEnd())
        return *known;
    QFile wave(file);
    QByteArray samples;
    if (wave.open(QIODevice::ReadOnly) && wave.size() <= FileLimit)
        samples = WaveSamples(wave.readAll(), format_);
    samples_.insert(file, samples);  // a file that cannot be played is silence, and not read again
    return samples;
}

void SoundPlayer::StopWhenIdle()
{
    if (stream_->SilenceServed() < IdleSilence)
        return;
    idle_.stop();
    sink_->stop();
    stream_->Clear();
}

} // namespace vexmoor
