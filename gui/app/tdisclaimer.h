#pragma once
// The disclaimer: shows license.txt and asks the player to agree before the game is shown.

#include "gui/widgets/lazywindow.h"

#include <QStringList>
namespace Ui { class TDisclaimer; }

namespace vexmoor {

class Dialogs;
class Session;

class TDisclaimer : public LazyWindow {
    Q_OBJECT

public:
    // infoFolders: where license.txt is looked for, in order (ReadInfoText)
    TDisclaimer(Session& session, Dialogs& dialogs, const QStringList& infoFolders);
    ~TDisclaimer() override;

    // "I agree": stores the acceptance, reveals the main window and closes.
    void BitBtn1Click();
    // "I don't agree" / "Close Vexmoor": the disclaimer stays due, the program ends.
    void BitBtn2Click();

    // Set by "I agree"; until then the close box is refused.
    bool DisclaimerAccepted = false;
    // The program is ending: the close box may close the window.
    void SetProgramEnding() { programEnding_ = true; }

signals:
    void Accepted();
    void Declined();

protected:
    void closeEvent(QCloseEvent* event) override;

protected:
    void Build() override;

private:
    void FormCreate();
    // Puts the terms read at start-up into the text field.
    void ShowTerms();
    QStringList terms_;
    bool termsLoaded_ = false;

    Session& session_;
    Dialogs& dialogs_;
    const QStringList infoFolders_;
    bool programEnding_ = false;
    LazyForm<Ui::TDisclaimer> ui;
};

} // namespace vexmoor
