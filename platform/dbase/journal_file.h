#pragma once
// The journal file of a unit of work, beside the tables in the company folder: its format, its
// names, its making, its reading in bounded pieces and its end. Internal to the unit of work
// (recovery, kept_journals, unit_of_work).
//
// The format: a fixed first line and a seed of 8 bytes drawn for the unit, then entries, each
// closed by a checksum (started from the seed) so that an entry cut short by a kill is
// recognised and ignored (the table write it announced never began), and so are entries an
// earlier unit left in a reused journal past this unit's own. Entry: kind (1 byte), name
// length, name, record number, image length, image, checksum; numbers are 32-bit
// little-endian. Kind 'D' carries the description as its name, 'R' the image of a record
// before the unit changed it, 'A' an image the unit appended or wrote over a record it
// appended, 'S' (no image) a record the unit appended deleted and blank to fill it later: it
// is the unit's alone, and a rollback marks it deleted again. The earlier first line (version
// 1) has no seed. A journal whose first line is blank (or missing) is void: it holds no unit.
//
// The invariants kept here (numbered as in unit_of_work.h):
//  8. A journal whose file has a second link is never read into a table, written, voided or
//     removed; a kept one that gains a link is dropped (linked).
//  9. A journal holds no more than a unit writes (64 MiB, 131 072 entries, 64 tables, names
//     of 4 096 bytes, images of 65 535): a unit fails before a write past that, and a journal
//     past it is refused, its reading stopping at the first entry past it, checked before any
//     entry is kept (readEntries, readForRollback).
// 10. An entry counts only with its checksum under the journal's seed: an entry cut short and
//     what an earlier unit left past the entries of a reused journal are never rolled back.
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace db::detail {

inline constexpr char kMagic[] = "TOLMAR unit journal 2\n";
inline constexpr char kMagicUnseeded[] = "TOLMAR unit journal 1\n";
inline constexpr size_t kMagicLength = sizeof kMagic - 1;
inline constexpr size_t kSeedLength = 8;
// A journal is named "unit-….journal2" ("….journal2.tmp" before its lock is taken): apart
// from the names an earlier release lists ("….journal", "….journal.tmp"), since such a release
// removes unread a journal whose first line it does not know. Journals under those names are
// still rolled back.
inline constexpr const char* kPrefix = "unit-";
inline constexpr const char* kSuffix = ".journal2";
inline constexpr const char* kTempSuffix = ".journal2.tmp";
inline constexpr const char* kEarlierSuffix = ".journal";
inline constexpr const char* kEarlierTempSuffix = ".journal.tmp";
// A new journal is written out to this length (zeros past its entries), so that a later unit
// reusing it writes over blocks the file already has: its flush then writes no metadata.
inline constexpr size_t kKeptLength = 32 * 1024;
// The most a unit writes: a name (a table's path, or the unit's description, which is cut to
// it), a record image (a dBase record holds at most 65 535 bytes), and in a whole journal the
// bytes, the entries and the tables below, which the largest unit (a month's documents fetched
// in one run, a few MB) stays well within. A unit whose journal would pass them fails before the
// change that would; a journal in the folder that passes them is no unit's, and its reading
// stops at the first entry past them: what a crafted journal costs is bounded by what a real
// one does.
inline constexpr std::uint32_t kMaxNameLength = 4096;
inline constexpr std::uint32_t kMaxImageLength = 65535;
inline constexpr off_t kMaxJournalLength = off_t(64) << 20;
inline constexpr size_t kMaxEntries = size_t(1) << 17;
inline constexpr size_t kMaxTables = 64;

// An entry read from a journal.
struct Decoded {
  char kind;
  std::string name;
  std::uint32_t recno;
  std::string image;
};

// The first line and a fresh seed of a unit's journal; `basis` gets the checksums' start.
std::string journalHeader(std::uint32_t& basis);
// One entry, its checksum started from `basis`.
std::string encode(std::uint32_t basis, char kind, const std::string& name, std::uint32_t recno,
                   const std::string& image);
// True for the kinds of entry that name a record of a table ('R', 'A', 'S').
bool changesTable(char kind);

// How a reading of a journal ended.
enum class Reading {
  Whole,     // at its end, a cut entry or a stale one (of an earlier unit in a reused journal)
  Stopped,   // where the visitor asked
  Overfull,  // at an entry past the entries or tables any unit writes
};

// Reads the entries of the journal open as `fd` in order, handing each to `visit` (which
// returns false to stop), one at a time: nothing of an entry is kept once it was visited.
Reading readEntries(int fd, const std::function<bool(Decoded&&)>& visit);
// The description a unit's entries carry first, empty when none.
std::string descriptionOf(const std::vector<Decoded>& entries);

// True when the journal open as `fd` is longer than any unit writes: not one of this folder's
// units, and not to be read.
bool tooLong(int fd);
// True when the journal open as `fd` has a second link: a name in another folder (a journal of
// another company linked in, or this one linked out) through which a rollback here would void
// the other's. Such a journal is never read into a table, written or removed.
bool linked(int fd);
// True when the journal open `fd` was removed (another program rolled it back or its writer
// committed) between its opening and the taking of its lock.
bool removed(int fd);
// True when the journal open as `fd` holds no unit: its first line is blank (kept between
// units) or missing.
bool isVoid(int fd);

// Opens the journal named `path` for its lock and its reading; -1 when it is gone or is not a
// regular file (a link, a device, a pipe: nothing a unit writes), which is passed over.
int openJournal(const std::string& path);
// The lock of the whole journal, not waited for: its writer's while the writer lives.
bool lockWhole(int fd);
// True when `name` is a journal's name before its writer took its lock.
bool isTemporary(const std::string& name);
// The journals in `folder`, by name, sorted; with `withTemp` also those still under their
// temporary name.
std::vector<std::string> journalNames(const std::string& folder, bool withTemp);

// Writes `bytes` at `at` of the journal open as `fd` (at `path`, which a failure names).
void writeFully(int fd, const std::string& bytes, off_t at, const std::string& path);
// Makes a new journal in `folder` holding `bytes` (written out with zeros to kKeptLength),
// locked by this program; returns its descriptor and sets `path`. It is created under a
// temporary name, locked and then renamed, so a journal seen under its own name is always
// locked by its writer while the writer lives. Until its lock is taken it looks like one a
// dead writer left: an opening of the company on another workstation may take its lock for a
// moment, or remove it; then it is made again under a new name.
int makeJournal(const std::string& folder, std::string bytes, std::string& path);
// Makes a journal just named durable, content and name, before any table is written (a
// journal whose rename was lost leaves table changes that nothing rolls back): its pages are
// started towards the disk, the folder is flushed, then the journal. A power failure before
// both are done finds the journal empty or cut short with no table changed yet; its
// checksums leave out what did not reach the disk.
void flushNewJournal(const std::string& folder, int fd, const std::string& path);
// Makes the folder's entries durable: a journal just named is found after a power failure.
void syncFolder(const std::string& folder);
// Removes the journal open as `fd` at `path` after its unit was rolled back (its tables
// flushed): the void first line is flushed first, so that a power failure that loses the
// removal does not find the journal whole and roll it back again over later saves.
void retire(int fd, const std::string& path);

// True when the two are one file (device and inode).
bool sameFile(const struct stat& a, const struct stat& b);

// Closes a descriptor at the end of a scope.
struct Closer {
  int fd;
  ~Closer() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace db::detail
