#pragma once
// How the data-file routines ask the player and tell him things, without knowing any window.
#include "core/text.h"

#include <functional>

namespace vexmoor {

struct Prompts {
    // A Yes/No question; true for Yes.
    std::function<bool(const Text& question)> Confirm;
    // A message with one OK button.
    std::function<void(const Text& text)> Inform;

    // A question that nobody answers is a No: nothing destructive happens unasked.
    bool Ask(const Text& question) const { return Confirm && Confirm(question); }
    void Tell(const Text& text) const
    {
        if (Inform)
            Inform(text);
    }
};

} // namespace vexmoor
