#pragma once
// How the data-file routines ask the player and tell him things, without knowing any window.
#include <functional>
#include <string>

namespace vexmoor {

struct Prompts {
    // A Yes/No question; true for Yes.
    std::function<bool(const std::string& question)> Confirm;
    // A message with one OK button.
    std::function<void(const std::string& text)> Inform;

    // A question that nobody answers is a No: nothing destructive happens unasked.
    bool Ask(const std::string& question) const { return Confirm && Confirm(question); }
    void Tell(const std::string& text) const
    {
        if (Inform)
            Inform(text);
    }
};

} // namespace vexmoor
