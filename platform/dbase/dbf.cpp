/*
 * Converts between a list of field definitions and the binary header of a dBase table. Creating a
 * table needs validateFields first and then buildHeader, which checks nothing itself and relies on
 * the limits tested before it. Opening one goes the other way: statedHeaderLength tells from the
 * first 32 bytes how many have to be read, and parseHeader turns them into a Layout or throws an
 * Error of kind Damaged. The functions keep no state between calls and do no file access; `path`
 * serves only to name the table in errors.
 */
#include "platform/dbase/dbf.h"

#include <cstring>
#include <set>

#include "platform/core/codepage.h"
#include "platform/dbase/error.h"

namespace db::dbf {

namespace {

std::string asciiUpper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The first test looks at the low three bits alone, so 0x03, 0x83 and 0x8B pass whatever flags sit
// above them; 0x30 to 0x32 are listed apart because their low bits are 0, 1 and 2.
bool acceptedVersion(unsigned char v) {
  return (v & 0x07) == 0x03 || v == 0x30 || v == 0x31 || v == 0x32;
}

Error damaged(const std::string& path, const std::string& what) {
  return Error(path, what, ErrorKind::Damaged);
}

std::string typeText(FieldType t) {
  return std::string(1, static_cast<char>(t));
}

}  // namespace

// Least significant byte first, whatever the byte order of the machine: 0x01020304 is stored as 04
// 03 02 01.
void putUint32(char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::uint32_t getUint32(const char* p) {
  std::uint32_t v = 0;
  // Starts at the high byte; the cast to unsigned char keeps a byte such as 0xFF from being
  // sign-extended over the bits already gathered.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  return v;
}

static int getUint16(const char* p) {
  return static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8);
}

void putDate(char* p, core::Date date) {
  int y = 1900, m = 1, d = 1;
  // The year is one byte counted from 1900, so 2024 gives 124. An empty date is not decoded and
  // goes out as 1 January 1900 (bytes 0, 1, 1).
  if (!date.isEmpty()) date.decode(y, m, d);
  p[0] = static_cast<char>((y - 1900) & 0xFF);
  p[1] = static_cast<char>(m);
  p[2] = static_cast<char>(d);
}

void validateFields(const std::vector<FieldDef>& fields, const std::string& path) {
  if (fields.empty()) throw Error(path, "A table needs at least one field", ErrorKind::Other);
  // With 2046 fields the header takes 32 + 32 * 2046 + 1 = 65505 bytes, which still fits the
  // 16-bit header length.
  if (static_cast<int>(fields.size()) > kMaxFields)
    throw Error(path, "Too many fields", ErrorKind::Other);
  std::set<std::string> names;
  for (const FieldDef& f : fields) {
    const std::string& n = f.name;
    // Ten characters at most: the name area of a descriptor has 11 bytes and the last stays zero
    // as the terminator.
    bool nameOk = !n.empty() && n.size() <= 10;
    for (char c : n)
      if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
        nameOk = false;
    if (!nameOk) throw Error(path, "Invalid field name \"" + n + "\"", ErrorKind::Other);
    // Compared in upper case because buildHeader stores names that way: "Kod" and "KOD" would
    // become the same field.
    if (!names.insert(asciiUpper(n)).second)
      throw Error(path, "Duplicate field name " + n, ErrorKind::Other);
    bool ok = true;
    switch (f.type) {
      case FieldType::Character:
        ok = f.width >= 1 && f.width <= 65535 && f.decimals == 0;
        break;
      case FieldType::Numeric:
      case FieldType::Float:
        // With decimals, two places must remain for the point and a digit before it: width 5
        // allows up to 3 decimals, width 2 none.
        ok = f.width >= 1 && f.width <= 32 && f.decimals >= 0 &&
             (f.decimals == 0 || f.decimals <= f.width - 2);
        break;
      case FieldType::Date:
        ok = f.width == 8 && f.decimals == 0;
        break;
      case FieldType::Logical:
        ok = f.width == 1 && f.decimals == 0;
        break;
      case FieldType::Memo:
        // parseHeader accepts memo fields in an existing table, but a new table cannot have them.
        ok = false;
        break;
    }
    if (!ok)
      throw Error(path,
                  "Invalid definition of field " + n + " (" + typeText(f.type) + " " +
                      std::to_string(f.width) + " " + std::to_string(f.decimals) + ")",
                  ErrorKind::Other);
  }
  // The record length goes into two header bytes, so a larger sum would lose its high bits when
  // stored.
  if (recordLength(fields) > kMaxRecordLength)
    throw Error(path, "Record too long", ErrorKind::Other);
}

std::string buildHeader(const std::vector<FieldDef>& fields, std::uint32_t count,
                        core::Date updated) {
  const int n = static_cast<int>(fields.size());
  const int headerLength = kHeaderSize + kDescriptorSize * n + 1;
  // Zero-filled first, so the bytes not set below, including the rest of a short name, are zero.
  std::string h(headerLength, '\0');
  h[0] = static_cast<char>(kVersion);
  putDate(&h[kOffsetDate], updated);
  putUint32(&h[kOffsetCount], count);
  h[kOffsetHeaderLength] = static_cast<char>(headerLength & 0xFF);
  h[kOffsetHeaderLength + 1] = static_cast<char>(headerLength >> 8);
  const int rl = recordLength(fields);
  h[kOffsetRecordLength] = static_cast<char>(rl & 0xFF);
  h[kOffsetRecordLength + 1] = static_cast<char>(rl >> 8);
  h[kOffsetProductionIndex] = 0;
  h[kOffsetLanguageDriver] = static_cast<char>(kWindows1250);
  for (int i = 0; i < n; ++i) {
    char* d = &h[kHeaderSize + kDescriptorSize * i];
    std::string name = asciiUpper(fields[i].name);
    std::memcpy(d, name.data(), std::min<size_t>(name.size(), 10));
    d[11] = static_cast<char>(fields[i].type);
    if (fields[i].type == FieldType::Character) {
      // Widths above 255 keep their high byte in the decimals byte, as Clipper does.
      d[16] = static_cast<char>(fields[i].width & 0xFF);
      // A width of 300 is stored as 44 in byte 16 and 1 in byte 17, since 300 = 256 + 44.
      d[17] = static_cast<char>(fields[i].width >> 8);
    } else {
      d[16] = static_cast<char>(fields[i].width);
      d[17] = static_cast<char>(fields[i].decimals);
    }
  }
  h[headerLength - 1] = static_cast<char>(kDescriptorEnd);
  return h;
}

int statedHeaderLength(std::string_view first32) {
  // The stated length is returned unchecked; parseHeader refuses one that is too small or runs
  // past the file.
  if (first32.size() < kHeaderSize) return 0;
  return getUint16(first32.data() + kOffsetHeaderLength);
}

// Adds up the field widths while walking the descriptors and accepts the header only when
// descriptors, end mark and stated record length agree. A returned Layout therefore has at least
// one field, one entry in `offsets` per field, and widths that fill the record exactly.
Layout parseHeader(std::string_view bytes, std::uint64_t fileSize, const std::string& path) {
  if (bytes.size() < kHeaderSize || fileSize < kHeaderSize)
    throw damaged(path, "Truncated table header");
  Layout l;
  l.version = static_cast<unsigned char>(bytes[0]);
  // A first byte overwritten or zeroed is damage like any other of the header.
  if (!acceptedVersion(l.version)) throw damaged(path, "Not a dBase table");
  l.recordCount = getUint32(bytes.data() + kOffsetCount);
  l.headerLength = getUint16(bytes.data() + kOffsetHeaderLength);
  l.recordLength = getUint16(bytes.data() + kOffsetRecordLength);
  l.productionIndex = bytes[kOffsetProductionIndex] != 0;
  l.languageDriver = static_cast<unsigned char>(bytes[kOffsetLanguageDriver]);
  // The smallest header holds one descriptor and the end mark: 32 + 32 + 1 = 65 bytes.
  if (l.headerLength < kHeaderSize + kDescriptorSize + 1)
    throw damaged(path, "Damaged table header (header length)");
  // The second test keeps the loop below inside `bytes`, which it reads up to headerLength.
  if (static_cast<std::uint64_t>(l.headerLength) > fileSize ||
      static_cast<size_t>(l.headerLength) > bytes.size())
    throw damaged(path, "Truncated table header");
  if (l.recordLength < 2) throw damaged(path, "Damaged table header (record length)");

  // Byte 0 of a record is the deletion mark, so widths 10 and 8 give offsets 1 and 11 and a final
  // value of 19.
  int offset = 1;
  bool terminated = false;
  for (int pos = kHeaderSize; pos < l.headerLength; pos += kDescriptorSize) {
    const char* d = bytes.data() + pos;
    if (static_cast<unsigned char>(d[0]) == kDescriptorEnd) {
      // The mark may stand before the stated end of the header; bytes after it are ignored.
      terminated = true;
      break;
    }
    // A header length that cuts a descriptor: the layout cannot be trusted.
    if (pos + kDescriptorSize > l.headerLength) break;
    if (static_cast<int>(l.fields.size()) >= kMaxFields) throw damaged(path, "Too many fields");
    size_t nameLength = 0;
    while (nameLength < 11 && d[nameLength] != '\0') ++nameLength;
    std::string raw(d, nameLength);
    while (!raw.empty() && raw.back() == ' ') raw.pop_back();
    const int index = static_cast<int>(l.fields.size()) + 1;
    if (raw.empty())
      throw damaged(path, "Damaged field descriptor " + std::to_string(index) + " (no name)");
    FieldDef f;
    f.name = core::toUtf8(raw, core::CodePage::Windows1250);
    const char type = d[11];
    const int w = static_cast<unsigned char>(d[16]);
    const int dec = static_cast<unsigned char>(d[17]);
    bool ok = true;
    switch (type) {
      case 'C':
        // With 44 in byte 16 and 1 in byte 17 at offset 1, the width is 300 if the record has at
        // least 301 bytes, otherwise 44.
        f.type = FieldType::Character;
        // Widths above 255 keep their high byte in the decimals byte (Clipper); other writers
        // leave garbage there, so take it only when the record has room for it.
        f.width = (dec != 0 && offset + w + (dec << 8) <= l.recordLength) ? w + (dec << 8) : w;
        break;
      case 'N':
      case 'F':
        f.type = type == 'N' ? FieldType::Numeric : FieldType::Float;
        f.width = w;
        f.decimals = dec;
        // Looser than validateFields, which would refuse width 3 with 2 decimals; an existing
        // table with such a field still opens.
        ok = dec < w || dec == 0;
        break;
      case 'D':
        f.type = FieldType::Date;
        f.width = w;
        ok = w == 8;
        break;
      case 'L':
        f.type = FieldType::Logical;
        f.width = w;
        break;
      case 'M':
        f.type = FieldType::Memo;
        f.width = w;
        break;
      default:
        throw damaged(path, "Unsupported type of field " + f.name);
    }
    if (!ok || f.width <= 0)
      throw damaged(path,
                    "Damaged field descriptor " + std::to_string(index) + " (" + f.name + ")");
    l.offsets.push_back(offset);
    offset += f.width;
    if (offset > l.recordLength)
      throw damaged(path, "Damaged table header (fields longer than the record)");
    l.fields.push_back(std::move(f));
  }
  if (l.fields.empty()) throw damaged(path, "Damaged table header (no fields)");
  // The loop ends without the mark when it reaches headerLength or meets a partial descriptor.
  if (!terminated)
    throw damaged(path,
                  "Damaged table header (header length disagrees with the field descriptors)");
  // Readers place every field by the widths, writers every record by the stated length: when
  // the two disagree the values read are shifted, and an append widens the damage.
  if (offset != l.recordLength)
    throw damaged(path, "Damaged table header (record length " + std::to_string(l.recordLength) +
                            ", fields " + std::to_string(offset) + ")");
  return l;
}

}  // namespace db::dbf
