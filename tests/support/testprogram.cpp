#include "support/testprogram.h"

#include "ui/lazywindow.h"
#include "ui/look.h"

#include <QFile>

namespace vexmoor {

TestProgram::TestProgram(const char* setupIni, bool create)
{
    SetProgramPaths(program, dir.path());
    program.dialogs = &dialogs;
    program.storage = &storage;
    InstallFonts();
    if (setupIni)
        WriteFile(QStringLiteral("setup.ini"), setupIni);
    if (create)
        Create();
}

TestProgram::~TestProgram()
{
    windows.reset();
}

void TestProgram::Create()
{
    windows = std::make_unique<Windows>(program);
    // the secondary windows build their contents when first shown; tests drive them at once
    for (QWidget* window : windows->All()) {
        if (auto* lazy = qobject_cast<LazyWindow*>(window))
            lazy->EnsureBuilt();
    }
    startupMessages = dialogs.texts();
    dialogs.messages.clear();
}

QString TestProgram::Path(const QString& name) const
{
    return dir.filePath(name);
}

std::string TestProgram::ReadFile(const QString& name) const
{
    QFile file(Path(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

void TestProgram::WriteFile(const QString& name, const std::string& content) const
{
    QFile file(Path(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content.data(), static_cast<qint64>(content.size()));
}

} // namespace vexmoor
