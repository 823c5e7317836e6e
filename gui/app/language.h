#pragma once
// The game speaks the desktop's language where it has a translation, English otherwise.
#include <QStringList>

class QCoreApplication;

namespace vexmoor {

// Installs the game's translation for the desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG), looked for in the "translations" folder of each info folder in turn, and Qt's own for its
// buttons and dialogs. An English desktop loads nothing: English is the language of the sources.
// Returns the game's translation file it installed, empty when none.
QString InstallTranslations(QCoreApplication& app, const QStringList& infoFolders);

} // namespace vexmoor
