#pragma once
// The help window: shows help.txt.
#include <QWidget>

namespace Ui { class THelp; }

namespace vexmoor {

struct Program;

class THelp : public QWidget {
    Q_OBJECT

public:
    explicit THelp(Program& program, QWidget* parent = nullptr);
    ~THelp() override;

    // "close"
    void SpeedButton1Click();

private:
    void FormCreate();

    Program& program_;
    Ui::THelp* ui;
};

} // namespace vexmoor
