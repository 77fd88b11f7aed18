#pragma once
// Pages saved as picture files: BMP (24-bit, our writer), JPEG (libjpeg) and the placeable
// Windows metafile (our writer, the page's texts, lines, boxes and pictures as records).
// Every writer throws std::runtime_error when the file cannot be written.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/reports/page.h"

class QImage;

namespace rep {

enum class PictureFormat { Bmp, Jpeg, Wmf };

void saveBmp(const QImage& image, const std::string& fileName);
// Quality 75 is libjpeg's default compression.
void saveJpeg(const QImage& image, const std::string& fileName, int quality = 75);

// Logical units of the metafile per layout unit (960 per inch).
constexpr int kWmfUnitsPerUnit = 10;
std::vector<std::uint8_t> wmfBytes(const Page& page);
void saveWmf(const Page& page, const std::string& fileName);

// Writes `page` as baseName + ".bmp", ".jpg" or ".wmf" (BMP and JPEG on a white background
// at 96 dpi, the page's own size); returns the file name written.
std::string savePage(const Page& page, const std::string& baseName, PictureFormat format);

}  // namespace rep
