#pragma once
// The dBase level 5 file layout: the 32-byte header, the 32-byte field descriptors ended by
// 0x0D, then the records (deletion mark and field texts) and the 0x1A end mark.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date.h"
#include "platform/dbase/schema.h"

namespace db::dbf {

constexpr int kHeaderSize = 32;
constexpr int kDescriptorSize = 32;
constexpr unsigned char kVersion = 0x03;
constexpr unsigned char kDescriptorEnd = 0x0D;
constexpr unsigned char kEndOfFile = 0x1A;
constexpr unsigned char kWindows1250 = 0xC8;
constexpr char kLive = ' ';
constexpr char kDeleted = '*';
constexpr int kMaxFields = 2046;
constexpr int kMaxRecordLength = 65535;

// Offsets within the header.
constexpr int kOffsetDate = 1;
constexpr int kOffsetCount = 4;
constexpr int kOffsetHeaderLength = 8;
constexpr int kOffsetRecordLength = 10;
// Bytes 16..23 are reserved for multi-user work: the engine keeps its change counter there
// (16..19) and the number of the record changed last (20..23).
constexpr int kOffsetChanges = 16;
constexpr int kOffsetProductionIndex = 28;
constexpr int kOffsetLanguageDriver = 29;

struct Layout {
  unsigned char version = kVersion;
  std::uint32_t recordCount = 0;
  int headerLength = 0;
  int recordLength = 0;
  bool productionIndex = false;
  unsigned char languageDriver = kWindows1250;
  std::vector<FieldDef> fields;
  std::vector<int> offsets;  // byte offset of each field within a record (the mark is byte 0)
};

// Checks a layout for creation: names, types, widths, record length. Throws db::Error
// naming `path`.
void validateFields(const std::vector<FieldDef>& fields, const std::string& path);
// The header and descriptors (ending with 0x0D) of a new table with `count` records.
std::string buildHeader(const std::vector<FieldDef>& fields, std::uint32_t count,
                        core::Date updated);
// Parses the header and descriptors of a file of `fileSize` bytes. `bytes` holds at least the
// whole header (statedHeaderLength bytes). Throws db::Error naming `path`.
Layout parseHeader(std::string_view bytes, std::uint64_t fileSize, const std::string& path);
// The header length stated by the first 32 bytes (0 when too short).
int statedHeaderLength(std::string_view first32);

void putUint32(char* p, std::uint32_t v);
std::uint32_t getUint32(const char* p);
void putDate(char* p, core::Date date);

}  // namespace db::dbf
