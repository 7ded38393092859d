// Recognition of downloaded installers, and the AppImage replacement on Linux.
#include <gtest/gtest.h>
#include <sys/time.h>

#include <algorithm>
#include <sys/stat.h>

#include "update/appimage_install.h"
#include "update/package_install.h"
#include "update/installer.h"
#include "update_test_support.h"

namespace {

using namespace alv::testing;
using alv::InstallerKind;

// A Debian package made by dpkg-deb.
std::string make_deb(const std::string& dir) {
  // The control file is all the package holds. Each `\\n` reaches the shell as `\n`, which its
  // `printf` turns into a line end. The test needs `dpkg-deb` on the machine.
  run("mkdir -p " + quote(dir + "/pkg/DEBIAN") + " && printf 'Package: alvorim\\nVersion: 1.0.3\\n"
      "Architecture: amd64\\nMaintainer: x <x@example.org>\\nDescription: x\\n' > " +
      quote(dir + "/pkg/DEBIAN/control") + " && dpkg-deb --build " + quote(dir + "/pkg") + " " +
      quote(dir + "/a.deb") + " >/dev/null");
  return read_file(dir + "/a.deb");
}

// Recognition goes by content, as no file name is passed. The Windows formats are refused like any
// unknown data, and so are files that share only the beginning of an accepted format: an `ar`
// archive that is no Debian package, or an ELF file that is no AppImage.
TEST(Installer, RecognisesFilesByTheirFirstBytes) {
  std::string dir = make_temp_dir("alv-installer");
  const std::string deb = make_deb(dir);
  // The length counts eight escaped bytes and the four letters of `rest`. The `r` is no
  // hexadecimal digit, so it does not run into the escape before it.
  const std::string cfb("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1rest", 12);
  // An absent `kind` means that recognition must fail; `bytes` and `ext` are then not compared.
  struct Case { std::string name; std::string data; std::optional<InstallerKind> kind; std::string bytes; std::string ext; };
  const std::vector<Case> cases = {
      {"a Windows installer", "MZ\x90\x00payload", std::nullopt, "", ""},
      {"a Windows Installer package", cfb, std::nullopt, "", ""},
      {"appimage", fake_appimage("p"), InstallerKind::AppImage, fake_appimage("p"), ".AppImage"},
      {"debian package", deb, InstallerKind::Deb, deb, ".deb"},
      {"ar archive of another kind", std::string("!<arch>\nlibfoo.o/       0           0     0     644     4         `\nabcd"),
       std::nullopt, "", ""},
      {"ar magic alone", "!<arch>\n", std::nullopt, "", ""},
      {"a zip archive", "PK\x03\x04garbage", std::nullopt, "", ""},
      {"plain ELF", std::string("\177ELF\x02\x01\x01\x00\x00\x00\x00", 11), std::nullopt, "", ""},
      {"text", "#!/bin/sh\nrm -rf /\n", std::nullopt, "", ""},
      {"one byte", "M", std::nullopt, "", ""},
      {"empty", "", std::nullopt, "", ""},
  };
  for (const auto& c : cases) {
    auto got = alv::recognise_installer(bytes_of(c.data));
    ASSERT_EQ(got.ok(), c.kind.has_value()) << c.name << ": " << got.error();
    // A refused case ends here, because `got->` below may be used only on a result that holds a
    // value.
    if (!got) { EXPECT_EQ(got.error(), "invalid updater binary") << c.name; continue; }
    EXPECT_EQ(got->kind, *c.kind) << c.name;
    EXPECT_EQ(std::string(got->bytes.begin(), got->bytes.end()), c.bytes) << c.name;
    EXPECT_EQ(got->extension, c.ext) << c.name;
  }
  std::filesystem::remove_all(dir);
}

// The extension is passed with its dot, in the form `recognise_installer` returns it.
TEST(Installer, FileNameCarriesProductVersionAndExtension) {
  EXPECT_EQ(alv::installer_file_name("Alvorim", "1.0.3", ".deb"), "Alvorim-1.0.3-installer.deb");
}

// $APPIMAGE names the file to replace only for a process that the AppImage runtime started
// from that AppImage: the running executable inside $APPDIR, the file an AppImage.
TEST(AppImageInstall, TrustsAppImageOnlyFromInsideAppDir) {
  // Builds a folder that plays the mounted AppImage, with an executable inside it and one outside,
  // and beside it the files that `APPIMAGE` may name. The environment, the executable and the
  // mount table are all passed as values, so the test needs no real mount and does not change its
  // own environment.
  std::string dir = make_temp_dir("alv-appimage-env");
  std::filesystem::create_directories(dir + "/mnt/usr/bin");
  std::filesystem::create_directories(dir + "/apps");
  const std::string exe = dir + "/mnt/usr/bin/alvorim", outside_exe = dir + "/alvorim";
  write_file(exe, "exe");
  write_file(outside_exe, "exe");
  const std::string app = dir + "/apps/Alvorim.AppImage", text = dir + "/apps/notas.txt";
  write_file(app, fake_appimage("old"));
  write_file(text, "#!/bin/sh\n");
  std::filesystem::create_symlink(app, dir + "/apps/atalho.AppImage");
  const std::string not_started = "not started from an AppImage", not_appimage = "is not an AppImage";
  // The mounts as the AppImage runtime leaves them: the AppImage's FUSE file system on $APPDIR.
  const std::string mounts = dir + "/mountinfo", mnt = std::filesystem::canonical(dir + "/mnt").string();
  // One line in the format of `/proc/self/mountinfo`. The mount point is the fifth field; after
  // the lone dash come the file system type, the source and the options, where `user_id` names the
  // user who made a FUSE mount.
  auto mount_line = [](const std::string& point, const std::string& type, const std::string& source, uid_t uid) {
    return "36 25 0:45 / " + point + " ro,nosuid,nodev,relatime shared:1 - " + type + " " + source +
           " ro,user_id=" + std::to_string(uid) + ",group_id=0\n";
  };
  const std::string root_line = "1 0 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n";
  write_file(mounts, root_line + mount_line(mnt, "fuse.Alvorim.AppImage", "Alvorim.AppImage", ::getuid()));
  using O = std::optional<std::string>;
  // `result_or_error` is the expected file when `ok` is true, and otherwise a part of the error
  // text.
  struct Case { const char* name; O appimage, appdir; std::string self; std::string result_or_error; bool ok; };
  // The mount table is right for all of these, so each refusal comes from the variables, the
  // executable or the file. `/mn` is a textual prefix of `/mnt/usr/bin/alvorim` but not a folder
  // above it, so comparing the strings alone would wrongly accept it. The root is refused because
  // every executable lies inside it.
  const std::vector<Case> cases = {
      {"trusted", app, dir + "/mnt", exe, app, true},
      {"a symlink is followed to its file", dir + "/apps/atalho.AppImage", dir + "/mnt", exe, app, true},
      {"APPDIR with a trailing slash", app, dir + "/mnt/", exe, app, true},
      {"no APPIMAGE", std::nullopt, dir + "/mnt", exe, not_started, false},
      {"a relative APPIMAGE", "apps/Alvorim.AppImage", dir + "/mnt", exe, not_started, false},
      {"no APPDIR", app, std::nullopt, exe, not_started, false},
      {"the executable outside APPDIR", app, dir + "/mnt", outside_exe, not_started, false},
      {"APPDIR a prefix of the executable's folder only", app, dir + "/mn", exe, not_started, false},
      {"APPDIR the root", app, std::string("/"), exe, not_started, false},
      {"APPIMAGE a folder", dir + "/apps", dir + "/mnt", exe, not_appimage, false},
      {"APPIMAGE not an AppImage", text, dir + "/mnt", exe, not_appimage, false},
      {"APPIMAGE missing", dir + "/apps/nada.AppImage", dir + "/mnt", exe, not_appimage, false},
  };
  for (const auto& c : cases) {
    auto got = alv::running_appimage(alv::AppImageLaunch{c.appimage, c.appdir, c.self, mounts});
    ASSERT_EQ(got.ok(), c.ok) << c.name << ": " << got.error();
    // Both sides are compared without links: the case that passes `atalho.AppImage` must return
    // the file it points to, so that a replacement would write the AppImage and not the link.
    if (c.ok) EXPECT_EQ(*got, std::filesystem::canonical(c.result_or_error).string()) << c.name;
    else EXPECT_NE(got.error().find(c.result_or_error), std::string::npos) << c.name << ": " << got.error();
  }

  // $APPDIR must be the AppImage's own mount: whatever else the mounts show, nothing is trusted.
  const std::string not_mounted = "APPDIR is not the mounted AppImage that APPIMAGE names";
  // A valid AppImage too, so its case can be refused only because the mount carries another file's
  // name.
  const std::string other = dir + "/apps/Outro.AppImage";
  write_file(other, fake_appimage("outro"));
  struct MountCase { const char* name; std::string mounts; O appimage; bool ok; };
  // The AppImage's name may stand in the type or in the source, as the first two cases show. Among
  // several lines for one mount point the last one counts, since a later mount hides the earlier:
  // `tmpfs` after the AppImage's line is refused, and `tmpfs` before it is accepted.
  const std::vector<MountCase> mount_cases = {
      {"the runtime's file system type", root_line + mount_line(mnt, "fuse.squashfuse", "Alvorim.AppImage", ::getuid()), app, true},
      {"named by its type only", root_line + mount_line(mnt, "fuse.Alvorim.AppImage", "squashfuse", ::getuid()), app, true},
      {"no mount on APPDIR", root_line, app, false},
      {"no mounts at all", "", app, false},
      {"a mount of another kind", root_line + mount_line(mnt, "ext4", "/dev/sdb1", ::getuid()), app, false},
      {"a FUSE mount of another user", root_line + mount_line(mnt, "fuse.Alvorim.AppImage", "Alvorim.AppImage", ::getuid() + 1), app, false},
      {"APPIMAGE another AppImage than the mounted one", root_line + mount_line(mnt, "fuse.Alvorim.AppImage", "Alvorim.AppImage", ::getuid()), other, false},
      {"another mount stacked over the AppImage's",
       root_line + mount_line(mnt, "fuse.Alvorim.AppImage", "Alvorim.AppImage", ::getuid()) + mount_line(mnt, "tmpfs", "tmpfs", ::getuid()), app, false},
      {"the AppImage's mount stacked over another", root_line + mount_line(mnt, "tmpfs", "tmpfs", ::getuid()) +
       mount_line(mnt, "fuse.Alvorim.AppImage", "Alvorim.AppImage", ::getuid()), app, true},
      {"a mount on a folder inside APPDIR only", root_line + mount_line(mnt + "/usr", "fuse.Alvorim.AppImage", "Alvorim.AppImage", ::getuid()), app, false},
  };
  for (const auto& c : mount_cases) {
    // The same file is rewritten for each case, so `running_appimage` has to read the table at
    // every call and cannot keep an earlier one.
    write_file(mounts, c.mounts);
    auto got = alv::running_appimage(alv::AppImageLaunch{c.appimage, dir + "/mnt", exe, mounts});
    EXPECT_EQ(got.ok(), c.ok) << c.name << ": " << got.error();
    if (!c.ok) EXPECT_NE(got.error().find(not_mounted), std::string::npos) << c.name << ": " << got.error();
  }
  // A mount point whose name holds a space is written with an octal escape.
  std::filesystem::create_directories(dir + "/com espaço/usr/bin");
  write_file(dir + "/com espaço/usr/bin/alvorim", "exe");
  const std::string spaced = std::filesystem::canonical(dir + "/com espaço").string();
  std::string escaped = spaced;
  // Spaces separate the fields of the table, so a bare one would cut the mount point short. Octal
  // 040 is 32, the space character.
  escaped.replace(escaped.find(' '), 1, "\\040");
  write_file(mounts, mount_line(escaped, "fuse.Alvorim.AppImage", "Alvorim.AppImage", ::getuid()));
  // `APPDIR` and the executable keep the plain space while the table holds the escape, so they
  // match only once the escape is decoded.
  auto spaced_run = alv::running_appimage(alv::AppImageLaunch{app, spaced, spaced + "/usr/bin/alvorim", mounts});
  EXPECT_TRUE(spaced_run) << spaced_run.error();
  std::filesystem::remove_all(dir);
}

TEST(AppImageInstall, ReplacesTheRunningAppImageAtomicallyAndLeavesNoCopy) {
  std::string dir = make_temp_dir("alv-appimage");
  std::string tmp = dir + "/tmp", apps = dir + "/apps";
  std::filesystem::create_directories(tmp);
  std::filesystem::create_directories(apps);
  std::string target = apps + "/Alvorim.AppImage";
  alv::Installer inst{InstallerKind::AppImage, bytes_of(fake_appimage("new")), ".AppImage"};

  // The replaced file keeps the target's mode, owner-executable and never above 0755.
  struct Mode { mode_t before, after; };
  // The expected mode is the old one limited to 0755, plus 0100. For 0666 the limit gives 0644 and
  // the owner's execute bit makes it 0744; 04777 loses the set-user-ID bit and the write bits of
  // group and others, which leaves 0755.
  for (Mode m : {Mode{0750, 0750}, Mode{0755, 0755}, Mode{04777, 0755}, Mode{0666, 0744}, Mode{0500, 0500}}) {
    write_file(target, "old");
    // The mode is set after the content is written, because a mode such as 0500 would keep an
    // ordinary user from opening the file for writing.
    ASSERT_EQ(::chmod(target.c_str(), m.before), 0);
    auto installed = alv::install_appimage(inst, target, "Alvorim");
    ASSERT_TRUE(installed) << installed.error();
    EXPECT_EQ(read_file(target), fake_appimage("new"));
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask 07777 drops the file type but keeps the set-user-ID, set-group-ID and sticky bits,
    // so a leftover 04000 would show here.
    EXPECT_EQ(st.st_mode & 07777, m.after) << std::oct << m.before;
    // Neither the temporary copy nor anything beside the target is left.
    EXPECT_TRUE(std::filesystem::is_empty(tmp));
    // The count is one, the target itself: a temporary file left beside it would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(apps), {}), 1);
    ::chmod(target.c_str(), 0644);
  }

  // Only an AppImage replaces the running AppImage, and nothing is written for another kind.
  alv::Installer deb{InstallerKind::Deb, bytes_of("!<arch>\n"), ".deb"};
  // The kind decides here, and the error is the same text that `recognise_installer` gives for an
  // unknown file.
  auto refused = alv::install_appimage(deb, target, "Alvorim");
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.error(), "invalid updater binary");
  EXPECT_TRUE(std::filesystem::is_empty(tmp));

  // A replacement that fails leaves the target as it was and no folder in the temporary
  // directory: here the folder beside the target has gone.
  std::string gone = dir + "/gone/Alvorim.AppImage";
  auto failed = alv::install_appimage(inst, gone, "Alvorim");
  EXPECT_FALSE(failed);
  // The message must begin with this text and the target's path; whatever follows is left open.
  EXPECT_EQ(failed.error().rfind("could not write beside " + gone, 0), 0u) << failed.error();
  EXPECT_TRUE(std::filesystem::is_empty(tmp));
  // The content is still that of the loop's last round, so neither the refused nor the failed call
  // touched the target.
  EXPECT_EQ(read_file(target), fake_appimage("new"));
  std::filesystem::remove_all(dir);
}

}  // namespace

// At start-up the update folders of earlier runs go: this user's, older than the age given;
// a young one (a package installer may still read it), a link, a file and others' names stay.
TEST(Installer, OldUpdateFoldersAreRemovedAtStartUp) {
  // Puts folders of several ages and names beside a file and a link, then checks which are left.
  // The folders hold a subfolder and a file, so removal has to be recursive.
  std::string dir = make_temp_dir("alv-leftovers");
  auto folder = [&](const std::string& name, long age_seconds) {
    std::filesystem::create_directories(dir + "/" + name + "/sub");
    write_file(dir + "/" + name + "/sub/alvorim.deb", "!<arch>");
    struct timeval t[2];
    ::gettimeofday(&t[0], nullptr);
    // Both times are moved back: `t[0]` is the access time and `t[1]`, copied from it below, the
    // modification time.
    t[0].tv_sec -= age_seconds;
    t[1] = t[0];
    // The times are set last, because creating `sub` inside the folder renews its modification
    // time and would make it young again.
    ASSERT_EQ(::utimes((dir + "/" + name).c_str(), t), 0);
  };
  // With a limit of 86400 seconds, the ages 172800 and 90000 are over it and 60 is not.
  // `outro-update-old` is as old as the first folder, so only its name keeps it.
  folder("alvorim-update-old1", 2 * 86400);
  folder("Alvorim-update-old2", 90000);
  folder("alvorim-update-young", 60);
  folder("outro-update-old", 2 * 86400);
  write_file(dir + "/alvorim-update-file", "x");
  std::filesystem::create_directories(dir + "/target");
  write_file(dir + "/target/keep", "x");
  std::filesystem::create_symlink(dir + "/target", dir + "/alvorim-update-link");
  // Both spellings of the prefix are passed and one folder of each is old enough, hence 2.
  EXPECT_EQ(alv::remove_old_update_folders(dir, {"alvorim-update-", "Alvorim-update-"}, 86400), 2);
  std::vector<std::string> left;
  for (const auto& de : std::filesystem::directory_iterator(dir)) left.push_back(de.path().filename().string());
  // A directory is listed in no particular order, so the names are sorted before they are
  // compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"alvorim-update-file", "alvorim-update-link", "alvorim-update-young",
                                            "outro-update-old", "target"}));
  // The link's own survival would not show whether its target had been emptied; this file does.
  EXPECT_EQ(read_file(dir + "/target/keep"), "x");
  // A directory that does not exist counts as nothing to remove, not as a failure.
  EXPECT_EQ(alv::remove_old_update_folders(dir + "/nada", {"alvorim-update-"}, 86400), 0);
  std::filesystem::remove_all(dir);
}

TEST(Installer, APackageIsWrittenIntoItsOwnFolderAndNamedForTheSystemsInstaller) {
  std::string dir = make_temp_dir("alv-package");
  // These seven bytes are no complete package: `write_package` goes by the kind and writes the
  // bytes as they are, leaving recognition to the step before it.
  alv::Installer deb{InstallerKind::Deb, {'!', '<', 'a', 'r', 'c', 'h', '>'}, ".deb"};
  auto path = alv::write_package(deb, dir, "Alvorim", "1.0.3");
  ASSERT_TRUE(path) << path.error();
  EXPECT_EQ(read_file(*path), "!<arch>");
  EXPECT_EQ(path->substr(path->rfind('/')), "/Alvorim-1.0.3-installer.deb");
  // The folder's name starts with the lower-case prefix although the product is `Alvorim`. It is
  // one of the prefixes given to `remove_old_update_folders` above, so a folder left behind can be
  // found by a later start. The two must change together.
  EXPECT_EQ(path->rfind(dir + "/alvorim-update-", 0), 0u) << *path;
  struct stat st{};
  ASSERT_EQ(::stat(path->c_str(), &st), 0);
  // Others may read the package but only its owner may write it, and no execute or special bit is
  // set.
  EXPECT_EQ(st.st_mode & 07777, 0644u);
  // The argument is the package's own path, and the folder around it goes as well, as the next
  // check shows.
  alv::remove_package_folder(*path);
  EXPECT_FALSE(std::filesystem::exists(path->substr(0, path->rfind('/'))));

  // Only a package is written; a folder that cannot be written gives the reason and leaves nothing.
  alv::Installer appimage{InstallerKind::AppImage, {1, 2}, ".AppImage"};
  // The bytes do not matter here: the kind alone causes the refusal.
  auto not_deb = alv::write_package(appimage, dir, "Alvorim", "1.0.3");
  EXPECT_FALSE(not_deb);
  EXPECT_EQ(not_deb.error(), "invalid updater binary");
  auto no_folder = alv::write_package(deb, dir + "/no/such/folder", "Alvorim", "1.0.3");
  EXPECT_FALSE(no_folder);
  EXPECT_NE(no_folder.error().find("could not create a temporary folder"), std::string::npos) << no_folder.error();
  // The first package's folder was removed above, so anything found now would come from the two
  // refused calls.
  EXPECT_TRUE(std::filesystem::is_empty(dir));

  // The slashes stay as they are and only the space is encoded, so the result is still a path.
  EXPECT_EQ(alv::file_uri("/tmp/a b/Alvorim-1.0.3-installer.deb"), "file:///tmp/a%20b/Alvorim-1.0.3-installer.deb");
  // Encoding goes byte by byte over UTF-8, so `ç` becomes `%C3%A7` and `ã` becomes `%C3%A3`. A
  // bare `#` or `?` would end the path and begin a fragment or a query.
  EXPECT_EQ(alv::file_uri("/tmp/ção#?"), "file:///tmp/%C3%A7%C3%A3o%23%3F");
  std::filesystem::remove_all(dir);
}
