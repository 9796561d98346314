// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a save interrupted at any step leaves: the old file whole (or the new
// one whole, had it finished), and a message saying why when the program is
// still there to say it. Each case runs in a child process, which is killed,
// limited or made unprivileged as the case needs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "control/atomic_file.h"
#include "control/square_file.h"
#include "tests/fakes/test_dir.h"

namespace tavrel {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOld = "100\r\n100\r\n400\r\n400\r\n0.350000\r\n0.350000\r\n0.450000\r\n0.450000\r\n";
const SquareFileValues kNew{{15, 15, 315, 315}, {0.35f, 0.35f}, {0.45f, 0.45f}};

// Runs `save` in a child; what it says comes back through a pipe.
std::string InChild(const std::function<std::string()>& save) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const std::string said = save();
    [[maybe_unused]] const ssize_t n = write(fds[1], said.data(), said.size());
    _exit(0);
  }
  close(fds[1]);
  std::string said;
  char buffer[512];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return said;
}

int FilesIn(const fs::path& dir) {
  return static_cast<int>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

class AtomicSave : public ::testing::Test {
 protected:
  void SetUp() override { std::ofstream(target, std::ios::binary) << kOld; }
  testing::TestDir temp{"tavrel-atomic"};
  const fs::path target = temp.path / "square.txt";
};

TEST_F(AtomicSave, AKillDuringTheWriteLeavesTheOldFileWhole) {
  // Large enough that the write takes a while; killed as soon as the
  // temporary file has some of it. Whenever the kill comes, the target is
  // the old file or the whole new one, never a part.
  const std::string big(64 << 20, 'n');
  int caught = 0;
  for (int attempt = 0; attempt < 10 && caught < 3; ++attempt) {
    const pid_t pid = fork();
    if (pid == 0) {
      std::string reason;
      WriteFileAtomically(target.string(), big, reason);
      _exit(0);
    }
    bool writing = false;
    for (int waited = 0; waited < 4000 && !writing; ++waited) {
      for (const auto& e : fs::directory_iterator(temp.path)) {
        std::error_code ec;
        writing = writing || (e.path().filename().string().rfind("square.txt.tmp-", 0) == 0 &&
                              fs::file_size(e.path(), ec) > 0 && !ec);
      }
      if (!writing) std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    const std::string now = testing::TestDir::Read(target);
    ASSERT_TRUE(now == kOld || now == big) << "a part-written square file: " << now.size();
    if (now == kOld) {
      ++caught;
    } else {
      std::ofstream(target, std::ios::binary | std::ios::trunc) << kOld;
    }
    for (const auto& e : fs::directory_iterator(temp.path)) {
      if (e.path() != target) fs::remove(e.path());
    }
  }
  EXPECT_GT(caught, 0) << "no kill came during the write";
  // And the next save goes through.
  std::string error;
  ASSERT_TRUE(SaveSquareFile(target.string(), kNew, error)) << error;
  EXPECT_EQ(testing::TestDir::Read(target), FormatSquareFile(kNew));
}

// A write that fails part way: the file-size limit fails it after 16 bytes.
TEST_F(AtomicSave, AWriteThatFailsPartWayLeavesTheOldFileWholeAndSaysWhy) {
  const std::string said = InChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    return SaveSquareFile(target.string(), kNew, error) ? std::string("saved") : error;
  });
  EXPECT_EQ(said, "cannot save the square to " + target.string() + ": File too large");
  EXPECT_EQ(testing::TestDir::Read(target), kOld);
  EXPECT_EQ(FilesIn(temp.path), 1) << "the temporary file is left behind";
}

// A real full disk: a small file system of its own (a tmpfs in a mount
// namespace of the child's), filled up before the save.
TEST_F(AtomicSave, AFullDiskLeavesTheOldFileWholeAndSaysWhy) {
  const fs::path disk = temp.path / "disk";
  fs::create_directory(disk);
  const fs::path file = disk / "square.txt";
  const std::string said = InChild([&]() -> std::string {
    if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return "skip";
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
      return "skip";
    }
    std::ofstream(file, std::ios::binary) << kOld;
    {
      std::ofstream filler(disk / "filler", std::ios::binary);
      const std::string block(4096, 'f');
      for (int i = 0; i < 64 && filler.write(block.data(), block.size()); ++i) filler.flush();
    }
    std::string error;
    const bool saved = SaveSquareFile(file.string(), kNew, error);
    const bool whole = testing::TestDir::Read(file) == kOld;
    return (saved ? std::string("saved") : error) + (whole ? "|whole|" : "|changed|") +
           std::to_string(FilesIn(disk));
  });
  if (said == "skip") GTEST_SKIP() << "no mount namespace here to make a small disk in";
  EXPECT_EQ(said, "cannot save the square to " + file.string() +
                      ": No space left on device|whole|2");
}

TEST_F(AtomicSave, AReadOnlyFolderLeavesTheOldFileWholeAndSaysWhy) {
  ASSERT_EQ(chmod(temp.path.c_str(), 0555), 0);
  const std::string said = InChild([&] {
    // Root may write anywhere: the save runs as nobody, as a user would.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return std::string("no nobody");
    std::string error;
    return SaveSquareFile(target.string(), kNew, error) ? std::string("saved") : error;
  });
  chmod(temp.path.c_str(), 0755);
  EXPECT_EQ(said, "cannot save the square to " + target.string() + ": Permission denied");
  EXPECT_EQ(testing::TestDir::Read(target), kOld);
  EXPECT_EQ(FilesIn(temp.path), 1);
}

}  // namespace
}  // namespace tavrel
