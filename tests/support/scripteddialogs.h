#pragma once
// A dialogs seam for tests: records every box and answers from a script, never blocks.
// A question that the script does not answer fails the running test and is answered No.
#include "gui/widgets/dialogs.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <QStringList>
#include <functional>

namespace vexmoor {

class ScriptedDialogs final : public Dialogs {
public:
    Answer Message(const MessageRequest& request) override;
    QString FileName(const FileRequest& request) override;
    std::optional<QString> AskText(const TextRequest& request) override;
    void OpenUrl(const QString& address) override;
    void Open(const MessageRequest& request, QWidget* over) override;

    QList<MessageRequest> messages;   // every box shown, in order
    QList<FileRequest> fileRequests;  // every file dialog shown
    QStringList openedUrls;
    QList<MessageRequest> opened;     // the boxes opened without waiting, also in messages
    QList<QPointer<QWidget>> openedOver;  // the window each of them was opened over
    std::function<void(const MessageRequest&)> onOpen;  // sees the program as the box opens
    Dialogs* realBoxesOpen = nullptr;  // when set, boxes opened without waiting are also really opened here
    QList<Answer> answers;            // answers to confirmations, first first
    QStringList fileNames;            // answers to file dialogs; empty (cancel) when none is left
    QList<TextRequest> textRequests;  // every text asked for
    QList<std::optional<QString>> textAnswers;  // answers to them (none: cancel), first first
    QStringList unanswered;           // questions that met an empty script

    QStringList texts() const;        // the texts of all boxes shown
    void clear();
};

} // namespace vexmoor
