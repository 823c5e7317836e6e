/*
 * Stands in for the dialog boxes: each call first records its request, then takes the next
 * scripted answer from the front of the matching list. Tests fill those lists beforehand and read
 * the records afterwards. qFail() marks the test as failed but returns, so the program still gets
 * an answer and runs on.
 */
#include "support/scripteddialogs.h"

#include <QTest>

namespace vexmoor {

Answer ScriptedDialogs::Message(const MessageRequest& request)
{
    messages.append(request);
    // Other kinds use up no scripted answer.
    if (request.kind != MessageKind::Confirmation)
        return Answer::Ok;
    if (!answers.isEmpty())
        return answers.takeFirst();
    // a question the test did not expect fails it; the program hears No, as from a box nobody answers
    unanswered.append(request.text);
    QTest::qFail(qPrintable(QStringLiteral("Unscripted question: \"%1\"").arg(request.text)), __FILE__, __LINE__);
    return Answer::No;
}

QString ScriptedDialogs::FileName(const FileRequest& request)
{
    fileRequests.append(request);
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

std::optional<QString> ScriptedDialogs::AskText(const TextRequest& request)
{
    textRequests.append(request);
    // A scripted nullopt is an expected cancel and does not fail the test; only an empty list
    // does.
    if (!textAnswers.isEmpty())
        return textAnswers.takeFirst();
    unanswered.append(request.text);
    QTest::qFail(qPrintable(QStringLiteral("Unscripted text question: \"%1\"").arg(request.text)), __FILE__, __LINE__);
    return std::nullopt;
}

void ScriptedDialogs::Open(const MessageRequest& request, QWidget* over)
{
    messages.append(request);
    opened.append(request);
    openedOver.append(over);
    // Called after the recording, so the callback already finds this box in messages and opened.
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
    // Unused answers go too, so none leaks into the next step; onOpen and realBoxesOpen stay set.
    answers.clear();
    fileNames.clear();
    textRequests.clear();
    textAnswers.clear();
    unanswered.clear();
}

} // namespace vexmoor
