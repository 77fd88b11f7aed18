#include "platform/reports/page.h"

#include <lz4.h>
#include <QImage>

#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace rep {

std::vector<std::string> Page::texts() const {
  std::vector<std::string> out;
  for (const PageItem& item : items)
    if (item.kind == PageItem::Kind::Text) out.push_back(item.text);
  return out;
}

bool Page::hasText(const std::string& text) const {
  for (const PageItem& item : items)
    if (item.kind == PageItem::Kind::Text && item.text == text) return true;
  return false;
}

std::vector<const PageItem*> Page::findTexts(const std::string& part) const {
  std::vector<const PageItem*> out;
  for (const PageItem& item : items)
    if (item.kind == PageItem::Kind::Text && item.text.find(part) != std::string::npos)
      out.push_back(&item);
  return out;
}

const PageItem* Page::itemNamed(const std::string& name) const {
  for (const PageItem& item : items)
    if (item.name == name) return &item;
  return nullptr;
}

std::vector<const PageItem*> Page::itemsNamed(const std::string& name) const {
  std::vector<const PageItem*> out;
  for (const PageItem& item : items)
    if (item.name == name) out.push_back(&item);
  return out;
}

// ---- the compact record of a page ----
//
// A record is the page's number, size and orientation, then its items, each written against the
// item before it: a coordinate equal to the one before, zero or exact as a float takes no more
// than it needs, a name or font the same as the one before takes nothing, and the lines of a
// text that is one line are not written again. Names, fonts and pictures are entries of the
// document's tables. Every value reads back exactly as it was written.

namespace {

enum : unsigned { kZero = 0, kSame = 1, kFloat = 2, kDouble = 3 };
enum : unsigned { kNoLines = 0, kTextLine = 1, kOwnLines = 2 };

bool sameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

unsigned codeOf(double value, double before) {
  if (sameBits(value, before)) return kSame;
  if (sameBits(value, 0.0)) return kZero;
  const float f = static_cast<float>(value);
  return sameBits(static_cast<double>(f), value) ? kFloat : kDouble;
}

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  void byte(unsigned b) { out_ += static_cast<char>(b); }
  void number(std::uint64_t v) {
    while (v >= 0x80) {
      byte(static_cast<unsigned>(v & 0x7F) | 0x80);
      v >>= 7;
    }
    byte(static_cast<unsigned>(v));
  }
  template <class T>
  void raw(T v) {
    char b[sizeof v];
    std::memcpy(b, &v, sizeof v);
    out_.append(b, sizeof v);
  }
  void value(double v, unsigned code) {
    if (code == kFloat) raw(static_cast<float>(v));
    if (code == kDouble) raw(v);
  }
  void text(const std::string& t) {
    number(t.size());
    out_ += t;
  }

 private:
  std::string& out_;
};

class Reader {
 public:
  Reader(const char* at, const char* end) : at_(at), end_(end) {}
  unsigned byte() {
    need(1);
    return static_cast<unsigned char>(*at_++);
  }
  std::uint64_t number() {
    std::uint64_t v = 0;
    for (int shift = 0;; shift += 7) {
      const unsigned b = byte();
      v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return v;
    }
  }
  template <class T>
  T raw() {
    need(sizeof(T));
    T v;
    std::memcpy(&v, at_, sizeof v);
    at_ += sizeof v;
    return v;
  }
  double value(unsigned code, double before) {
    switch (code) {
      case kSame:
        return before;
      case kFloat:
        return raw<float>();
      case kDouble:
        return raw<double>();
      default:
        return 0.0;
    }
  }
  std::string text() {
    const std::size_t n = number();
    need(n);
    std::string t(at_, n);
    at_ += n;
    return t;
  }

 private:
  void need(std::size_t n) const {
    if (static_cast<std::size_t>(end_ - at_) < n) throw std::runtime_error("page record cut");
  }
  const char* at_;
  const char* end_;
};

bool sameFont(const Font& a, const Font& b) {
  return sameBits(a.size, b.size) && a.sizeInPixels == b.sizeInPixels && a.bold == b.bold &&
         a.italic == b.italic && a.underline == b.underline && a.color == b.color &&
         a.family == b.family;
}

std::string fontKey(const Font& f) {
  std::string key = f.family;
  key += '\0';
  key.append(reinterpret_cast<const char*>(&f.size), sizeof f.size);
  key += static_cast<char>(f.sizeInPixels | f.bold << 1 | f.italic << 2 | f.underline << 3);
  key.append(reinterpret_cast<const char*>(&f.color), sizeof f.color);
  return key;
}

}  // namespace

// The entries the records of a document name by number.
template <class T, class Key, class Hash = std::hash<Key>>
struct RecordTable {
  std::vector<T> entries;
  std::unordered_map<Key, std::uint32_t, Hash> index;
  std::uint32_t of(const Key& key, const T& entry) {
    auto [at, added] = index.try_emplace(key, static_cast<std::uint32_t>(entries.size()));
    if (added) entries.push_back(entry);
    return at->second;
  }
  const T& operator[](std::uint64_t i) const {
    if (i >= entries.size()) throw std::runtime_error("page record names no entry");
    return entries[i];
  }
};

// Packs and unpacks the page records. LZ4 rather than zlib: the records are already written
// against the item before, so what is left to pack is the repetition of texts and fonts from row
// to row, which LZ4 finds at several times zlib's speed. Its state is kept for the process, so
// a page takes no fresh memory to be packed: a state set up and given back for every page would
// cost its hundreds of kilobytes in new pages each time.
class Packing {
 public:
  // The record packed into `out`: its length unpacked, then LZ4's block.
  static void pack(const std::string& record, std::string& out) {
    thread_local Packing packing;
    const int bound = LZ4_compressBound(static_cast<int>(record.size()));
    out.resize(sizeof(std::uint32_t) + static_cast<std::size_t>(bound));
    const auto length = static_cast<std::uint32_t>(record.size());
    std::memcpy(out.data(), &length, sizeof length);
    const int packed =
        LZ4_compress_fast_extState(packing.state_.data(), record.data(), out.data() + sizeof length,
                                   static_cast<int>(record.size()), bound, 1);
    if (packed <= 0) throw std::runtime_error("page record not packed");
    out.resize(sizeof length + static_cast<std::size_t>(packed));
  }
  static void unpack(const std::string& packed, std::string& record) {
    std::uint32_t length = 0;
    if (packed.size() < sizeof length) throw std::runtime_error("page record damaged");
    std::memcpy(&length, packed.data(), sizeof length);
    record.resize(length);
    const int n = LZ4_decompress_safe(packed.data() + sizeof length, record.data(),
                                      static_cast<int>(packed.size() - sizeof length),
                                      static_cast<int>(length));
    if (n < 0 || static_cast<std::uint32_t>(n) != length)
      throw std::runtime_error("page record damaged");
  }

 private:
  Packing() : state_(static_cast<std::size_t>(LZ4_sizeofState())) {}
  std::vector<char> state_;
};

namespace {
PageStorage storageOfNewPages = PageStorage::Records;
}  // namespace

void setPageStorage(PageStorage storage) {
  storageOfNewPages = storage;
}

struct Pages::Store {
  // One entry a page laid out: its packed record, or empty where the page is kept whole.
  std::vector<std::string> records;
  const bool keptWhole = storageOfNewPages == PageStorage::Whole;
  std::vector<Page> whole;
  std::string packed;   // the packed record being written, its room kept from page to page
  std::string written;  // the record being written, its room kept from page to page
  RecordTable<std::string, std::string> names;
  RecordTable<Font, std::string> fonts;
  RecordTable<std::shared_ptr<const QImage>, const QImage*> pictures;
  std::size_t bytes = 0;
  // Pages made whole by operator[], by index.
  std::map<std::size_t, std::unique_ptr<Page>> kept;
  std::function<bool(Pages&)> source;

  // Entry 0 of the names is the empty name, of the fonts the default font: what an item is
  // written against at the start of a record.
  Store() {
    names.of(std::string(), std::string());
    fonts.of(fontKey(Font()), Font());
  }

  // The name of each item of the page last written, by its place on the page.
  std::vector<std::uint32_t> namesOfPage;
  std::size_t namesOfPageBefore = 0;

  // Most items have the name of the item before, or of the item at their place on the page
  // before (the pages of one printout repeat their bands): known by comparing, without hashing.
  std::uint32_t nameOf(const std::string& name, std::uint32_t before, std::size_t index) {
    std::uint32_t found = before;
    if (name != names.entries[before]) {
      if (index < namesOfPageBefore && name == names.entries[namesOfPage[index]])
        found = namesOfPage[index];
      else
        found = names.of(name, name);
    }
    namesOfPage[index] = found;
    return found;
  }

  // A document uses a handful of fonts: found by comparing them, without building a key; a
  // document of many fonts looks them up by key.
  std::uint32_t fontOf(const Font& font) {
    constexpr std::size_t kComparedFonts = 16;
    if (fonts.entries.size() <= kComparedFonts)
      for (std::size_t i = 0; i < fonts.entries.size(); ++i)
        if (sameFont(font, fonts.entries[i])) return static_cast<std::uint32_t>(i);
    return fonts.of(fontKey(font), font);
  }

  void add(const Page& page) {
    if (keptWhole) {
      whole.push_back(page);
      records.emplace_back();
      return;
    }
    std::string& record = written;
    record.clear();
    Writer w(record);
    w.number(static_cast<std::uint64_t>(page.number));
    w.raw(page.width);
    w.raw(page.height);
    w.byte(page.orientation == Orientation::Landscape);
    w.number(page.items.size());
    PageItem before;
    before.box = {};
    before.penWidth = 0;
    std::uint32_t nameBefore = 0, fontBefore = 0;
    std::size_t itemIndex = 0;
    namesOfPage.resize(page.items.size());
    for (const PageItem& item : page.items) {
      const unsigned codes[4] = {
          codeOf(item.box.left, before.box.left), codeOf(item.box.top, before.box.top),
          codeOf(item.box.width, before.box.width), codeOf(item.box.height, before.box.height)};
      const unsigned penCode = codeOf(item.penWidth, before.penWidth);
      // Most items have the name and font of the item before: known without a look-up.
      const std::uint32_t name = nameOf(item.name, nameBefore, itemIndex);
      ++itemIndex;
      const std::uint32_t font =
          sameFont(item.font, fonts.entries[fontBefore]) ? fontBefore : fontOf(item.font);
      const unsigned lines = item.lines.empty()                                     ? kNoLines
                             : item.lines.size() == 1 && item.lines[0] == item.text ? kTextLine
                                                                                    : kOwnLines;
      const bool extra = item.penColor != kBlack || item.fillColor != kWhite || item.picture;
      w.byte(static_cast<unsigned>(item.kind) | static_cast<unsigned>(item.alignment) << 2 |
             item.clip << 4 | item.pen << 5 | (item.fill == FillStyle::Solid) << 6 | extra << 7);
      w.byte(codes[0] | codes[1] << 2 | codes[2] << 4 | codes[3] << 6);
      w.byte(lines | penCode << 2 | (font == fontBefore) << 4 | (name == nameBefore) << 5 |
             item.text.empty() << 6);
      w.value(item.box.left, codes[0]);
      w.value(item.box.top, codes[1]);
      w.value(item.box.width, codes[2]);
      w.value(item.box.height, codes[3]);
      w.value(item.penWidth, penCode);
      if (name != nameBefore) w.number(name);
      if (font != fontBefore) w.number(font);
      if (!item.text.empty()) w.text(item.text);
      if (lines == kOwnLines) {
        w.number(item.lines.size());
        for (const std::string& line : item.lines) w.text(line);
      }
      if (extra) {
        w.number(item.penColor);
        w.number(item.fillColor);
        w.number(item.picture ? pictures.of(item.picture.get(), item.picture) + 1 : 0);
      }
      before.box = item.box;
      before.penWidth = item.penWidth;
      nameBefore = name;
      fontBefore = font;
    }
    // The items of a page repeat their fonts, boxes and texts from row to row: packed, a
    // record takes a fraction of what it is written in.
    namesOfPageBefore = page.items.size();
    Packing::pack(record, packed);
    bytes += packed.size();
    records.emplace_back(packed);
  }

  Page make(std::size_t index) const {
    if (keptWhole) return whole.at(index);
    thread_local std::string record;
    Packing::unpack(records.at(index), record);
    Reader r(record.data(), record.data() + record.size());
    Page page;
    page.number = static_cast<int>(r.number());
    page.width = r.raw<double>();
    page.height = r.raw<double>();
    page.orientation = r.byte() ? Orientation::Landscape : Orientation::Portrait;
    const std::size_t count = r.number();
    page.items.resize(count);
    Rect box;
    double penWidth = 0;
    std::uint64_t name = 0, font = 0;
    for (PageItem& item : page.items) {
      const unsigned a = r.byte(), b = r.byte(), c = r.byte();
      item.kind = static_cast<PageItem::Kind>(a & 3);
      item.alignment = static_cast<Alignment>(a >> 2 & 3);
      item.clip = a >> 4 & 1;
      item.pen = a >> 5 & 1;
      item.fill = a >> 6 & 1 ? FillStyle::Solid : FillStyle::None;
      box.left = r.value(b & 3, box.left);
      box.top = r.value(b >> 2 & 3, box.top);
      box.width = r.value(b >> 4 & 3, box.width);
      box.height = r.value(b >> 6 & 3, box.height);
      item.box = box;
      penWidth = r.value(c >> 2 & 3, penWidth);
      item.penWidth = penWidth;
      if (!(c >> 5 & 1)) name = r.number();
      item.name = names[name];
      if (!(c >> 4 & 1)) font = r.number();
      item.font = fonts[font];
      if (!(c >> 6 & 1)) item.text = r.text();
      switch (c & 3) {
        case kTextLine:
          item.lines.push_back(item.text);
          break;
        case kOwnLines: {
          const std::size_t n = r.number();
          for (std::size_t i = 0; i < n; ++i) item.lines.push_back(r.text());
          break;
        }
        default:
          break;
      }
      if (a >> 7 & 1) {
        item.penColor = static_cast<Color>(r.number());
        item.fillColor = static_cast<Color>(r.number());
        if (const std::uint64_t picture = r.number()) item.picture = pictures[picture - 1];
      }
    }
    return page;
  }
};

Pages::Pages() : store_(std::make_unique<Store>()) {}

Pages::Pages(const Pages& other) : store_(std::make_unique<Store>()) {
  other.finish();
  const Store& o = *other.store_;
  if (o.keptWhole) {
    for (const Page& page : o.whole) store_->add(page);
    return;
  }
  store_->records = o.records;
  store_->names = o.names;
  store_->fonts = o.fonts;
  store_->pictures = o.pictures;
  store_->bytes = o.bytes;
}

Pages::Pages(Pages&& other) noexcept : store_(std::move(other.store_)) {}

Pages& Pages::operator=(const Pages& other) {
  if (this != &other) *this = Pages(other);
  return *this;
}

Pages& Pages::operator=(Pages&& other) noexcept {
  store_ = std::move(other.store_);
  return *this;
}

Pages::~Pages() = default;

void Pages::layOutUpTo(std::size_t index) const {
  if (!store_) return;
  Store& s = *store_;
  while (s.source && s.records.size() <= index) {
    bool more = false;
    try {
      // The source adds to these pages, which the caller reads as constant.
      more = s.source(const_cast<Pages&>(*this));
    } catch (...) {
      s.source = nullptr;
      throw;
    }
    if (!more) s.source = nullptr;
  }
}

void Pages::finish() const {
  layOutUpTo(static_cast<std::size_t>(-1));
}

std::size_t Pages::size() const {
  finish();
  return laidOut();
}

bool Pages::has(std::size_t index) const {
  layOutUpTo(index);
  return index < laidOut();
}

std::size_t Pages::laidOut() const {
  return store_ ? store_->records.size() : 0;
}

bool Pages::complete() const {
  return !store_ || !store_->source;
}

std::size_t Pages::recordBytes() const {
  return store_ ? store_->bytes : 0;
}

const Page& Pages::at(std::size_t index) const {
  if (!has(index)) throw std::out_of_range("no page " + std::to_string(index + 1));
  auto& kept = store_->kept[index];
  if (!kept) kept = std::make_unique<Page>(store_->make(index));
  return *kept;
}

const Page& Pages::operator[](std::size_t index) const {
  return at(index);
}

Page Pages::load(std::size_t index) const {
  if (!has(index)) throw std::out_of_range("no page " + std::to_string(index + 1));
  return store_->make(index);
}

void Pages::push_back(const Page& page) {
  if (!store_) store_ = std::make_unique<Store>();
  store_->add(page);
}

void Pages::setSource(std::function<bool(Pages&)> more) {
  if (!store_) store_ = std::make_unique<Store>();
  store_->source = std::move(more);
}

std::vector<int> Document::pagesWithText(const std::string& text) const {
  std::vector<int> out;
  for (std::size_t i = 0; pages.has(i); ++i) {
    const Page page = pages.load(i);
    if (page.hasText(text)) out.push_back(page.number);
  }
  return out;
}

}  // namespace rep
