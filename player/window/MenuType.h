// The menu as loaded into the menu window: the menu record and its button records.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ExtCtrls.h"
#include "Graphics.h"
#include "StdCtrls.h"

constexpr int MaxButtons = 100;      // buttons 1 to 100
constexpr int ButtonSlots = 102;     // slots 0 (background) to 101 (never used)
constexpr int PictureStates = 4;     // 0 normal, 1 highlighted, 2 pressed, 3 description picture
constexpr int PictureFrames = 102;   // frames 0 to 101

// Button kinds.
constexpr int32_t kindPicture = 0, kindWindowsButton = 1, kindText = 2;

// Font style bits of a button.
constexpr uint8_t fontBold = 1, fontItalic = 2, fontUnderline = 4;

struct TOVButton {
  // Picture slots by state and frame; empty = none. Each bitmap belongs to its slot.
  std::array<std::array<std::unique_ptr<TBitmap>, PictureFrames>, PictureStates> Pictures;
  TButton* WinBtn = nullptr;
  TImage* ImgBtn = nullptr;
  TButton* KeyBtn = nullptr;
  TLabel* LblBtn = nullptr;
  int32_t AnimMode = 0;
  std::string Caption;
  std::string Parameters;
  std::string Action;
  std::string Shortcut;
  int32_t MinimizeAfter = 0;
  int32_t WaitRestore = 0;
  std::string Description;
  int32_t Kind = kindPicture;
  int32_t ShowState = 0;
  int32_t CloseAfter = 0;
  std::string FontName;
  int32_t FontSize = 0;
  uint8_t FontStyle = 0;
  int32_t FontColor = 0;
  uint8_t Alignment = 0;
  int32_t ViewerCheck = 0;
  std::string ViewerName;
  std::string ViewerVersion;
  int32_t CompareMode = 0;
};

struct TOVMenu {
  TImage* MenBck = nullptr;
  TImage* AccText = nullptr;
  TLabel* lblAccText = nullptr;
  TLabel* lblAccTextShadow = nullptr;
  TLabel* lblClock = nullptr;
  TLabel* lblDate = nullptr;
  std::array<TOVButton, ButtonSlots> Buttons;
  int32_t ButtonCount = 0;
  int32_t AnimInterval = 0;
  bool ScrollTitle = false;
  int32_t InitialButton = 0;
  std::string DefaultDescription;
  int32_t PositionMode = 0;
  std::string Title;
  int32_t TransparentColor = 0;
  int32_t ShadowOffset = 0;
  int32_t ExpiryYear = 0, ExpiryMonth = 0, ExpiryDay = 0;
  std::string ExpiryMessage;
};
