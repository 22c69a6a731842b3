// Dialog templates as the resource compiler writes them (RT_DIALOG): the
// documented DLGTEMPLATE with its DLGITEMTEMPLATEs, and the extended
// DLGTEMPLATEEX with its DLGITEMTEMPLATEEXs. Every read is bounded by the
// resource's data: a truncated or malformed template is no template.
#include "layer.h"

namespace win32 {

namespace {

class TemplateReader {
public:
    explicit TemplateReader(std::span<const unsigned char> data) : data_(data) {}

    bool has(size_t count) const { return data_.size() - at_ >= count; }
    WORD word()
    {
        if (!has(2)) return fail<WORD>();
        WORD value = static_cast<WORD>(data_[at_] | (data_[at_ + 1] << 8));
        at_ += 2;
        return value;
    }
    DWORD dword()
    {
        DWORD low = word();
        return low | (static_cast<DWORD>(word()) << 16);
    }
    short coordinate() { return static_cast<short>(word()); }
    BYTE byte()
    {
        if (!has(1)) return fail<BYTE>();
        return data_[at_++];
    }
    // A null-terminated UTF-16 string, in Windows-1252.
    std::string text()
    {
        std::u16string units;
        for (WORD unit = word(); ok_ && unit != 0; unit = word()) units += static_cast<char16_t>(unit);
        return AnsiFromUtf16(units);
    }
    // A menu, class or title array: 0x0000 nothing, 0xFFFF then an ordinal,
    // else a string. `first` is its first element, already read.
    ResourceId nameOrOrdinal(WORD first)
    {
        if (first == 0) return {0, {}};
        if (first == 0xFFFF) return {word(), {}};
        at_ -= 2;
        return {0, text()};
    }
    ResourceId nameOrOrdinal() { return nameOrOrdinal(word()); }
    void alignTo(size_t boundary) { at_ = std::min(data_.size(), (at_ + boundary - 1) / boundary * boundary); }
    std::vector<unsigned char> bytes(size_t count)
    {
        if (!has(count)) return fail<std::vector<unsigned char>>();
        std::vector<unsigned char> taken(data_.begin() + static_cast<long>(at_), data_.begin() + static_cast<long>(at_ + count));
        at_ += count;
        return taken;
    }
    bool ok() const { return ok_; }

private:
    template <typename T>
    T fail()
    {
        ok_ = false;
        at_ = data_.size();
        return T{};
    }

    std::span<const unsigned char> data_;
    size_t at_ = 0;
    bool ok_ = true;
};

// The item's class, title and creation data, which follow its fixed part
// alike in both formats. The standard format counts the creation data's
// size word in it, the extended one does not.
void ReadItemArrays(TemplateReader& reader, DialogItem& item, bool extended)
{
    item.windowClass = reader.nameOrOrdinal();
    item.title = reader.nameOrOrdinal();
    WORD size = reader.word();
    if (!extended && size >= 2) size = static_cast<WORD>(size - 2);
    item.creationData = reader.bytes(size);
}

DialogItem ReadItem(TemplateReader& reader, bool extended)
{
    reader.alignTo(4);
    DialogItem item;
    if (extended) {
        reader.dword();  // the help context identifier
        item.exStyle = reader.dword();
        item.style = reader.dword();
    } else {
        item.style = reader.dword();
        item.exStyle = reader.dword();
    }
    item.area = {reader.coordinate(), reader.coordinate(), 0, 0};
    item.area.right = item.area.left + reader.coordinate();
    item.area.bottom = item.area.top + reader.coordinate();
    item.id = extended ? static_cast<int>(reader.dword()) : reader.word();
    ReadItemArrays(reader, item, extended);
    return item;
}

}  // namespace

std::optional<DialogTemplate> ReadDialogTemplate(std::span<const unsigned char> data)
{
    TemplateReader reader(data);
    DialogTemplate dialog;
    bool extended = reader.has(4) && data[2] == 0xFF && data[3] == 0xFF;
    if (extended) {
        if (reader.word() != 1) return std::nullopt;  // dlgVer
        reader.word();   // the signature
        reader.dword();  // the help context identifier
        dialog.exStyle = reader.dword();
        dialog.style = reader.dword();
    } else {
        dialog.style = reader.dword();
        dialog.exStyle = reader.dword();
    }
    WORD count = reader.word();
    dialog.area = {reader.coordinate(), reader.coordinate(), 0, 0};
    dialog.area.right = dialog.area.left + reader.coordinate();
    dialog.area.bottom = dialog.area.top + reader.coordinate();
    dialog.menu = reader.nameOrOrdinal();
    dialog.windowClass = reader.nameOrOrdinal();
    dialog.title = reader.text();
    if (dialog.style & DS_SETFONT) {
        dialog.font.points = reader.word();
        if (extended) {
            dialog.font.weight = reader.word();
            dialog.font.italic = reader.byte() != 0;
            dialog.font.charset = reader.byte();
        }
        dialog.font.face = reader.text();
    }
    for (WORD i = 0; i < count && reader.ok(); i++) dialog.items.push_back(ReadItem(reader, extended));
    if (!reader.ok()) return std::nullopt;
    return dialog;
}

}  // namespace win32
