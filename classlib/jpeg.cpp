// Decoding JPEG images with libjpeg. Its default error handler ends the process; ours jumps
// back to the step that called libjpeg, and the image is reported as not valid.
#include <csetjmp>
#include <cstdio>
#include <limits>
#include <string>

#include <jpeglib.h>

#include "Graphics.h"
#include "Jpeg.h"
#include "SysUtils.h"

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf back;
  char message[JMSG_LENGTH_MAX];
};

// A fatal error: keep libjpeg's text and leave libjpeg for the step's setjmp.
void LeaveOnError(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  errors->base.format_message(info, errors->message);
  std::longjmp(errors->back, 1);
}

// Warnings (negative levels) say the data is damaged; trace messages are not wanted.
void LeaveOnWarning(j_common_ptr info, int level) {
  if (level < 0) LeaveOnError(info);
}

// Owns libjpeg's decompressor; a zeroed one can be destroyed whatever happened to it.
struct Decoder {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  Decoder() {
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = LeaveOnError;
    errors.base.emit_message = LeaveOnWarning;
  }
  ~Decoder() { jpeg_destroy_decompress(&info); }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
};

// The steps that call libjpeg: each returns false when libjpeg jumped back. They hold nothing
// that needs destroying, since the jump passes over their frames.
bool ReadHeader(Decoder& decoder, const unsigned char* data, unsigned long size) {
  if (setjmp(decoder.errors.back)) return false;
  jpeg_create_decompress(&decoder.info);
  jpeg_mem_src(&decoder.info, data, size);
  jpeg_read_header(&decoder.info, TRUE);
  // libjpeg writes each pixel as the bitmap holds it: blue, green, red, a filler byte.
  decoder.info.out_color_space = JCS_EXT_BGRX;
  return true;
}

bool ReadPixels(Decoder& decoder, TBitmap& bitmap) {
  if (setjmp(decoder.errors.back)) return false;
  jpeg_start_decompress(&decoder.info);
  while (decoder.info.output_scanline < decoder.info.output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(bitmap.ScanLine(static_cast<int32_t>(decoder.info.output_scanline)));
    jpeg_read_scanlines(&decoder.info, &row, 1);
  }
  jpeg_finish_decompress(&decoder.info);
  return true;
}

[[noreturn]] void NotValid(const std::string& reason) {
  throw EInvalidGraphic("JPEG image is not valid: " + reason);
}

}  // namespace

void LoadJpegImage(TBitmap& bitmap, const void* data, size_t size) {
  if (size > std::numeric_limits<unsigned long>::max()) NotValid("too large");
  Decoder decoder;
  if (!ReadHeader(decoder, static_cast<const unsigned char*>(data), static_cast<unsigned long>(size)))
    NotValid(decoder.errors.message);
  const int64_t width = decoder.info.image_width, height = decoder.info.image_height;
  if (width * height > MaxJpegPixels) NotValid("too large");
  TBitmap decoded;
  decoded.SetSize(static_cast<int32_t>(width), static_cast<int32_t>(height));
  decoded.SetPixelFormat(pf32bit);
  if (!ReadPixels(decoder, decoded)) NotValid(decoder.errors.message);
  bitmap.Assign(decoded);
}
