#pragma once
// A full disk as the program meets one. Where the test may mount a file system (as root), the
// folder becomes a small tmpfs of its own, in a mount namespace of the test process's own, so
// nothing outside the test sees it; elsewhere the files this process writes are limited in size
// (RLIMIT_FSIZE), which fails a write past the limit the same way. Either is a real limit of the
// system, not a failure made up by the program.
#include <cstddef>
#include <filesystem>

namespace testing_support {

class SmallDisk {
public:
  // Mounts a file system of `bytes` on the folder (made when missing, and empty to the test
  // afterwards), or prepares the size limit.
  SmallDisk(const std::filesystem::path& folder, std::size_t bytes);
  // The same over a folder that holds files already: they are on the small disk too, where the
  // test changes them; when the disk goes, the folder holds what it held before.
  enum KeepFiles { keepFiles };
  SmallDisk(const std::filesystem::path& folder, std::size_t bytes, KeepFiles);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // Whether the folder is a file system of its own (else the size limit stands in).
  bool mounted() const { return mounted_; }
  // From now on about `room` bytes more can be written: the disk is filled up to that, or each
  // file written may grow to that size.
  void leave(std::size_t room);
  // The disk as it was made: the filling goes, the size limit is lifted.
  void clear();

private:
  std::filesystem::path folder_;
  bool mounted_ = false;
  bool limited_ = false;
};

} // namespace testing_support
