#pragma once
// The one seam for message boxes, file dialogs and web addresses: windows ask it,
// the program shows real boxes, tests answer from a script.
#include "persistence/prompts.h"

#include <QString>

class QWidget;

namespace vexmoor {

enum class MessageKind { Information, Confirmation, Error };
enum class Answer { Ok, Yes, No };

struct MessageRequest {
    QString text;
    QString title;  // empty: the application title
    MessageKind kind = MessageKind::Information;
};

struct FileRequest {
    bool save = false;       // a save dialog, else an open dialog
    QString title;
    QString filter;          // e.g. "Vexmoor statistic (*.stat)"
    QString defaultSuffix;   // without the dot
    QString directory;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Information and error boxes answer Ok; a confirmation answers Yes or No.
    virtual Answer Message(const MessageRequest& request) = 0;
    // The chosen file's path, or an empty text when the player cancelled.
    virtual QString FileName(const FileRequest& request) = 0;
    // Asks the desktop to open a web address; a failure is not reported.
    virtual void OpenUrl(const QString& address) = 0;

    // Shortcuts for the common boxes.
    void Inform(const QString& text) { Message({text, QString(), MessageKind::Information}); }
    void Error(const QString& text) { Message({text, QString(), MessageKind::Error}); }
    bool Confirm(const QString& text) { return Message({text, QString(), MessageKind::Confirmation}) == Answer::Yes; }
};

// Questions and messages of the data-file routines, shown through the dialogs seam (texts in
// UTF-8). Without a seam every question is answered No and messages go nowhere.
Prompts DialogPrompts(Dialogs* dialogs);

// The real boxes and dialogs of the desktop.
class QtDialogs final : public Dialogs {
public:
    Answer Message(const MessageRequest& request) override;
    QString FileName(const FileRequest& request) override;
    void OpenUrl(const QString& address) override;
};

} // namespace vexmoor
