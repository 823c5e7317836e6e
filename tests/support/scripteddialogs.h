#pragma once
// A dialogs seam for tests: records every box and answers from a script, never blocks.
// A question that the script does not answer fails the running test and is answered No.
#include "ui/dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vexmoor {

class ScriptedDialogs final : public Dialogs {
public:
    Answer Message(const MessageRequest& request) override;
    QString FileName(const FileRequest& request) override;
    void OpenUrl(const QString& address) override;

    QList<MessageRequest> messages;   // every box shown, in order
    QList<FileRequest> fileRequests;  // every file dialog shown
    QStringList openedUrls;
    QList<Answer> answers;            // answers to confirmations, first first
    QStringList fileNames;            // answers to file dialogs; empty (cancel) when none is left
    QStringList unanswered;           // questions that met an empty script

    QStringList texts() const;        // the texts of all boxes shown
    void clear();
};

} // namespace vexmoor
