#pragma once
// The viewer of a statistics file from elsewhere (for instance a friend's).

#include "core/persistence/datafile.h"
#include "gui/widgets/lazywindow.h"
namespace Ui { class Tshowstat; }

namespace vexmoor {

class Dialogs;

class Tshowstat : public LazyWindow {
    Q_OBJECT

public:
    explicit Tshowstat(Dialogs& dialogs);
    ~Tshowstat() override;

    void SpeedButton4Click(); // close

    // Shows the texts of the statistics file at path as they are (file as read); the program's
    // own statistic is not touched. A missing or unreadable file is told instead.
    void ShowFile(const QString& path, const DataFileValues& file);

protected:
    void Build() override;

private:
    void FormCreate();

    Dialogs& dialogs_;
    LazyForm<Ui::Tshowstat> ui;
};

} // namespace vexmoor
