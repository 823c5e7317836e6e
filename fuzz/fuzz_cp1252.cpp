// Windows-1252 at the edge: bytes from a file or a peer, and text from a field.
#include "fuzz/fuzzcheck.h"
#include "net/cp1252.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

using namespace vexmoor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // every byte is one character, and the characters give the bytes back
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const QString text = FromCp1252(bytes);
    FUZZ_CHECK(text.size() == static_cast<qsizetype>(bytes.size()));
    FUZZ_CHECK(FitsCp1252(text));
    FUZZ_CHECK(ToCp1252(text) == bytes);

    // the input as UTF-16 typed text: what fits comes back, what does not becomes "?"
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    const QString typed = QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
    const std::string encoded = ToCp1252(typed);
    FUZZ_CHECK(encoded.size() == static_cast<std::size_t>(typed.size()));
    if (FitsCp1252(typed))
        FUZZ_CHECK(FromCp1252(encoded) == typed);
    return 0;
}
