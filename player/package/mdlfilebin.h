// The package appended to the player's program file, the menu stream read from it, and the
// built-in sounds. Module state lives here for the whole run, as the rest of the player expects.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Classes.h"

constexpr int MaxPackageEntries = 100;

// --- Package container -----------------------------------------------------------------------
extern std::string ProgramFolder;    // the program's folder, ending in "\"
extern std::string ProgramFileName;  // the program file's name without its folder
extern std::string AppTitle;         // caption of the player's messages
extern bool ErrorFlag;               // set by any failed read since the package stream was opened
extern std::array<std::string, MaxPackageEntries + 1> PackageNames;  // [1..100], trimmed, lower-case
extern std::array<int32_t, MaxPackageEntries + 1> PackageOffsets;    // [1..100], entry data offsets
extern std::unique_ptr<TStream> PackageStream;                        // open only during a read

// Reads the trailer, header and directory of the package in ProgramFolder + fileName.
void ReadPackageDirectory(const std::string& fileName);
// Lower-cases name in place; true when the directory holds it.
bool IsInPackage(std::string& name);
// Lower-cases name in place and positions PackageStream on that entry's data.
void SeekToEntry(std::string& name);
// Opens folder + fileName as PackageStream, clearing ErrorFlag.
bool OpenPackage(const std::string& fileName, const std::string& folder);
void ClosePackage();

// --- Menu stream header and tagged values ----------------------------------------------------
extern int32_t MenuVersion;
extern uint8_t MenuButtonCount;
extern int32_t MenuImageCount;

// Reads the 11-byte menu header; false (with the version message) for a wrong kind or version < 6.
bool CheckMenuHeader();
int32_t ReadTaggedByte();
int32_t ReadTaggedInt();
int32_t ReadTaggedLong();
void ReadTaggedText(std::string& text);

// Reads exactly count bytes from PackageStream when they are there; a shorter read sets ErrorFlag.
// Returns the number of bytes read; the bytes that could not be read are zero.
int32_t ReadPackageBytes(void* buffer, int32_t count);

// --- Built-in sounds (Windows only) ---------------------------------------------------------
enum BuiltInSoundKind { sndStart = 1, sndSelect = 2, sndClick = 3, sndChange = 4, sndExit = 5 };
extern std::array<const void*, 5> BuiltInSounds;  // start, select, click, change, exit

// The bytes of the program's own resource of that name and type; raises EOSError on failure.
const void* LoadResourceBlock(const std::string& name, const std::string& type, int32_t& size);
void LoadBuiltInSounds();
// Mode 1 plays asynchronously, 0 waits until the sound has ended.
void PlayBuiltInSound(int32_t kind, int32_t mode);

// --- Picture records ---------------------------------------------------------------------------
#include "Graphics.h"
#include "UBmpArray.h"

// Place of the picture record read last: button and state as stored (0 to 255), and the frame
// (-1 for a record that names a picture file).
extern int32_t ImageButton;
extern int32_t ImageState;
extern int32_t ImageFrame;
// The pixel record every picture record passes through; its bitmap is made at the first record.
extern TBmpArray WorkImage;

// Reads one picture record (tag 5) at the stream's position into bitmap, and its place into
// ImageButton, ImageState and ImageFrame. A wrong tag sets ErrorFlag, consumes two bytes and
// changes nothing else; so does a record whose place is cut short by the end of the stream.
// A pixel block that cannot be read raises (UBmpArray.h), and bitmap keeps its picture.
// A picture-file record (frame -1: three int32 values, the second the length n of the name,
// then n bytes of the name) loads the file of that name in ProgramFolder into bitmap when it
// exists, and leaves bitmap as it was otherwise.
void ReadTaggedImage(TBitmap& bitmap);

// Loads the Windows bitmap file at path into bitmap when a file (not a folder) of that name
// exists; leaves bitmap alone otherwise.
void LoadPictureFile(const std::string& path, TBitmap& bitmap);

// --- Version information and backward search -----------------------------------------------

// Fills name with the product name of the program's version resource, normalised
// (NormaliseProductName), or with company set, its company name. Leaves name unchanged when the
// file has no version resource or no translation table; a missing string gives the empty text.
void GetVersionName(const std::string& fileName, bool company, std::string& name);
// The file version of the program's version resource as text (FileVersionText); empty when the
// file has none.
std::string GetFileVersionText(const std::string& fileName, int32_t mode);
// The 1-based position where the last occurrence of sub begins before position start, ignoring
// the case of A to Z; 0 when there is none. A start of -1 means the length of text; a start of
// 0 or below (after that) gives start - 1.
int32_t LastPos(int32_t start, const std::string& text, const std::string& sub);

// The rules under the version routines, without the version library:
// A viewer's product name as the viewer check compares it: names of the document reader become
// "Adobe Acrobat"; " viewer", " reader", " version" and " ver " and all after them are cut.
std::string NormaliseProductName(const std::string& name);
// The name GetVersionName gives, from the resource's strings: readString(key, value) fills value
// and is true when the resource holds that string.
std::string VersionName(bool company,
                        const std::function<bool(const std::string& key, std::string& value)>& readString);
// "\StringFileInfo\" + language and code page of a translation entry (language in its low
// word) as 8 upper-case hexadecimal digits + "\".
std::string VersionStringPrefix(uint32_t translation);
// Mode 1 "major.minor.release.build", 2 "major", 3 "major.minor", 4 "minor"; any other mode
// gives the empty text.
std::string FileVersionText(uint16_t major, uint16_t minor, uint16_t release, uint16_t build,
                            int32_t mode);
