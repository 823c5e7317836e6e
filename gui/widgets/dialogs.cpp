/*
 * Turns message, file and text requests into Qt dialogs and maps their results back to the seam's
 * answers. Message, FileName and AskText wait in a nested event loop until the player closes the
 * dialog, while Open returns at once and leaves the box to delete itself. Both message paths share
 * one setup. The two prompt builders translate the core's texts and hand them to whichever Dialogs
 * they are given.
 */
#include "gui/widgets/dialogs.h"
#include "gui/widgets/coretext.h"
#include "gui/widgets/namefield.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>

namespace vexmoor {

namespace {

void Prepare(QMessageBox& box, const MessageRequest& request)
{
    box.setWindowTitle(request.title.isEmpty() ? QApplication::applicationName() : request.title);
    box.setTextFormat(Qt::PlainText); // texts may carry a peer's or a file's words
    box.setText(request.text);
    switch (request.kind) {
    case MessageKind::Information:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageKind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageKind::Confirmation:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Any defaultAnswer other than Yes, including the Ok a request starts with, makes No the
        // default.
        box.setDefaultButton(request.defaultAnswer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
        // Escape and the close box mean No even when Yes is the default button.
        box.setEscapeButton(QMessageBox::No);
        break;
    }
}

} // namespace

Answer QtDialogs::Message(const MessageRequest& request)
{
    QMessageBox box(QApplication::activeWindow());
    Prepare(box, request);
    const int result = box.exec();
    if (request.kind != MessageKind::Confirmation)
        return Answer::Ok;
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString QtDialogs::FileName(const FileRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.directory, request.filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // A cancel gives an empty path, which callers must check before using it.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::AskText(const TextRequest& request)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(request.title.isEmpty() ? QApplication::applicationName() : request.title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(request.text);
    dialog.setTextValue(request.value);
    // The label is found among the dialog's children and set to plain text, so markup in the
    // question is shown literally.
    if (auto* label = dialog.findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    if (auto* field = dialog.findChild<QLineEdit*>()) {
        field->setAccessibleName(request.text);
        if (request.name)
            RestrictToStorableName(field);
    }
    // A cancel is nullopt, so a confirmed empty line stays distinct as an empty string.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void QtDialogs::Open(const MessageRequest& request, QWidget* over)
{
    // On the heap because the box outlives this call: WA_DeleteOnClose frees it, or the parent
    // does if it goes first.
    auto* box = new QMessageBox(over);
    Prepare(*box, request);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(over ? Qt::WindowModal : Qt::ApplicationModal);
    box->open();
}

void QtDialogs::OpenUrl(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
}

Prompts DialogPrompts(Dialogs& dialogs)
{
    Prompts prompts;
    // Both callbacks keep a reference, so dialogs must outlive the returned Prompts.
    prompts.Confirm = [&dialogs](const Text& question) { return dialogs.Confirm(CoreText(question)); };
    prompts.Inform = [&dialogs](const Text& text) { dialogs.Inform(CoreText(text)); };
    return prompts;
}

Prompts OpenedPrompts(Dialogs& dialogs, QWidget* over)
{
    Prompts prompts;
    // Confirm stays unset, as a question cannot be answered without waiting. The plain pointer
    // over must be null or still alive at each Inform.
    prompts.Inform = [&dialogs, over](const Text& text) {
        dialogs.Open({CoreText(text), QString(), MessageKind::Information}, over);
    };
    return prompts;
}

} // namespace vexmoor
