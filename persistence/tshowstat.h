#pragma once
// The viewer of a statistics file from elsewhere (for instance a friend's).

#include "ui/lazywindow.h"
namespace Ui { class Tshowstat; }

namespace vexmoor {

class Dialogs;

class Tshowstat : public LazyWindow {
    Q_OBJECT

public:
    explicit Tshowstat(Dialogs& dialogs);
    ~Tshowstat() override;

    void SpeedButton4Click(); // close

    // Reads the statistics file at path and shows its texts as they are; the program's own
    // statistic is not touched. A missing or unreadable file is told instead.
    void ShowFile(const QString& path);

protected:
    void Build() override;

private:
    void FormCreate();

    Dialogs& dialogs_;
    LazyForm<Ui::Tshowstat> ui;
};

} // namespace vexmoor
