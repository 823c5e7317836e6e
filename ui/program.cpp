/*
 * Stores the cleaned executable folder and the settings path built from it.
 */
#include "ui/program.h"

#include <QDir>

namespace vexmoor {

void SetProgramPaths(Program& program, const QString& exeDir)
{
    QString dir = QDir::cleanPath(exeDir);
    // cleanPath keeps a trailing slash only on a root folder, which must not get a second.
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    program.ExeDir = dir.toStdString();
    program.IniPath = program.ExeDir + "setup.ini";
}

} // namespace vexmoor
