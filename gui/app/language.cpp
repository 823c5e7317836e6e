/*
 * Loads translations for the default locale: the game's own from the first folder that has them,
 * then Qt's, whether or not the game's were found.
 */
#include "gui/app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vexmoor {

QString InstallTranslations(QCoreApplication& app, const QStringList& infoFolders)
{
    const QLocale locale;
    const QStringList languages = locale.uiLanguages();
    // Only the first preference counts: with en ahead of de, nothing is installed.
    if (languages.isEmpty() || languages.first().startsWith(QLatin1String("en")) ||
        languages.first() == QLatin1String("C"))
        return {};
    // The application owns the translator, which must outlive this call to stay in use.
    auto* game = new QTranslator(&app);
    QString file;
    for (const QString& folder : infoFolders) {
        // For de_DE, vexmoor_de_DE.qm is tried before vexmoor_de.qm.
        if (game->load(locale, QStringLiteral("vexmoor"), QStringLiteral("_"),
                       QDir(folder).filePath(QStringLiteral("translations")))) {
            QCoreApplication::installTranslator(game);
            file = QFileInfo(game->filePath()).absoluteFilePath();
            break;
        }
    }
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    // Still empty when only Qt's translation was loaded.
    return file;
}

} // namespace vexmoor
