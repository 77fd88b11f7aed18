/*
 * Turns laid-out pages and images into the bytes of BMP, JPEG and placeable Windows metafile
 * files. The two bitmap formats start from a rendered image, while the metafile is written
 * straight from the page's items as drawing records, so its text and lines stay scalable. The
 * uncompressed bitmap built for a BMP file is also what a picture inside a metafile carries. Each
 * format is assembled completely in memory before the file is written, so an encoding error is
 * raised before the target name is touched.
 */
#include "platform/reports/picture_files.h"

#include <QImage>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/core/codepage.h"
#include "platform/core/files.h"
#include "platform/reports/render.h"
#include "platform/reports/report.h"

extern "C" {
#include <jpeglib.h>
}

namespace rep {

namespace {

// Low byte first, whatever the byte order of the machine. A negative number goes out as its 16-bit
// two's complement, so -5 becomes FB FF.
void put16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, static_cast<int>(v & 0xFFFF));
  put16(out, static_cast<int>(v >> 16));
}

// A picture goes into a new file renamed over the name: a file or a link already under the
// name is replaced, never written through (the folder may be one a company's table names).
void writeFile(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
  core::writeFile(fileName, std::string(bytes.begin(), bytes.end()));
}

// A device-independent bitmap: BITMAPINFOHEADER and 24-bit rows, bottom row first, each row
// padded to four bytes.
std::vector<std::uint8_t> dib(const QImage& source) {
  QImage image = source.convertToFormat(QImage::Format_RGB888);
  const int w = image.width(), h = image.height();
  // Rounds the row length up to a multiple of four: 5 pixels take 15 bytes, and (15 + 3) & ~3
  // gives 16, one byte of padding.
  const int stride = (w * 3 + 3) & ~3;
  std::vector<std::uint8_t> out;
  out.reserve(40 + static_cast<std::size_t>(stride) * h);
  put32(out, 40);
  put32(out, static_cast<std::uint32_t>(w));
  // A positive height is what declares the rows as bottom-up, so it has to agree with the loop
  // below that runs from the last row to the first.
  put32(out, static_cast<std::uint32_t>(h));
  put16(out, 1);
  put16(out, 24);
  put32(out, 0);
  put32(out, static_cast<std::uint32_t>(stride * h));
  // An image without a resolution gets 3780 dots per metre, which is 96 per inch (96 / 0.0254 =
  // 3779.5), the same scale as layout units.
  const int dpm = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : 3780;
  put32(out, static_cast<std::uint32_t>(dpm));
  put32(out, static_cast<std::uint32_t>(image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : dpm));
  put32(out, 0);
  put32(out, 0);
  for (int y = h - 1; y >= 0; --y) {
    // Rows are fetched one at a time because QImage pads its own scan lines; the padding of the
    // output is added separately below.
    const std::uint8_t* row = image.constScanLine(y);
    for (int x = 0; x < w; ++x) {
      // The image holds red, green, blue; the bitmap wants blue, green, red.
      out.push_back(row[3 * x + 2]);
      out.push_back(row[3 * x + 1]);
      out.push_back(row[3 * x]);
    }
    for (int pad = w * 3; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

// ---- JPEG ----

struct JpegError {
  // Must stay the first member: libjpeg only knows the address of the manager, and jpegFail casts
  // that address back to the whole struct to reach the jump buffer.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// Replaces libjpeg's standard error exit, which would end the process. It must not return, as
// libjpeg does not expect to go on after an error, so it jumps back into compressJpeg.
void jpegFail(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// Only plain data lives in this frame, so the jump back on a libjpeg error skips nothing.
bool compressJpeg(std::FILE* file, const std::uint8_t* pixels, int width, int height,
                  int bytesPerLine, int quality) {
  jpeg_compress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegFail;
  // Set before the first libjpeg call that can fail, since jpegFail needs a filled jump buffer.
  // The first pass returns 0 and goes on; after an error it returns 1, and the compressor's memory
  // is freed here.
  if (setjmp(error.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Needs the colour space set above, and resets quality and density, so both are set after it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  // Unit 1 means dots per inch.
  info.density_unit = 1;
  info.X_density = 96;
  info.Y_density = 96;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // Steps by the image's real line length, which can exceed width * 3 because of padding.
    // libjpeg advances next_scanline itself as each row is written; the const_cast is there
    // because its row type is not const.
    JSAMPROW row = const_cast<JSAMPROW>(pixels + info.next_scanline * bytesPerLine);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// ---- metafile ----

enum : int {
  kSetBkMode = 0x0102,
  kSetMapMode = 0x0103,
  kSetTextAlign = 0x012E,
  kSelectObject = 0x012D,
  kDeleteObject = 0x01F0,
  kSetTextColor = 0x0209,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kLineTo = 0x0213,
  kMoveTo = 0x0214,
  kCreatePenIndirect = 0x02FA,
  kCreateFontIndirect = 0x02FB,
  kCreateBrushIndirect = 0x02FC,
  kRectangle = 0x041B,
  kExtTextOut = 0x0A32,
  kStretchDib = 0x0F43,
};

// Builds one metafile from one page. The drawing methods append records to records_, and write()
// puts the headers in front once sizes are known. Pen, brush and font are remembered between
// items, so a new object is made only when the look changes. The state is never reset, so each
// file needs a new writer, and the page must outlive it.
class MetafileWriter {
 public:
  explicit MetafileWriter(const Page& page) : page_(page) {}

  std::vector<std::uint8_t> write() {
    const int w = units(page_.width), h = units(page_.height);
    // The window maps the whole page onto whatever area the player draws in. Here and below,
    // parameters stand in reverse order of the matching GDI call, hence y before x and height
    // before width.
    record(kSetMapMode, {8});  // MM_ANISOTROPIC
    record(kSetWindowOrg, {0, 0});
    record(kSetWindowExt, {h, w});
    record(kSetBkMode, {1});     // TRANSPARENT
    record(kSetTextAlign, {0});  // TA_LEFT | TA_TOP
    for (const PageItem& item : page_.items) {
      switch (item.kind) {
        case PageItem::Kind::Text:
          text(item);
          break;
        case PageItem::Kind::Line:
          line(item);
          break;
        case PageItem::Kind::Rectangle:
          rectangle(item);
          break;
        case PageItem::Kind::Picture:
          picture(item);
          break;
      }
    }
    // Slot -1 means that no item needed such an object.
    for (int slot : {pen_, brush_, font_})
      if (slot >= 0) record(kDeleteObject, {slot});
    record(0x0000, {});  // EOF

    std::vector<std::uint8_t> out;
    // Placeable header: key, handle, bounding box, units per inch, reserved, checksum.
    const int header[] = {static_cast<int>(0xCDD7),
                          0x9AC6,
                          0,
                          0,
                          0,
                          w,
                          h,
                          static_cast<int>(kUnitsPerInch * kWmfUnitsPerUnit),
                          0,
                          0};
    // XOR of the ten header words before it; a reader uses it to check the header.
    int checksum = 0;
    for (int word : header) {
      put16(out, word);
      checksum ^= word & 0xFFFF;
    }
    put16(out, checksum);
    // Standard header: memory metafile, 9 words, version 3.00, size, objects, largest record.
    put16(out, 1);
    put16(out, 9);
    put16(out, 0x0300);
    // Sizes are counted in 16-bit words: the 9 of this header plus the records. The placeable
    // header is not included.
    put32(out, static_cast<std::uint32_t>(9 + records_.size() / 2));
    // The table never shrinks when a slot is freed, so its length is the largest number of objects
    // alive at once.
    put16(out, static_cast<int>(slots_.size()));
    put32(out, maxRecord_);
    put16(out, 0);
    out.insert(out.end(), records_.begin(), records_.end());
    return out;
  }

 private:
  static int units(double v) { return static_cast<int>(std::lround(v * kWmfUnitsPerUnit)); }

  void record(int function, std::initializer_list<int> params,
              const std::vector<std::uint8_t>& tail = {}) {
    std::vector<std::uint8_t> body;
    for (int p : params) put16(body, p);
    body.insert(body.end(), tail.begin(), tail.end());
    // Records are whole words, so an odd tail gets a zero byte. A clipped text of 3 bytes has 16 +
    // 3 = 19 bytes, padded to 20, and its size is 3 + 10 = 13 words; its count parameter still
    // says 3.
    if (body.size() % 2) body.push_back(0);
    const std::uint32_t size = static_cast<std::uint32_t>(3 + body.size() / 2);
    maxRecord_ = std::max(maxRecord_, size);
    put32(records_, size);
    put16(records_, function);
    records_.insert(records_.end(), body.begin(), body.end());
  }

  // Objects take the lowest free slot of the object table, as players assign them.
  int createObject(int function, std::initializer_list<int> params,
                   const std::vector<std::uint8_t>& tail = {}) {
    // Creation records name no slot: a player picks one by itself. slots_ has to mirror that
    // choice exactly, or later select and delete records would hit the wrong object.
    record(function, params, tail);
    for (std::size_t i = 0; i < slots_.size(); ++i)
      if (!slots_[i]) {
        slots_[i] = true;
        return static_cast<int>(i);
      }
    slots_.push_back(true);
    return static_cast<int>(slots_.size() - 1);
  }

  // Selects the new object, then frees the one it replaced.
  void replace(int& current, int created) {
    // The new object already exists when this runs, so it never shares the old one's slot. With
    // only a pen in slot 0, the next pen is created in slot 1, selected, and then slot 0 is freed
    // for reuse.
    record(kSelectObject, {created});
    if (current >= 0) {
      record(kDeleteObject, {current});
      slots_[static_cast<std::size_t>(current)] = false;
    }
    current = created;
  }

  // Low and high words of a Windows colour, which keeps red in the lowest byte: 0x112233 gives
  // 0x2211 and 0x0033.
  static int lo(Color c) { return static_cast<int>(((c >> 16) & 0xFF) | (c & 0xFF00)); }
  static int hi(Color c) { return static_cast<int>(c & 0xFF); }

  void usePen(bool visible, double width, Color color) {
    const int style = visible ? 0 : 5;  // PS_SOLID, PS_NULL
    // At least one unit wide, so a thin line does not round down to zero.
    const int w = std::max(1, units(width));
    const std::string key =
        std::to_string(style) + "/" + std::to_string(w) + "/" + std::to_string(color);
    if (key == penKey_) return;
    penKey_ = key;
    replace(pen_, createObject(kCreatePenIndirect, {style, w, 0, lo(color), hi(color)}));
  }

  void useBrush(bool solid, Color color) {
    // The colour is left out of the key for an empty brush, so unfilled boxes of different fill
    // colours share one.
    const std::string key = solid ? std::to_string(color) : "null";
    if (key == brushKey_) return;
    brushKey_ = key;
    // BS_SOLID 0, BS_NULL 1; colour, hatch
    replace(brush_, createObject(kCreateBrushIndirect, {solid ? 0 : 1, lo(color), hi(color), 0}));
  }

  void useFont(const Font& f) {
    const std::string key = f.family + "/" + std::to_string(f.pixelSize()) + "/" +
                            std::to_string(f.bold) + std::to_string(f.italic) +
                            std::to_string(f.underline);
    if (key != fontKey_) {
      fontKey_ = key;
      std::vector<std::uint8_t> face(32, 0);
      // Stops at 31 characters so that the 32-byte name field always ends in a zero.
      for (std::size_t i = 0; i < f.family.size() && i < 31; ++i)
        face[i] = static_cast<std::uint8_t>(f.family[i]);
      // A negative height asks for the height of the characters themselves rather than of the line
      // cell, which is what pixelSize() measures.
      const int height = -units(f.pixelSize());
      // Height, width, escapement, orientation, weight; then italic|underline, strike|charset
      // (238, east European), precisions, quality|pitch.
      replace(font_, createObject(kCreateFontIndirect,
                                  {height, 0, 0, 0, f.bold ? 700 : 400,
                                   (f.italic ? 1 : 0) | (f.underline ? 0x100 : 0), 238 << 8, 0, 0},
                                  face));
    }
    // Colour belongs to the drawing state, not to the font object, so a change of colour alone
    // costs one small record and no new font.
    if (f.color != textColor_) {
      textColor_ = f.color;
      record(kSetTextColor, {lo(f.color), hi(f.color)});
    }
  }

  void text(const PageItem& item) {
    useFont(item.font);
    const double step = lineHeight(item.font);
    double y = item.box.top;
    for (const std::string& line : item.lines) {
      double x = item.box.left;
      const double w = textWidth(item.font, line);
      // Every line is placed by its own measured width. Centred in a box at 10 that is 100 wide, a
      // line of 40 starts at 10 + 60 / 2 = 40; one wider than the box starts left of it and relies
      // on clipping.
      if (item.alignment == Alignment::Right) x = item.box.right() - w;
      if (item.alignment == Alignment::Center) x = item.box.left + (item.box.width - w) / 2;
      // Single-byte text in the code page that matches the east European character set given to
      // the font. The count in the record is that of these bytes, not of the UTF-8 ones.
      std::string bytes = core::fromUtf8(line, core::CodePage::Windows1250);
      if (!bytes.empty()) {
        std::vector<std::uint8_t> tail(bytes.begin(), bytes.end());
        const int options = item.clip ? 0x0004 : 0;  // ETO_CLIPPED
        if (item.clip) {
          record(kExtTextOut,
                 {units(y), units(x), static_cast<int>(bytes.size()), options, units(item.box.left),
                  units(item.box.top), units(item.box.right()), units(item.box.bottom())},
                 tail);
        } else {
          record(kExtTextOut, {units(y), units(x), static_cast<int>(bytes.size()), options}, tail);
        }
      }
      // Also runs for an empty line, which writes no record but keeps its height.
      y += step;
    }
  }

  void line(const PageItem& item) {
    usePen(true, item.penWidth, item.penColor);
    record(kMoveTo, {units(item.box.top), units(item.box.left)});
    record(kLineTo, {units(item.box.bottom()), units(item.box.right())});
  }

  void rectangle(const PageItem& item) {
    usePen(item.pen, item.penWidth, item.penColor);
    useBrush(item.fill == FillStyle::Solid, item.fillColor);
    record(kRectangle, {units(item.box.bottom()), units(item.box.right()), units(item.box.top),
                        units(item.box.left)});
  }

  void picture(const PageItem& item) {
    // An item without an image is skipped, leaving its place blank.
    if (!item.picture || item.picture->isNull()) return;
    const QImage& image = *item.picture;
    // SRCCOPY, DIB_RGB_COLORS, source height, width, y, x, destination height, width, y, x.
    record(kStretchDib,
           {0x0020, 0x00CC, 0, image.height(), image.width(), 0, 0, units(item.box.height),
            units(item.box.width), units(item.box.top), units(item.box.left)},
           dib(image));
  }

  const Page& page_;
  std::vector<std::uint8_t> records_;
  std::uint32_t maxRecord_ = 3;
  std::vector<bool> slots_;
  int pen_ = -1, brush_ = -1, font_ = -1;
  std::string penKey_, brushKey_, fontKey_;
  // No 0xRRGGBB colour has this value, so the first text always writes its colour, even when it is
  // white.
  Color textColor_ = 0xFFFFFFFF;
};

}  // namespace

void saveBmp(const QImage& image, const std::string& fileName) {
  std::vector<std::uint8_t> bits = dib(image);
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  // File size: the 14 bytes of this header plus the bitmap.
  put32(out, static_cast<std::uint32_t>(14 + bits.size()));
  put32(out, 0);
  // Pixels start after this header and the 40-byte bitmap header, at byte 54.
  put32(out, 14 + 40);
  out.insert(out.end(), bits.begin(), bits.end());
  writeFile(fileName, out);
}

void saveJpeg(const QImage& source, const std::string& fileName, int quality) {
  QImage image = source.convertToFormat(QImage::Format_RGB888);
  // Compressed in memory, then written as every picture is.
  char* data = nullptr;
  size_t size = 0;
  // The stream owns neither result: data and size are final only after fclose, and the buffer must
  // then be freed here.
  std::FILE* file = open_memstream(&data, &size);
  if (!file) throw core::FileError(fileName, "cannot create");
  bool ok = compressJpeg(file, image.constBits(), image.width(), image.height(),
                         static_cast<int>(image.bytesPerLine()), quality);
  // fclose stands first so that the stream is closed even when compression failed; either failure
  // makes the result false.
  ok = std::fclose(file) == 0 && ok;
  const std::string bytes = data ? std::string(data, size) : std::string();
  // Freed before the throw below, so the error path does not leak the buffer.
  std::free(data);
  if (!ok) throw core::FileError(fileName, "cannot write");
  core::writeFile(fileName, bytes);
}

std::vector<std::uint8_t> wmfBytes(const Page& page) {
  return MetafileWriter(page).write();
}

void saveWmf(const Page& page, const std::string& fileName) {
  writeFile(fileName, wmfBytes(page));
}

// Returns the name written, with the extension added to baseName. Only the bitmap formats render
// the page; a metafile takes the path after the switch.
std::string savePage(const Page& page, const std::string& baseName, PictureFormat format) {
  switch (format) {
    case PictureFormat::Bmp: {
      std::string name = baseName + ".bmp";
      saveBmp(renderPage(page), name);
      return name;
    }
    case PictureFormat::Jpeg: {
      std::string name = baseName + ".jpg";
      saveJpeg(renderPage(page), name);
      return name;
    }
    case PictureFormat::Wmf:
      break;
  }
  std::string name = baseName + ".wmf";
  saveWmf(page, name);
  return name;
}

}  // namespace rep
