#pragma once
// The viewer of a statistics file from elsewhere (for instance a friend's).

#include "ui/lazywindow.h"
namespace Ui { class Tshowstat; }

namespace vexmoor {

struct Program;

class Tshowstat : public LazyWindow {
    Q_OBJECT

public:
    explicit Tshowstat(Program& program, QWidget* parent = nullptr);
    ~Tshowstat() override;

    void SpeedButton4Click(); // close

protected:
    void Build() override;

private:
    friend void ShowStatisticFile(Program& program, const QString& path);
    void FormCreate();

    Program& program_;
    LazyForm<Ui::Tshowstat> ui;
};

// Reads the statistics file at path and shows its texts as they are in the viewer; the
// program's own statistic is not touched. A missing or unreadable file is told instead.
void ShowStatisticFile(Program& program, const QString& path);

} // namespace vexmoor
