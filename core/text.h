#pragma once
// The texts the core makes for a player. The core only ever makes English; the windows show them
// in the player's language.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Marks a text that a player reads for the translation tools (lupdate takes it for
// QT_TRANSLATE_NOOP). The windows translate a marked text where they show it, in the given context.
#define VEXMOOR_TRANSLATE_NOOP(context, text) text
// Marks a counted text, whose %n stands for the count (lupdate takes it for QT_TRANSLATE_N_NOOP):
// each language gives it as many plural forms as it has.
#define VEXMOOR_TRANSLATE_N_NOOP(context, text) text

namespace vexmoor {

// A text for the player. Either marked: an English pattern, marked with VEXMOOR_TRANSLATE_NOOP in
// the context "vexmoor::Core", whose %1 to %9 stand for its parts; or verbatim: a number, a name, a
// file name or a peer's words, the same in every language. A window translates a marked pattern
// and then puts the parts in.
//   Text(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Bombed Victims: %1"), {Decimal(n)})
// A character string makes a marked text, a std::string a verbatim one. A counted text is marked
// with VEXMOOR_TRANSLATE_N_NOOP and made with Counted: its %n is the count, and a window picks the
// language's plural form for it.
//   Text::Counted(VEXMOOR_TRANSLATE_N_NOOP("vexmoor::Core", "%n fields left"), n)
// The bytes are those of the text's source: Windows-1252 in a duel, UTF-8 elsewhere.
class Text {
public:
    Text() = default;
    Text(const char* pattern) : pattern_(pattern) {}
    Text(const char* pattern, std::initializer_list<Text> parts) : pattern_(pattern), parts_(parts) {}
    Text(std::string verbatim) : pattern_(std::move(verbatim)), verbatim_(true) {}
    static Text Counted(const char* pattern, std::int64_t count, std::initializer_list<Text> parts = {})
    {
        Text text(pattern, parts);
        text.count_ = count;
        return text;
    }

    bool Verbatim() const { return verbatim_; }
    // The pattern of a marked text; the text itself of a verbatim one.
    const std::string& Pattern() const { return pattern_; }
    const std::vector<Text>& Parts() const { return parts_; }
    // The count of a counted text.
    const std::optional<std::int64_t>& Count() const { return count_; }
    bool empty() const { return pattern_.empty(); }
    // The text as an English player reads it.
    std::string English() const;

    // The pattern with each %1 to %9 replaced by its part and %n by the count, in one pass: a
    // part that itself holds "%2" stays as it is, and so does a number without a part.
    static std::string Fill(std::string_view pattern, const std::vector<std::string>& parts,
                            const std::optional<std::int64_t>& count = std::nullopt);

    friend bool operator==(const Text& a, const Text& b)
    {
        return a.verbatim_ == b.verbatim_ && a.pattern_ == b.pattern_ && a.parts_ == b.parts_ && a.count_ == b.count_;
    }
    friend bool operator==(const Text& text, std::string_view english) { return text.English() == english; }
    friend bool operator==(const Text& text, const std::string& english) { return text.English() == english; }
    friend bool operator==(const Text& text, const char* english) { return text.English() == english; }

private:
    std::string pattern_;
    std::vector<Text> parts_;
    bool verbatim_ = false;
    std::optional<std::int64_t> count_;
};

} // namespace vexmoor
