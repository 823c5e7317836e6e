#include "gui/widgets/coretext.h"

#include "net/cp1252.h"

#include <QCoreApplication>

namespace vexmoor {

QString CoreText(const Text& text, TextBytes bytes)
{
    if (text.Verbatim())
        return bytes == TextBytes::Cp1252 ? FromCp1252(text.Pattern()) : QString::fromStdString(text.Pattern());
    if (text.empty())
        return {};
    // a counted text in the language's plural form for its count (Qt's own %n then holds the count)
    const QString pattern = QCoreApplication::translate("vexmoor::Core", text.Pattern().c_str(), nullptr,
                                                        text.Count() ? static_cast<int>(*text.Count()) : -1);
    if (text.Parts().empty())
        return pattern;
    // the parts go in as the core puts them in, so every language fills a pattern the same way
    std::vector<std::string> parts;
    parts.reserve(text.Parts().size());
    for (const Text& part : text.Parts())
        parts.push_back(CoreText(part, bytes).toStdString());
    return QString::fromStdString(Text::Fill(pattern.toStdString(), parts));
}

} // namespace vexmoor
