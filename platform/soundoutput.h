#pragma once
// What the game asks of its sound player, a plugin of its own (platform/sound/) that links Qt
// Multimedia: the game loads it on the first sound it plays, so a start never maps Qt Multimedia.
#include <QObject>
#include <QStringList>
#include <QtPlugin>

namespace vexmoor {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays the WAV files one after the other, at once when nothing plays, else after what plays.
    // Without a sound device nothing is heard and nothing is reported.
    virtual void Play(const QStringList& files) = 0;
};

} // namespace vexmoor

#define VEXMOOR_SOUND_OUTPUT_IID "org.example.vexmoor.SoundOutput/1"
Q_DECLARE_INTERFACE(vexmoor::SoundOutput, VEXMOOR_SOUND_OUTPUT_IID)
