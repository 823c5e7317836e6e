#pragma once
// Windows-1252, the 8-bit text of savegames, statistics files, names and the duel's wire, beside
// the UTF-8 of setup.ini and the windows.
#include <optional>
#include <string>
#include <string_view>

namespace vexmoor {

// The character of a byte. The five codes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for themselves, so any byte a file or a peer sends gives one character and reads back.
char16_t Windows1252Char(unsigned char byte);
// The code of a character, or -1 when Windows-1252 has none.
int Windows1252Code(char32_t c);

// The UTF-8 text of Windows-1252 bytes.
std::string Windows1252ToUtf8(std::string_view bytes);
// The Windows-1252 bytes of a UTF-8 text; none when the text is not UTF-8 or holds a character
// the code page lacks.
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8);

} // namespace vexmoor
