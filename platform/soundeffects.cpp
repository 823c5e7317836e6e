#include "platform/soundeffects.h"

#include "platform/soundoutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

// The installed plugin and data folders relative to the program's folder; the build sets them
// from the install directories (<prefix>/bin -> <prefix>/lib/vexmoor, <prefix>/share/vexmoor).
#ifndef VEXMOOR_LIB_FROM_PROGRAM
#define VEXMOOR_LIB_FROM_PROGRAM "../lib/vexmoor"
#endif
#ifndef VEXMOOR_DATA_FROM_PROGRAM
#define VEXMOOR_DATA_FROM_PROGRAM "../share/vexmoor"
#endif

namespace vexmoor {

namespace {

QString Below(const QString& folder, const char* relative)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + QLatin1String(relative));
}

} // namespace

SoundEffects::SoundEffects(QObject* parent)
    : QObject(parent)
{
    const QString program = QCoreApplication::applicationDirPath();
    // beside the program: the build folder and the portable folder
    pluginFolders_ = {program, Below(program, VEXMOOR_LIB_FROM_PROGRAM)};
    soundFolders_ = {Below(program, SoundFolderName),
                     Below(Below(program, VEXMOOR_DATA_FROM_PROGRAM), SoundFolderName)};
}

SoundEffects::~SoundEffects()
{
    // The player goes with its owner, while the application (and Qt Multimedia's audio) still
    // stands, not with Qt's plugins at the very end; its library stays loaded, as Qt's own plugins do.
    delete instance_;
}

void SoundEffects::SetPlaces(const QStringList& pluginFolders, const QStringList& soundFolders)
{
    pluginFolders_ = pluginFolders;
    soundFolders_ = soundFolders;
}

QString SoundEffects::FileName(Sound sound)
{
    switch (sound) {
    case Sound::Mark: return QStringLiteral("mark.wav");
    case Sound::BombVictims: return QStringLiteral("bomb_victims.wav");
    case Sound::BombDragons: return QStringLiteral("bomb_dragons.wav");
    case Sound::BombNothing: return QStringLiteral("bomb_nothing.wav");
    case Sound::DoubleKill: return QStringLiteral("kill_double.wav");
    case Sound::TripleKill: return QStringLiteral("kill_triple.wav");
    case Sound::MasterKill: return QStringLiteral("kill_master.wav");
    case Sound::UltraKill: return QStringLiteral("kill_ultra.wav");
    case Sound::Win: return QStringLiteral("win.wav");
    case Sound::DuelPositions: return QStringLiteral("duel_positions.wav");
    case Sound::DuelResult: return QStringLiteral("duel_result.wav");
    case Sound::Connected: return QStringLiteral("connected.wav");
    case Sound::Disconnected: return QStringLiteral("disconnected.wav");
    }
    return {};
}

void SoundEffects::Play(const Sounds& sounds)
{
    if (!on_ || sounds.isEmpty() || !Load())
        return;
    QStringList files;
    for (Sound sound : sounds)
        files.append(soundFolder_ + QLatin1Char('/') + FileName(sound));
    output_->Play(files);
}

bool SoundEffects::Load()
{
    if (output_)
        return true;
    if (failed_)
        return false;
    failed_ = true;  // tried once per run: a missing plugin is not looked for at every sound
    for (const QString& folder : soundFolders_)
        if (QFileInfo(folder + QLatin1Char('/') + FileName(Sound::Mark)).isFile()) {
            soundFolder_ = folder;
            break;
        }
    QString why;
    QString plugin;
    for (const QString& folder : pluginFolders_)
        if (const QString path = folder + QLatin1Char('/') + QLatin1String(PluginName); QFileInfo(path).isFile()) {
            plugin = path;
            break;
        }
    if (soundFolder_.isEmpty()) {
        why = QStringLiteral("the sounds are not in %1").arg(soundFolders_.join(QStringLiteral(", ")));
    } else if (plugin.isEmpty()) {
        why = QStringLiteral("%1 is not in %2").arg(QLatin1String(PluginName), pluginFolders_.join(QStringLiteral(", ")));
    } else {
        loader_.setFileName(plugin);
        instance_ = loader_.instance();
        output_ = qobject_cast<SoundOutput*>(instance_);
        if (!output_)
            why = instance_ ? QStringLiteral("%1 is not the game's sound player").arg(plugin) : loader_.errorString();
    }
    if (!output_) {
        // one line for the curious; the game goes on in silence
        std::fprintf(stderr, "vexmoor: no sound in this run: %s\n", qPrintable(why));
        return false;
    }
    failed_ = false;
    return true;
}

} // namespace vexmoor
