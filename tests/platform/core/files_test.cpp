#include "platform/core/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>

#include "fixtures/temp_folder.h"
#include "platform/core/file_name.h"

namespace {

using namespace core;
namespace fs = std::filesystem;

std::size_t entriesIn(const std::string& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
  return n;
}

TEST(Paths, SplitAndJoin) {
  struct Join {
    const char* folder;
    const char* name;
    const char* expected;
  } joins[] = {{"/a/b", "c.dbf", "/a/b/c.dbf"},
               {"/a/b/", "c.dbf", "/a/b/c.dbf"},
               {"/a/b//", "/c.dbf", "/a/b/c.dbf"},
               {"/", "c", "/c"},
               {"", "c", "c"},
               {"rel", "c", "rel/c"}};
  for (const auto& j : joins) EXPECT_EQ(joinPath(j.folder, j.name), j.expected);
  EXPECT_EQ(folderOf("/a/b/c.dbf"), "/a/b");
  EXPECT_EQ(folderOf("/c.dbf"), "/");
  EXPECT_EQ(folderOf("c.dbf"), "");
  EXPECT_EQ(fileNameOf("/a/b/c.dbf"), "c.dbf");
  EXPECT_EQ(extensionOf("/a/b.x/c.DBF"), ".DBF");
  EXPECT_EQ(extensionOf("/a/b.x/c"), "");
  EXPECT_EQ(extensionOf("/a/.hidden"), "");
  EXPECT_EQ(changeExtension("/a/KONFIG.DBF", ".MDX"), "/a/KONFIG.MDX");
  EXPECT_EQ(changeExtension("/a/KONFIG", "mdx"), "/a/KONFIG.mdx");
  EXPECT_EQ(changeExtension("/a/k.dbf", ""), "/a/k");
}

TEST(Files, FindsAFileWhateverItsLetterCase) {
  fixtures::TempFolder folder;
  writeFile(folder.file("konfig.dbf"), "x");
  EXPECT_EQ(resolveFile(folder.path(), "KONFIG.DBF"), folder.file("konfig.dbf"));
  EXPECT_EQ(resolveFile(folder.path(), "konfig.dbf"), folder.file("konfig.dbf"));
  EXPECT_TRUE(fileExistsIgnoreCase(folder.path(), "Konfig.Dbf"));
  // A new file keeps the spelling given.
  EXPECT_EQ(resolveFile(folder.path(), "NOWY.DBF"), folder.file("NOWY.DBF"));
  EXPECT_FALSE(fileExistsIgnoreCase(folder.path(), "NOWY.DBF"));
  // Polish letters match in either case too.
  writeFile(folder.file("łódź.txt"), "y");
  EXPECT_EQ(resolveFile(folder.path(), "ŁÓDŹ.TXT"), folder.file("łódź.txt"));
  EXPECT_EQ(resolveFile(folder.file("missing"), "A.DBF"), folder.file("missing/A.DBF"));
}

TEST(Files, CreatesFolders) {
  fixtures::TempFolder folder;
  const std::string deep = folder.file("a/b/c");
  createFolders(deep);
  EXPECT_TRUE(folderExists(deep));
  createFolders(deep);  // already there
  writeFile(folder.file("plik"), "x");
  EXPECT_THROW(createFolders(folder.file("plik/sub")), FileError);
  EXPECT_FALSE(folderExists(folder.file("plik")));
  EXPECT_FALSE(fileExists(deep));
}

TEST(Files, ReadWriteSizeAndRemove) {
  fixtures::TempFolder folder;
  const std::string path = folder.file("dane.bin");
  const std::string bytes("a\0b\xff\n", 5);
  writeFile(path, bytes);
  EXPECT_EQ(readFile(path), bytes);
  EXPECT_EQ(fileSize(path), 5u);
  writeFile(path, "");
  EXPECT_EQ(fileSize(path), 0u);
  EXPECT_EQ(entriesIn(folder.path()), 1u);  // no temporary left
  EXPECT_TRUE(removeFile(path));
  EXPECT_FALSE(removeFile(path));
  EXPECT_THROW(readFile(path), FileError);
  EXPECT_THROW(fileSize(path), FileError);
  EXPECT_THROW(writeFile(folder.file("none/x"), "x"), FileError);
}

// A pipe put under a file's name (a company folder's mark, say) is refused at once instead of
// waiting for a writer that never comes.
TEST(Files, ReadingAPipeIsRefused) {
  fixtures::TempFolder folder;
  const std::string path = folder.file("ARCHIWUM.ROK");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  EXPECT_THROW(readFile(path), FileError);
}

// A file written in place in a folder a company's table names: a link under its name or a
// second link of its file is refused before anything is written, and the other file stays; a
// longer file of its own is emptied first.
TEST(Files, WritingInPlaceNeverReachesAnotherFile) {
  enum How { Link, SecondLink, Own };
  for (const How how : {Link, SecondLink, Own}) {
    SCOPED_TRACE(how);
    fixtures::TempFolder folder;
    const std::string other = folder.file("KONFIG.DBF");
    const std::string path = folder.file("lista.xls");
    writeFile(other, "tabela innej firmy");
    if (how == Link) std::filesystem::create_symlink(other, path);
    if (how == SecondLink) std::filesystem::create_hard_link(other, path);
    if (how == Own) writeFile(path, "dawny, dłuższy arkusz");
    if (how == Own) {
      writeOwnFile(path, "arkusz");
      EXPECT_EQ(readFile(path), "arkusz");
    } else {
      EXPECT_THROW(writeOwnFile(path, "arkusz"), FileError);
    }
    EXPECT_EQ(readFile(other), "tabela innej firmy");
  }
}

TEST(Files, FileDateIsTheModificationTime) {
  fixtures::TempFolder folder;
  const std::string path = folder.file("a.txt");
  writeFile(path, "x");
  std::tm parts{};
  parts.tm_year = 2023 - 1900;
  parts.tm_mon = 5;
  parts.tm_mday = 17;
  parts.tm_hour = 14;
  parts.tm_min = 25;
  parts.tm_sec = 36;
  parts.tm_isdst = -1;
  const struct timespec times[2] = {{std::mktime(&parts), 0}, {std::mktime(&parts), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  const DateTime date = fileDate(path);
  EXPECT_EQ(date.toString(), "17-06-2023 14:25:36");
  EXPECT_THROW(fileDate(folder.file("none")), FileError);
}

TEST(Files, CopyReplacesTheTargetWhole) {
  fixtures::TempFolder folder;
  const std::string from = folder.file("zrodlo.dbf");
  const std::string to = folder.subfolder("kopia") + "/cel.dbf";
  std::string big(300000, 'x');
  big[12345] = '\0';
  writeFile(from, big);
  writeFile(to, "old");
  copyFile(from, to);
  EXPECT_EQ(readFile(to), big);
  EXPECT_EQ(fileDate(to).toString(), fileDate(from).toString());
  EXPECT_EQ(entriesIn(folder.file("kopia")), 1u);
}

TEST(Files, FailedCopyLeavesNoPartialFile) {
  fixtures::TempFolder folder;
  const std::string from = folder.file("a.dbf");
  writeFile(from, "abc");
  // Missing source: the target stays as it was.
  const std::string to = folder.file("b.dbf");
  writeFile(to, "old");
  EXPECT_THROW(copyFile(folder.file("none.dbf"), to), FileError);
  EXPECT_EQ(readFile(to), "old");
  // The target is a folder: the rename fails after the data was written.
  const std::string blocked = folder.subfolder("blocked");
  EXPECT_THROW(copyFile(from, blocked), FileError);
  EXPECT_EQ(entriesIn(folder.path()), 3u);
  // No target folder.
  EXPECT_THROW(copyFile(from, folder.file("none/b.dbf")), FileError);
  EXPECT_EQ(entriesIn(folder.path()), 3u);
}

// A batch of copies: none takes its name until every one is written and flushed, so a failure
// in a later copy leaves every target as it was; a rename failing midway leaves the copies
// before it in place, counted.
TEST(Files, BatchOfCopiesTakesNamesOnlyWhenAllAreWritten) {
  fixtures::TempFolder folder;
  const std::string a = folder.file("a.dbf"), b = folder.file("b.dbf");
  writeFile(a, std::string(200000, 'a'));
  writeFile(b, "bbb");
  const std::string kopiaA = folder.file("a.dba"), kopiaB = folder.file("b.dba");
  writeFile(kopiaA, "old");
  std::size_t placed = 9;
  EXPECT_THROW(copyFiles({{a, kopiaA}, {folder.file("none.dbf"), kopiaB}}, &placed), FileError);
  EXPECT_EQ(placed, 0u);
  EXPECT_EQ(readFile(kopiaA), "old");
  EXPECT_FALSE(fileExists(kopiaB));
  EXPECT_EQ(entriesIn(folder.path()), 3u);

  const std::string blocked = folder.subfolder("blocked");
  EXPECT_THROW(copyFiles({{a, kopiaA}, {b, blocked}, {b, kopiaB}}, &placed), FileError);
  EXPECT_EQ(placed, 1u);
  EXPECT_EQ(readFile(kopiaA), std::string(200000, 'a'));
  EXPECT_FALSE(fileExists(kopiaB));
  EXPECT_EQ(entriesIn(folder.path()), 4u);

  copyFiles({{a, kopiaA}, {b, kopiaB}}, &placed);
  EXPECT_EQ(placed, 2u);
  EXPECT_EQ(readFile(kopiaB), "bbb");
  EXPECT_EQ(fileDate(kopiaB).toString(), fileDate(b).toString());
}

// The one rename of the program: every file flushed before the first takes its name, so a
// file that cannot be flushed (here one that is not there) renames nothing; a rename failing
// midway leaves those before it renamed, counted, and names the target.
TEST(Files, RenamesFlushEveryFileBeforeTheFirstTakesItsName) {
  fixtures::TempFolder folder;
  const std::string a = folder.file("a.new"), b = folder.file("b.new");
  writeFile(a, "aaa");
  writeFile(b, "bbb");
  const std::string celA = folder.file("a.dbf"), celB = folder.file("b.dbf");
  std::size_t placed = 9;
  EXPECT_THROW(renameFiles({{a, celA}, {folder.file("none.new"), celB}}, &placed), FileError);
  EXPECT_EQ(placed, 0u);
  EXPECT_TRUE(fileExists(a));
  EXPECT_FALSE(fileExists(celA));

  const std::string blocked = folder.subfolder("blocked");
  try {
    renameFiles({{a, celA}, {b, blocked}}, &placed);
    ADD_FAILURE() << "a file renamed over a folder";
  } catch (const FileError& e) {
    EXPECT_EQ(e.path(), blocked);
  }
  EXPECT_EQ(placed, 1u);
  EXPECT_EQ(readFile(celA), "aaa");
  EXPECT_EQ(readFile(b), "bbb");

  renameFile(b, celB);
  EXPECT_EQ(readFile(celB), "bbb");
  EXPECT_FALSE(fileExists(b));
}

// Names up to the file system's limit (255 bytes) are written and copied, Polish letters
// counted in bytes; a longer one is refused with a Polish message before anything is written.
TEST(Files, WritesAnyNameTheFileSystemTakes) {
  fixtures::TempFolder folder;
  struct Przypadek {
    std::string nazwa;
    bool zapisany;
  } przypadki[] = {
      {std::string(234, 'a') + ".xml", true},
      {std::string(251, 'b') + ".xml", true},  // 255 bytes
      {std::string(110, 'a') + std::string("ż").append(std::string("ż")) + std::string(137, 'c') +
           ".xml",
       true},                                   // 255 bytes, 253 characters
      {std::string(252, 'd') + ".xml", false},  // 256 bytes
      {"Zgłoszenie " + std::string(200, 'x') + " ąęśćżźńół ąęśćżźńół ąęśćżźńół.xml",
       false},  // 273 bytes, 245 characters
  };
  for (const Przypadek& p : przypadki) {
    const std::string path = folder.path() + "/" + p.nazwa;
    if (p.zapisany) {
      writeFile(path, "zawartość");
      EXPECT_EQ(readFile(path), "zawartość") << p.nazwa.size();
      writeFile(folder.path() + "/krotki", "nowa");
      copyFile(folder.path() + "/krotki", path);
      EXPECT_EQ(readFile(path), "nowa") << p.nazwa.size();
    } else {
      ASSERT_GT(p.nazwa.size(), 255u);
      try {
        writeFile(path, "zawartość");
        ADD_FAILURE() << p.nazwa.size() << " bytes written";
      } catch (const FileNameTooLong& e) {
        EXPECT_EQ(e.path(), path);
        EXPECT_NE(e.message().find("jest za długa: ma " + std::to_string(p.nazwa.size()) +
                                   " bajtów, a system plików pozwala najwyżej na 255"),
                  std::string::npos)
            << e.message();
        // Whoever shows the failure shows the Polish text: what() is the same message.
        EXPECT_EQ(std::string(e.what()), e.message());
      }
    }
  }
  // Only the files themselves: no temporary file is left behind.
  EXPECT_EQ(entriesIn(folder.path()), 4u);
}

TEST(Files, FreeSpaceOfAPathStillToBeMade) {
  fixtures::TempFolder folder;
  EXPECT_GT(freeSpace(folder.file("not/yet/there")), 0u);
  EXPECT_EQ(freeSpace(folder.file("not/yet/there")) / 1000000, freeSpace(folder.path()) / 1000000);
}

TEST(Files, ProgramAndCurrentFolders) {
  const std::string program = executableFolder();
  EXPECT_TRUE(folderExists(program));
  EXPECT_TRUE(fileExists(joinPath(program, "tests_platform_core")));
  EXPECT_EQ(currentFolder(), fs::current_path().string());
}

}  // namespace
