#pragma once
// The game's sound effects, played as an extra channel beside what the windows show and a screen
// reader reads. The player (a plugin linking Qt Multimedia) is loaded on the first sound played
// while sound is on; when it or the sound device is missing, the game stays silent and says so
// once on stderr.
#include <QList>
#include <QObject>
#include <QPluginLoader>
#include <QString>
#include <QStringList>

namespace vexmoor {

class SoundOutput;

enum class Sound {
    Mark,          // a cell marked or unmarked
    BombVictims,   // a bombing that hit Victims
    BombDragons,   // one that hit only Dragons
    BombNothing,   // one that hit nothing
    DoubleKill,
    TripleKill,
    MasterKill,
    UltraKill,
    Win,
    DuelPositions,  // the other player's positions arrived
    DuelResult,     // the other player's result arrived
    Connected,      // the other player joined the duel
    Disconnected,   // and left it
};
using Sounds = QList<Sound>;

class SoundEffects : public QObject {
    Q_OBJECT

public:
    // The player plugin's file name, and the folder of the sounds.
    static constexpr const char* PluginName = "libvexmoor_sound.so";
    static constexpr const char* SoundFolderName = "sounds";

    // Looks for the plugin and the sounds beside the program, then in the installed layout.
    explicit SoundEffects(QObject* parent = nullptr);
    ~SoundEffects() override;

    bool On() const { return on_; }
    void SetOn(bool on) { on_ = on; }
    // Where the plugin and the sounds are looked for, in order (tests point at the build).
    void SetPlaces(const QStringList& pluginFolders, const QStringList& soundFolders);
    // The plugin is loaded (a sound was played while sound was on).
    bool Loaded() const { return output_ != nullptr; }

    // Plays the sounds one after the other; nothing while sound is off.
    void Play(const vexmoor::Sounds& sounds);
    void PlayOne(vexmoor::Sound sound) { Play(Sounds{sound}); }

    // The file name of a sound in the sounds folder ("bomb_victims.wav").
    static QString FileName(Sound sound);

private:
    bool Load();

    QStringList pluginFolders_;
    QStringList soundFolders_;
    QString soundFolder_;  // where the sounds were found
    QPluginLoader loader_;
    QObject* instance_ = nullptr;  // the plugin's player
    SoundOutput* output_ = nullptr;
    bool on_ = true;
    bool failed_ = false;  // the plugin or the sounds could not be had: silent for this run
};

} // namespace vexmoor
