// The program's resources: its resource script, compiled into the documented
// binary resource format (.res) and embedded in the program by the build
// (cmake/compile-rc), read here at run time; and the string tables.
#include "layer.h"
#include "trace.h"

#include <cstring>

// The resources the linker gathered from every compiled script (none
// without a script: both null).
extern "C" const unsigned char __start_win32_resources[] __attribute__((weak));
extern "C" const unsigned char __stop_win32_resources[] __attribute__((weak));

namespace win32 {

namespace {

const WORD kStringType = 6;

struct Reader {
    const unsigned char* at;
    const unsigned char* end;

    bool has(size_t count) const { return static_cast<size_t>(end - at) >= count; }
    WORD word()
    {
        WORD value = static_cast<WORD>(at[0] | (at[1] << 8));
        at += 2;
        return value;
    }
    DWORD dword()
    {
        DWORD low = word();
        return low | (static_cast<DWORD>(word()) << 16);
    }
};

// A type or name field of an entry's header: 0xFFFF then the ordinal, or a
// string of UTF-16 units ending in a null unit. False past the header.
bool ReadId(Reader& reader, ResourceId& id)
{
    if (!reader.has(2)) return false;
    if (reader.at[0] == 0xFF && reader.at[1] == 0xFF) {
        reader.word();
        if (!reader.has(2)) return false;
        id = {reader.word(), {}};
        return true;
    }
    std::u16string units;
    while (reader.has(2)) {
        WORD unit = reader.word();
        if (unit == 0) {
            id = {0, AnsiFromUtf16(units)};
            return true;
        }
        units += static_cast<char16_t>(unit);
    }
    return false;
}

bool Same(const ResourceId& a, const ResourceId& b)
{
    return a.ordinal == b.ordinal && strcasecmp(a.name.c_str(), b.name.c_str()) == 0;
}

}  // namespace

ResourceId IdOf(LPCSTR name)
{
    if (IS_INTRESOURCE(name)) return {LOWORD(name), {}};
    // "#123" names the resource of ordinal 123, as Windows documents.
    if (name[0] == '#') return {static_cast<WORD>(std::strtoul(name + 1, nullptr, 10)), {}};
    return {0, name};
}

std::span<const unsigned char> FindResourceData(WORD type, const ResourceId& name)
{
    // Each entry: DataSize, HeaderSize, TYPE, NAME, DWORD-aligned, then
    // DataVersion, MemoryFlags, LanguageId, Version, Characteristics; its data
    // at HeaderSize, the next entry at the next DWORD boundary after it.
    const unsigned char* start = __start_win32_resources;
    const unsigned char* end = __stop_win32_resources;
    while (start != nullptr && end - start >= 8) {
        Reader header{start, end};
        DWORD dataSize = header.dword();
        DWORD headerSize = header.dword();
        size_t left = static_cast<size_t>(end - start);
        if (headerSize < 8 || headerSize > left || dataSize > left - headerSize) break;
        header.end = start + headerSize;
        ResourceId entryType, entryName;
        const unsigned char* data = start + headerSize;
        if (ReadId(header, entryType) && ReadId(header, entryName) && dataSize > 0 && entryType.ordinal == type &&
            entryType.name.empty() && Same(entryName, name)) {
            return {data, dataSize};
        }
        size_t next = (static_cast<size_t>(headerSize) + dataSize + 3) & ~size_t{3};
        if (next >= left) break;
        start += next;
    }
    return {};
}

}  // namespace win32

using namespace win32;

// LoadStringA: the string uID of the program's string tables (blocks of 16,
// block uID / 16 + 1, each string its length then its UTF-16 units) in
// Windows-1252, cut to cchBufferMax - 1 characters and ended with a null;
// returns its length, 0 for none (an empty buffer then). hInstance is the
// program's (or NULL, for it too).
int WINAPI LoadStringA(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax)
{
    Trace trace("LoadStringA");
    trace.handle("hInstance", hInstance).number("uID", uID).pointer("lpBuffer", lpBuffer).number("cchBufferMax", cchBufferMax);
    if (lpBuffer == nullptr || cchBufferMax <= 0) return trace.returns(0);
    lpBuffer[0] = '\0';
    if (hInstance != nullptr && hInstance != ProgramInstance()) return trace.returns(0);
    std::span<const unsigned char> block = FindResourceData(kStringType, {static_cast<WORD>((uID >> 4) + 1), {}});
    Reader reader{block.data(), block.data() + block.size()};
    for (UINT index = 0; index <= (uID & 15); index++) {
        if (!reader.has(2)) return trace.returns(0);
        WORD length = reader.word();
        if (!reader.has(2 * size_t{length})) return trace.returns(0);
        if (index < (uID & 15)) {
            reader.at += 2 * size_t{length};
            continue;
        }
        std::u16string units;
        for (WORD unit = 0; unit < length; unit++) units += static_cast<char16_t>(reader.word());
        std::string text = AnsiFromUtf16(units).substr(0, static_cast<size_t>(cchBufferMax - 1));
        std::memcpy(lpBuffer, text.c_str(), text.size() + 1);
        return trace.returns(static_cast<int>(text.size()));
    }
    return trace.returns(0);
}
