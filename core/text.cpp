/*
 * Builds the English form of a text from the inside out: English first resolves the parts, which
 * may have parts of their own, and then Fill sets the results and the count into the pattern.
 */
#include "core/text.h"

namespace vexmoor {

std::string Text::English() const
{
    // A verbatim text must skip Fill, or a player's name holding "%n" could be altered.
    if (verbatim_ || (parts_.empty() && !count_))
        return pattern_;
    std::vector<std::string> parts;
    parts.reserve(parts_.size());
    for (const Text& part : parts_)
        parts.push_back(part.English());
    return Fill(pattern_, parts, count_);
}

std::string Text::Fill(std::string_view pattern, const std::vector<std::string>& parts,
                       const std::optional<std::int64_t>& count)
{
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // "%2" gives index 1, the second part. Only one digit is read, so "%12" is the first
            // part followed by "2". Without such a part, the "%" is copied below.
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < parts.size()) {
                out += parts[n];
                ++i;
                continue;
            }
        }
        if (c == '%' && count && i + 1 < pattern.size() && pattern[i + 1] == 'n') {
            out += std::to_string(*count);
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace vexmoor
