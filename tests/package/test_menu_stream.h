// Fixture of the menu-stream tests: the package stream over bytes in memory, as a menu load
// has it once the package is opened and positioned on an entry.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "mdlfilebin.h"
#include "menu_writer.h"

class MenuStreamTest : public ::testing::Test {
protected:
  void SetUp() override {
    AppTitle = "Orvandel";
    ProgramFolder = "C:\\Disc\\";
    ErrorFlag = false;
  }
  void TearDown() override { PackageStream.reset(); }

  // Replaces the package stream with these bytes, positioned at the first; ErrorFlag cleared.
  void UseBytes(const pkgw::Bytes& bytes) {
    auto stream = std::make_unique<TMemoryStream>();
    if (!bytes.empty()) stream->Write(bytes.data(), static_cast<int32_t>(bytes.size()));
    stream->SetPosition(0);
    PackageStream = std::move(stream);
    ErrorFlag = false;
  }
  int64_t Position() const { return PackageStream->Position(); }
};
