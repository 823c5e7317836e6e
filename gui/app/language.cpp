#include "gui/app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vexmoor {

void InstallTranslations(QCoreApplication& app, const QStringList& infoFolders)
{
    const QLocale locale;
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty() || languages.first().startsWith(QLatin1String("en")) ||
        languages.first() == QLatin1String("C"))
        return;
    auto* game = new QTranslator(&app);
    for (const QString& folder : infoFolders) {
        if (game->load(locale, QStringLiteral("vexmoor"), QStringLiteral("_"),
                       QDir(folder).filePath(QStringLiteral("translations")))) {
            QCoreApplication::installTranslator(game);
            break;
        }
    }
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

} // namespace vexmoor
