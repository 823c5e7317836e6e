#pragma once
// The help window: shows help.txt.

#include "gui/widgets/lazywindow.h"

#include <QStringList>
namespace Ui { class THelp; }

namespace vexmoor {

class THelp : public LazyWindow {
    Q_OBJECT

public:
    explicit THelp(const QStringList& infoFolders);  // where help.txt is looked for (ReadInfoText)
    ~THelp() override;

    // "close"
    void SpeedButton1Click();

protected:
    void Build() override;

private:
    void FormCreate();
    // Puts the help read at start-up into the text field.
    void ShowText();
    QStringList text_;
    const QStringList infoFolders_;
    bool textLoaded_ = false;

    LazyForm<Ui::THelp> ui;
};

} // namespace vexmoor
