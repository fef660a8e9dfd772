// Streams of the player's class library. Portable header: the Windows file stream lives in
// filestream_win32.cpp, and the native build brings its own implementation of TFileStream.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

// A byte stream with one position that every read moves.
class TStream {
public:
  virtual ~TStream() = default;
  // Reads up to count bytes at the position; returns how many were read (fewer at the end).
  virtual int32_t Read(void* buffer, int32_t count) = 0;
  // Moves the position; returns the new position.
  virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
  virtual int64_t Size();
  int64_t Position() { return Seek(0, soCurrent); }
  void SetPosition(int64_t position) { Seek(position, soBeginning); }
  // Bytes between the position and the end (0 when the position lies beyond it).
  int64_t Remaining();
};

// A program file opened read-only, with every kind of sharing allowed to others.
// An open failure raises EFOpenError naming the file and the system's reason.
// Reads go through a 64 KB buffer (filestream.cpp), so the many small values of a menu cost no
// system call each; the size is the file's size when it was opened.
class TFileStream : public TStream {
public:
  explicit TFileStream(const std::string& fileName);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;
  int32_t Read(void* buffer, int32_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override { return size_; }
  const std::string& FileName() const { return fileName_; }

private:
  // Reads up to count bytes of the file at offset (the platform's part); returns how many.
  int32_t ReadFileAt(int64_t offset, void* buffer, int32_t count);
  std::string fileName_;
  void* handle_;
  int64_t size_ = 0;
  int64_t position_ = 0;
  int64_t filePointer_ = 0;  // where the system's file position stands
  std::vector<uint8_t> buffer_;
  int64_t bufferStart_ = 0;  // file offset of buffer_[0]
  int32_t bufferLength_ = 0;
};

// A growable stream held in memory.
class TMemoryStream : public TStream {
public:
  TMemoryStream() = default;
  int32_t Read(void* buffer, int32_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override { return static_cast<int64_t>(data_.size()); }
  int32_t Write(const void* buffer, int32_t count);
  void Clear() { data_.clear(); position_ = 0; }
  void SetSize(int64_t size);
  const uint8_t* Memory() const { return data_.data(); }
  uint8_t* Memory() { return data_.data(); }

private:
  std::vector<uint8_t> data_;
  int64_t position_ = 0;
};
