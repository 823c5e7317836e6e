#include "support/scripteddialogs.h"

namespace vexmoor {

Answer ScriptedDialogs::Message(const MessageRequest& request)
{
    messages.append(request);
    if (request.kind != MessageKind::Confirmation)
        return Answer::Ok;
    return answers.isEmpty() ? Answer::Yes : answers.takeFirst();
}

QString ScriptedDialogs::FileName(const FileRequest& request)
{
    fileRequests.append(request);
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

void ScriptedDialogs::Open(const MessageRequest& request, QWidget* over)
{
    messages.append(request);
    opened.append(request);
    openedOver.append(over);
    if (onOpen)
        onOpen(request);
    if (realBoxesOpen)
        realBoxesOpen->Open(request, over);
}

void ScriptedDialogs::OpenUrl(const QString& address)
{
    openedUrls.append(address);
}

QStringList ScriptedDialogs::texts() const
{
    QStringList result;
    for (const MessageRequest& m : messages)
        result.append(m.text);
    return result;
}

void ScriptedDialogs::clear()
{
    messages.clear();
    fileRequests.clear();
    openedUrls.clear();
    opened.clear();
    openedOver.clear();
    answers.clear();
    fileNames.clear();
}

} // namespace vexmoor
