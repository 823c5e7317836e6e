#pragma once
// The game's sound player on Qt Multimedia, built as a plugin of its own so that only the first
// sound loads Qt Multimedia (platform/soundeffects.h). One audio stream carries every sound, one
// after the other: it pulls from SoundStream, which hands out the waiting sounds and then silence,
// so the sound server never waits for a short sound to fill its buffer. A while after the last
// sound the stream stops, and the next sound starts it again.
#include "platform/soundoutput.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QObject>
#include <QStringList>
#include <QTimer>

class QAudioSink;

namespace vexmoor {

// The samples waiting to be played, then silence.
class SoundStream : public QIODevice {
    Q_OBJECT

public:
    explicit SoundStream(qint64 limit, QObject* parent = nullptr);
    // Queues samples behind those waiting; beyond the limit the oldest are dropped.
    void Append(const QByteArray& samples);
    // Silence has been handed out since the last sound ended.
    qint64 SilenceServed() const { return silence_; }
    void Clear();

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray waiting_;
    qint64 limit_;
    qint64 silence_ = 0;
};

class SoundPlayer : public QObject, public SoundOutput {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VEXMOOR_SOUND_OUTPUT_IID)
    Q_INTERFACES(vexmoor::SoundOutput)

public:
    SoundPlayer();
    ~SoundPlayer() override;
    void Play(const QStringList& files) override;

private:
    // The samples of one of our WAV files (PCM, 16-bit, mono, at the stream's rate); empty when
    // the file is missing, too large or of another kind.
    QByteArray SamplesOf(const QString& file);
    void StopWhenIdle();

    QAudioFormat format_;
    QHash<QString, QByteArray> samples_;  // each file read once
    SoundStream* stream_ = nullptr;
    QAudioSink* sink_ = nullptr;  // nullptr without an audio output
    QTimer idle_;
};

} // namespace vexmoor
