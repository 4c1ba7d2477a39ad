// dosview_test.cpp -- host names seen as 8.3 names and aliases, directory searches, the current directory.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "platform/core/dos.h"
#include "platform/core/hostopen.h"
#include "platform/files/dos.h"
#include "platform/files/dosfind.h"
#include "platform/files/textfile.h"
#include "platform_fixture.h"

namespace {

// Each test gets a fresh DOS folder whose names cover the cases of the 8.3 view: plain, too long,
// several dots, a leading dot, a space, and two that differ only in case. The host file system
// must therefore tell upper case from lower.
class DosViewTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    for (const char* name : {"readme.txt", "LongFileName.txt", "longfilename2.txt", "a.b.c", ".hidden", "Case.txt",
                             "CASE.TXT", "noext", "PIC/one.lab", "PIC/two.lab", "PIC/skip.pof"})
      dir->write(std::string("DOS/") + name, name);
    std::filesystem::create_directories(dir->path / "DOS" / "sub dir");
    std::filesystem::create_directories(dir->path / "DOS" / ".git");
    // The platform is started only after the folder is filled, so the first lookup of a test
    // already sees all these names.
    start({});
  }

  // Only joins the path and never asks whether the file exists, so it also gives the expected
  // result for names still to be made.
  std::string host(const std::string& relative) const { return (dir->path / "DOS" / relative).string(); }

  // Collects the names in the order the search delivers them and keeps repeats, which lets callers
  // check order and duplicates. The state carries the search from findFirst to findNext; a first
  // call without a match gives an empty list.
  std::vector<std::string> find(const std::string& pattern, uint8_t attributes) {
    std::vector<std::string> names;
    FindState state;
    std::string name;
    for (bool more = findFirst(pattern, attributes, state, name); more; more = findNext(state, name))
      names.push_back(name);
    return names;
  }
};

// An alias is the name in upper case without spaces and extra dots, its stem cut to make room for
// the number: LongFileName.txt keeps LONGFI, adds ~1 and stays within eight characters. Every pair
// is checked in both directions.
TEST_F(DosViewTest, HostNamesAppearAsUpperCaseNamesOrAliasesAndResolveBack) {
  struct Case {
    const char* hostName;
    const char* dosName;
  } cases[] = {
      {"readme.txt", "README.TXT"},
      {"LongFileName.txt", "LONGFI~1.TXT"},
      {"longfilename2.txt", "LONGFI~2.TXT"},
      {"a.b.c", "AB~1.C"},
      {".hidden", "HIDDEN~1"},
      {"CASE.TXT", "CASE.TXT"},
      {"Case.txt", "CASE~1.TXT"},
      {"sub dir", "SUBDIR~1"},
      {"noext", "NOEXT"},
  };
  run([&] {
    // The base is asked from the view rather than spelled out, since folders above DOS may
    // themselves need aliases.
    std::string base = dosPathOf((dir->path / "DOS").string());
    for (const Case& c : cases) {
      EXPECT_EQ(dosPathOf(host(c.hostName)), base + "\\" + c.dosName) << c.hostName;
      EXPECT_EQ(hostPathOf(base + "\\" + c.dosName), host(c.hostName)) << c.dosName;
    }
    EXPECT_EQ(hostPathOf(base + "\\ReadMe.Txt"), host("readme.txt"));  // any case
    EXPECT_EQ(hostPathOf(base + "\\pic\\ONE.LAB"), host("PIC/one.lab"));
    EXPECT_EQ(hostPathOf(base + "\\PIC\\NEW.LAB"), host("PIC/NEW.LAB"));  // a file still to be made
    // Only the last part of a path may be missing. A missing folder on the way gives an empty
    // path, unlike the new file in PIC above.
    EXPECT_EQ(hostPathOf(base + "\\NODIR\\NEW.LAB"), "");
    EXPECT_EQ(hostPathOf(base + "\\CASE.TXT\\NEW.LAB"), "") << "a file is no directory on the way";
    EXPECT_EQ(hostPathOf(base + "\\case.txt"), host("CASE.TXT")) << "the upper-case host name holds the plain name";
    EXPECT_EQ(hostPathOf("D:\\X"), "");
  });
}

// A folder of many names alike (temporary folders are) numbers their aliases in sorted order,
// past a number a plain name holds and past the point where the number shortens the stem.
TEST_F(DosViewTest, ManyNamesAlikeTakeTheNextFreeNumbers) {
  // This plain name occupies PULSE~10, the alias the tenth of the names below would otherwise get.
  dir->write("DOS/many/PULSE~10", "plain");
  // Three digits in every name make the sorted order the numeric one. The names 101 to 109 take
  // PULSE-~1 to PULSE-~9; 110 needs two digits, so the stem shrinks to PULSE, and as ~10 is held
  // it gets ~11, which puts 112 at ~13.
  for (int i = 1; i <= 12; ++i) dir->write("DOS/many/pulse-" + std::to_string(100 + i), "x");
  // Names with another extension are numbered on their own, so these two start again at ~1.
  dir->write("DOS/many/pulse-xx1.a", "x");
  dir->write("DOS/many/pulse-xx2.a", "x");
  struct Case {
    const char* hostName;
    const char* dosName;
  } cases[] = {
      {"PULSE~10", "PULSE~10"},      {"pulse-101", "PULSE-~1"}, {"pulse-109", "PULSE-~9"},
      {"pulse-110", "PULSE~11"},     {"pulse-112", "PULSE~13"}, {"pulse-xx1.a", "PULSE-~1.A"},
      {"pulse-xx2.a", "PULSE-~2.A"},
  };
  run([&] {
    std::string base = dosPathOf((dir->path / "DOS" / "many").string());
    for (const Case& c : cases) {
      EXPECT_EQ(dosPathOf(host(std::string("many/") + c.hostName)), base + "\\" + c.dosName) << c.hostName;
      EXPECT_EQ(hostPathOf(base + "\\" + c.dosName), host(std::string("many/") + c.hostName)) << c.dosName;
    }
  });
}

TEST_F(DosViewTest, AnAliasStaysWhileItsFileExists) {
  run([&] {
    std::string base = dosPathOf((dir->path / "DOS").string());
    // This first lookup hands out the aliases, and it has to come before the new file is written:
    // the test is about numbers already given.
    ASSERT_EQ(dosPathOf(host("LongFileName.txt")), base + "\\LONGFI~1.TXT");
    // A newcomer that sorts first must not take the alias a dialog may already show.
    dir->write("DOS/LongFileA.txt", "a");
    EXPECT_EQ(dosPathOf(host("LongFileName.txt")), base + "\\LONGFI~1.TXT");
    EXPECT_EQ(dosPathOf(host("longfilename2.txt")), base + "\\LONGFI~2.TXT");
    // Numbers 1 and 2 are held by the older files, so the newcomer gets 3 although it sorts before
    // both.
    EXPECT_EQ(dosPathOf(host("LongFileA.txt")), base + "\\LONGFI~3.TXT");
    EXPECT_EQ(hostPathOf(base + "\\LONGFI~1.TXT"), host("LongFileName.txt"));
    // Once the file is gone its alias is free again.
    std::filesystem::remove(dir->path / "DOS" / "LongFileName.txt");
    // With no file behind it, the alias is taken as a literal name in that folder, as any unknown
    // last part would be.
    EXPECT_EQ(hostPathOf(base + "\\LONGFI~1.TXT"), host("LONGFI~1.TXT")) << "a name still to be made";
    dir->write("DOS/LongFileB.txt", "b");
    // The lowest free number is given out again, here 1, while LongFileA.txt keeps its 3 rather
    // than moving down.
    EXPECT_EQ(dosPathOf(host("LongFileB.txt")), base + "\\LONGFI~1.TXT");
    EXPECT_EQ(dosPathOf(host("LongFileA.txt")), base + "\\LONGFI~3.TXT");
  });
}

TEST_F(DosViewTest, PathsThroughTheCurrentDirectoryResolveLikeAnyOther) {
  dir->write("DOS/sub dir/inner.txt", "i");
  dir->write("DOS/PICX/other.txt", "o");  // its name starts like the current directory's
  run([&] {
    std::string base = dosPathOf((dir->path / "DOS").string());
    ASSERT_TRUE(changeDirectory(base + "\\PIC"));
    std::string here = currentDirectory();
    EXPECT_EQ(here, base + "\\PIC");
    EXPECT_EQ(hostPathOf(here + "\\ONE.LAB"), host("PIC/one.lab"));
    EXPECT_EQ(hostPathOf(here), host("PIC"));
    EXPECT_EQ(hostPathOf(here + "\\..\\SUBDIR~1\\INNER.TXT"), host("sub dir/inner.txt"));
    // Without a separator the X makes the path PICX, a sibling of the current directory. Comparing
    // only the leading text would wrongly look for the file inside PIC.
    EXPECT_EQ(hostPathOf(here + "X\\OTHER.TXT"), host("PICX/other.txt"));
    EXPECT_EQ(hostPathOf(here + "X\\ONE.LAB"), host("PICX/ONE.LAB")) << "a name still to be made there";
    EXPECT_EQ(dosPathOf(host("PIC/one.lab")), here + "\\ONE.LAB");
    // A trailing slash on the host path must not add an empty part or a backslash to the DOS path.
    EXPECT_EQ(dosPathOf(host("PIC") + "/"), here);
    EXPECT_EQ(dosPathOf(host("PICX/other.txt")), base + "\\PICX\\OTHER.TXT");
    // The relative change starts from PIC, so it proves that later lookups use the new directory
    // and not one remembered from before.
    ASSERT_TRUE(changeDirectory("..\\SUBDIR~1"));
    EXPECT_EQ(currentDirectory(), base + "\\SUBDIR~1");
    EXPECT_EQ(hostPathOf(currentDirectory() + "\\INNER.TXT"), host("sub dir/inner.txt"));
  });
}

// The game's own files (names of their own) open straight by their host path; every other name
// is left to the long way, which finds the same file wherever the straight way opens one.
TEST_F(DosViewTest, NamesOfTheirOwnOpenStraightAsTheyResolve) {
  run([&] {
    const std::string base = dosPathOf((dir->path / "DOS").string());
    struct Case {
      std::string dosPath;
      std::string opened;  // host path below DOS/, "" when left to the long way
    } cases[] = {
        {base + "\\CASE.TXT", "CASE.TXT"},
        {base + "\\case.txt", "CASE.TXT"},  // upper-cased, as the resolution does first
        {base + "\\README.TXT", ""},        // only readme.txt on the host
        {base + "\\PIC\\ONE.LAB", ""},
        {base + "\\LONGFI~1.TXT", ""},
        {base + "\\PIC", ""},  // a directory
        {base + "\\NOEXT\\X", ""},
        {"D:\\CASE.TXT", ""},
    };
    for (const Case& c : cases) {
      std::string hostPath;
      // A negative result means the name is left to the long way; otherwise the call has opened
      // the file and set hostPath, and the test must close the descriptor.
      const int fd = openDirect(c.dosPath, O_RDONLY, hostPath);
      EXPECT_EQ(fd >= 0, !c.opened.empty()) << c.dosPath;
      if (fd < 0) continue;
      ::close(fd);
      EXPECT_EQ(hostPath, host(c.opened)) << c.dosPath;
      // The straight way may never pick another file than the full resolution, so both must name
      // the same host path.
      EXPECT_EQ(resolveDosPath(c.dosPath, false), hostPath) << c.dosPath;
    }
  });
}

TEST_F(DosViewTest, SearchesMatchDosPatternsAndAttributes) {
  // In these patterns * without a dot matches only names without an extension. A ? at the end of
  // the stem may match nothing, so CASE?.TXT finds CASE.TXT but not CASE~1.TXT, which has two more
  // characters.
  struct Case {
    const char* pattern;
    uint8_t attributes;
    std::set<std::string> names;
  } cases[] = {
      {"DOS\\*.*",
       AttrArchive,
       {"README.TXT", "LONGFI~1.TXT", "LONGFI~2.TXT", "AB~1.C", "CASE.TXT", "CASE~1.TXT", "NOEXT"}},
      {"DOS\\*", AttrArchive, {"NOEXT"}},
      {"dos\\*.txt", AttrArchive, {"README.TXT", "LONGFI~1.TXT", "LONGFI~2.TXT", "CASE.TXT", "CASE~1.TXT"}},
      {"DOS\\?EADME.*", AttrArchive, {"README.TXT"}},
      {"DOS\\CASE?.TXT", AttrArchive, {"CASE.TXT"}},
      {"DOS\\PIC\\*.LAB", AttrArchive, {"ONE.LAB", "TWO.LAB"}},
      {"DOS\\S*.*", AttrDirectory, {"SUBDIR~1"}},
      {"DOS\\*.*",
       AttrArchive | AttrHidden,
       {"README.TXT", "LONGFI~1.TXT", "LONGFI~2.TXT", "AB~1.C", "CASE.TXT", "CASE~1.TXT", "NOEXT", "HIDDEN~1"}},
      {"DOS\\NOTHERE.*", AttrDirectory, {}},
      {"NODIR\\*.*", AttrDirectory, {}},
  };
  run([&] {
    for (const Case& c : cases) {
      std::vector<std::string> found = find(c.pattern, c.attributes);
      EXPECT_EQ(std::set<std::string>(found.begin(), found.end()), c.names) << c.pattern;
      // The set above swallows repeats, so the count is compared as well.
      EXPECT_EQ(found.size(), c.names.size()) << c.pattern << ": a name found twice";
    }
  });
}

TEST_F(DosViewTest, DotEntriesComeFirstExceptAtTheRoot) {
  run([&] {
    std::vector<std::string> names = find("DOS\\*.*", AttrDirectory);
    // Stops the test before the fixed indexes below could reach past the end of a short list.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], ".");
    EXPECT_EQ(names[1], "..");
    EXPECT_NE(std::find(names.begin(), names.end(), "SUBDIR~1"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "README.TXT"), names.end());  // files as well
    EXPECT_EQ(std::find(names.begin(), names.end(), "GIT~1"), names.end());       // hidden
    // The root has no parent, so its listing must hold neither dot entry.
    std::vector<std::string> root = find("C:\\*.*", AttrDirectory);
    EXPECT_EQ(std::count(root.begin(), root.end(), "."), 0);
    EXPECT_EQ(std::count(root.begin(), root.end(), ".."), 0);
    EXPECT_NE(std::find(root.begin(), root.end(), "TMP"), root.end());
  });
}

TEST_F(DosViewTest, TheCurrentDirectoryFollowsChangesWithoutTouchingTheHost) {
  // Taken before the run and compared after it, because the game's current directory is kept apart
  // from that of the host process.
  std::filesystem::path processDirectory = std::filesystem::current_path();
  run([&] {
    std::string game = dosPathOf(dir->path.string());
    EXPECT_EQ(currentDirectory(), game);
    // The steps build on each other: each starts where the last successful one ended. A failed
    // change leaves the directory as it was, "C:" alone succeeds without moving, and ".." at the
    // root stays there.
    struct Step {
      std::string path;
      bool ok;
      std::string after;
    } steps[] = {
        {"dos\\pic", true, game + "\\DOS\\PIC"},
        {"..", true, game + "\\DOS"},
        {".", true, game + "\\DOS"},
        {"SUBDIR~1", true, game + "\\DOS\\SUBDIR~1"},
        {"README.TXT", false, game + "\\DOS\\SUBDIR~1"},
        {"..\\NOPE", false, game + "\\DOS\\SUBDIR~1"},
        {"C:", true, game + "\\DOS\\SUBDIR~1"},
        {"d:", false, game + "\\DOS\\SUBDIR~1"},
        {"\\", true, "C:\\"},
        {"..", true, "C:\\"},
        {game + "\\DOS\\", true, game + "\\DOS"},
    };
    for (const Step& s : steps) {
      EXPECT_EQ(changeDirectory(s.path), s.ok) << s.path;
      EXPECT_EQ(currentDirectory(), s.after) << s.path;
    }
    // The last step ended in DOS, and these relative names depend on that.
    EXPECT_EQ(fileAttributes("README.TXT"), AttrArchive);
    EXPECT_EQ(fileAttributes("PIC"), AttrDirectory);
    EXPECT_EQ(fileAttributes("HIDDEN~1"), AttrArchive | AttrHidden);
    EXPECT_EQ(fileAttributes("NOPE"), -1);
    TextFile f;
    EXPECT_TRUE(textOpenRead(f, "pic\\one.lab"));  // relative to the new directory
    textClose(f);
  });
  EXPECT_EQ(std::filesystem::current_path(), processDirectory);
}

}  // namespace
