// A client-area image saved as a PNG file (the script's `screenshot`),
// uncompressed: no library is needed, so that a console program that links
// the script backend loads nothing more.
#include "backend.h"

#include <algorithm>
#include <cstdio>

namespace win32 {

namespace {

using Bytes = std::vector<unsigned char>;

// Works bit by bit with the reflected polynomial, so no table is needed. 0 - (crc & 1) is all ones
// when the low bit is set and 0 when it is not, which applies the polynomial without a branch.
std::uint32_t Crc32(const unsigned char* data, size_t size)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < size; i++) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; bit++) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return crc ^ 0xFFFFFFFF;
}

void Put32(Bytes& out, std::uint32_t value)
{
    // Highest byte first, the order PNG wants for its numbers and zlib for its checksum.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

void Chunk(Bytes& out, const char* type, const Bytes& data)
{
    Put32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the four letters of the type and the data, but not the length before
    // them, so both are gathered here first.
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    Put32(out, Crc32(typed.data(), typed.size()));
}

// The rows (each after its filter byte 0) as a zlib stream of stored blocks.
Bytes Stored(const Bytes& raw)
{
    Bytes z = {0x78, 0x01};
    size_t at = 0;
    // The body runs once even for no rows at all, since a stream needs a block marked as last.
    do {
        // A stored block keeps its length in 16 bits: 70000 bytes become a block of 65535 and a
        // last one of 4465.
        size_t length = std::min<size_t>(raw.size() - at, 65535);
        bool last = at + length == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<unsigned char>(length));
        z.push_back(static_cast<unsigned char>(length >> 8));
        // The length again with its bits inverted, low byte first like the length itself; a
        // decoder rejects a block where the two disagree.
        z.push_back(static_cast<unsigned char>(~length));
        z.push_back(static_cast<unsigned char>(~length >> 8));
        z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + length));
        at += length;
    } while (at < raw.size());
    // The Adler-32 checksum that ends a zlib stream, taken over the raw bytes and not over the
    // block headers.
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);
    return z;
}

}  // namespace

bool SavePng(const Surface& image, const std::string& path)
{
    Bytes raw;
    for (int y = 0; y < image.height; y++) {
        raw.push_back(0);
        for (int x = 0; x < image.width; x++) {
            std::uint32_t pixel = image.at(x, y);
            raw.insert(raw.end(), {static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
                                   static_cast<unsigned char>(pixel)});
        }
    }
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    Put32(header, static_cast<std::uint32_t>(image.width));
    Put32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter method, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", Stored(raw));
    Chunk(png, "IEND", {});
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // fclose comes first so that the file is closed after a short write too. Its result counts
    // because buffered bytes may fail to reach the disk only then. A failure leaves the incomplete
    // file in place.
    return std::fclose(file) == 0 && written;
}

}  // namespace win32
