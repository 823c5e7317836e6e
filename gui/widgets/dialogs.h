#pragma once
// The one seam for message boxes, file dialogs and web addresses: windows ask it,
// the program shows real boxes, tests answer from a script.
#include "core/persistence/prompts.h"

#include <QString>
#include <optional>

class QWidget;

namespace vexmoor {

enum class MessageKind { Information, Confirmation, Error };
enum class Answer { Ok, Yes, No };

struct MessageRequest {
    QString text;
    QString title;  // empty: the application title
    MessageKind kind = MessageKind::Information;
    // The button Return presses: Ok for a message; a question that destroys something (overwrite,
    // delete, restore defaults) defaults to No, so a hasty Return keeps the player's data.
    Answer defaultAnswer = Answer::Ok;
};

struct FileRequest {
    bool save = false;       // a save dialog, else an open dialog
    QString title;
    QString filter;          // e.g. "Vexmoor statistic (*.stat)"
    QString defaultSuffix;   // without the dot
    QString directory;
};

struct TextRequest {
    QString text;            // the question above the field (plain text)
    QString title;           // empty: the application title
    QString value;           // what the field holds at first
    bool name = false;       // the field takes only a name that can be stored
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Information and error boxes answer Ok; a confirmation answers Yes or No.
    virtual Answer Message(const MessageRequest& request) = 0;
    // The chosen file's path, or an empty text when the player cancelled.
    virtual QString FileName(const FileRequest& request) = 0;
    // A line of text the player types: the text when he confirms it, none when he cancels. A seam
    // that cannot ask cancels.
    virtual std::optional<QString> AskText(const TextRequest& request)
    {
        (void)request;
        return std::nullopt;
    }
    // Asks the desktop to open a web address; a failure is not reported.
    virtual void OpenUrl(const QString& address) = 0;
    // Opens an information or error box window-modal over the given window and returns at once,
    // without an event loop of its own: a box raised by a socket event never holds its handler,
    // and two such boxes never run one inside the other. A seam whose Message never waits may
    // leave this as it is.
    virtual void Open(const MessageRequest& request, QWidget* over)
    {
        (void)over;
        Message(request);
    }

    // Shortcuts for the common boxes.
    void Inform(const QString& text) { Message({text, QString(), MessageKind::Information}); }
    void Error(const QString& text) { Message({text, QString(), MessageKind::Error}); }
    // Every question the game asks is about destroying something: "No" is its default button.
    bool Confirm(const QString& text)
    {
        return Message({text, QString(), MessageKind::Confirmation, Answer::No}) == Answer::Yes;
    }
};

// The real boxes and dialogs of the desktop.
class QtDialogs final : public Dialogs {
public:
    Answer Message(const MessageRequest& request) override;
    QString FileName(const FileRequest& request) override;
    std::optional<QString> AskText(const TextRequest& request) override;
    void OpenUrl(const QString& address) override;
    void Open(const MessageRequest& request, QWidget* over) override;
};

// The questions and messages of the core's file routines, shown through the seam. A question
// that nothing answers counts as "No".
Prompts DialogPrompts(Dialogs& dialogs);
// The core's messages (no questions) opened over a window without waiting: for a file read or
// written from a socket event or a window that must not block.
Prompts OpenedPrompts(Dialogs& dialogs, QWidget* over);

} // namespace vexmoor
