#pragma once
// Prompts for the data-file tests: records every text and answers questions from a list.
#include "core/persistence/prompts.h"

#include <QTest>

#include <deque>
#include <string>
#include <sys/resource.h>
#include <csignal>
#include <vector>

namespace vexmoor {

struct RecordingPrompts {
    std::vector<std::string> questions;
    std::vector<std::string> messages;
    std::deque<bool> answers; // a question beyond them fails the test and is answered No

    Prompts prompts()
    {
        return {[this](const Text& text) {
                    const std::string q = text.English();
                    questions.push_back(q);
                    if (answers.empty()) {
                        QTest::qFail(("Unscripted question: \"" + q + "\"").c_str(), __FILE__, __LINE__);
                        return false;
                    }
                    const bool yes = answers.front();
                    answers.pop_front();
                    return yes;
                },
                [this](const Text& m) { messages.push_back(m.English()); }};
    }
};

// While it lives, no file can grow beyond a few bytes: writes fail as on a full disk, whoever runs the test.
class FullDisk {
public:
    FullDisk()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit tight = old_;
        tight.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &old_); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit old_{};
};

} // namespace vexmoor
