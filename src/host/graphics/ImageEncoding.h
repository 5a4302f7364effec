#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace host {

class Bitmap;

// Each gives the bytes of a whole file, and throws `std::runtime_error` for an empty picture.
std::vector<std::uint8_t> EncodePng(const Bitmap& picture);
std::vector<std::uint8_t> EncodeJpg(const Bitmap& picture);
std::vector<std::uint8_t> EncodeTga(const Bitmap& picture);
std::vector<std::uint8_t> EncodeExr(const Bitmap& picture);

/// Replaces the file whole, as `WriteFile` does, and throws `std::system_error` with the reason when it cannot.
void SavePng(const Bitmap& picture, const std::filesystem::path& file);

} // namespace host
