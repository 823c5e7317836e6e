#pragma once
// The texts the core makes for a player. The core only ever makes English; the windows show them
// in the player's language.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Marks a text that a player reads for the translation tools (lupdate takes it for
// QT_TRANSLATE_NOOP). The windows translate a marked text where they show it, in the given context.
#define VEXMOOR_TRANSLATE_NOOP(context, text) text

namespace vexmoor {

// A text for the player. Either marked: an English pattern, marked with VEXMOOR_TRANSLATE_NOOP in
// the context "vexmoor::Core", whose %1 to %9 stand for its parts; or verbatim: a number, a name, a
// file name or a peer's words, the same in every language. A window translates a marked pattern
// and then puts the parts in.
//   Text(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "%1 fields left"), {Decimal(n)})
// A character string makes a marked text, a std::string a verbatim one.
// The bytes are those of the text's source: Windows-1252 in a duel, UTF-8 elsewhere.
class Text {
public:
    Text() = default;
    Text(const char* pattern) : pattern_(pattern) {}
    Text(const char* pattern, std::initializer_list<Text> parts) : pattern_(pattern), parts_(parts) {}
    Text(std::string verbatim) : pattern_(std::move(verbatim)), verbatim_(true) {}

    bool Verbatim() const { return verbatim_; }
    // The pattern of a marked text; the text itself of a verbatim one.
    const std::string& Pattern() const { return pattern_; }
    const std::vector<Text>& Parts() const { return parts_; }
    bool empty() const { return pattern_.empty(); }
    // The text as an English player reads it.
    std::string English() const;

    // The pattern with each %1 to %9 replaced by its part, in one pass: a part that itself holds
    // "%2" stays as it is, and so does a number without a part.
    static std::string Fill(std::string_view pattern, const std::vector<std::string>& parts);

    friend bool operator==(const Text& a, const Text& b)
    {
        return a.verbatim_ == b.verbatim_ && a.pattern_ == b.pattern_ && a.parts_ == b.parts_;
    }
    friend bool operator==(const Text& text, std::string_view english) { return text.English() == english; }
    friend bool operator==(const Text& text, const std::string& english) { return text.English() == english; }
    friend bool operator==(const Text& text, const char* english) { return text.English() == english; }

private:
    std::string pattern_;
    std::vector<Text> parts_;
    bool verbatim_ = false;
};

} // namespace vexmoor
