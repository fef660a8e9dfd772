// Start-up and end of the menu window: module state, built-in sounds, the package directory,
// "err.txt", the first menu and the start and exit sounds.
#include <windows.h>
#include <mmsystem.h>

#include <fstream>

#include "SoundOutput.h"
#include "SysUtils.h"
#include "System.h"
#include "TarselUtils.h"
#include "frmmenu.h"
#include "launch.h"
#include "mdlfilebin.h"

std::string MenuNameFromArgument(const std::string& argument, const std::string& firstEntry) {
  if (argument.empty()) return firstEntry;
  return ExtractFileName(argument);
}

void TfrmMenuCls::Form_Load(TObject* Sender) {
  if (FormLoaded) return;
  FormLoaded = true;

  const std::string programFile = ParamStr(0);
  ProgramFolder = ExtractFilePath(programFile);
  if (ProgramFolder.empty() || ProgramFolder.back() != '\\') ProgramFolder += "\\";
  AppTitle = Application->Title;
  ProgramFileName = ExtractFileName(programFile);

  const std::string iconFile = ProgramFolder + ChangeFileExt(ProgramFileName, ".ico");
  if (FileOrFolderExists(iconFile)) {
    Application->Icon.LoadFromFile(iconFile);
    Application->IconChanged();
  }

  LoadBuiltInSounds();
  ReadPackageDirectory(ProgramFileName);
  if (ErrorFlag) {
    MessageDialog("Error in loading internal menu.", mtError, mbOKOnly, AppTitle, -1, 0);
    RunExitSequence();
    Application->Terminate();
    return;
  }

  CreateFixedControls();
  ReadErrorSettings();
  LoadMenu(MenuNameFromArgument(ParamStr(1), PackageNames[1]));
  if (Application->Terminated()) return;  // the first menu could not be read: the program ends

  const std::string startSound = ProgramFolder + "start.wav";
  if (FileOrFolderExists(startSound))
    PlaySoundOutput(startSound.c_str(), nullptr, SND_FILENAME | SND_ASYNC);
  else
    PlayBuiltInSound(sndStart, 1);
  Randomize();
}

void TfrmMenuCls::Form_Unload(TObject* Sender) { RunExitSequence(); }

void TfrmMenuCls::RunExitSequence() {
  if (exitSequenceDone_) return;
  exitSequenceDone_ = true;
  Application->ProcessMessages();
  const std::string exitSound = ProgramFolder + "exit.wav";
  if (FileOrFolderExists(exitSound))
    PlaySoundOutput(exitSound.c_str(), nullptr, SND_FILENAME | SND_SYNC);
  else
    PlayBuiltInSound(sndExit, 0);
}

namespace {
// Reads one line ending at CR LF or LF; an empty text once the file has ended.
std::string ReadTextLine(std::istream& in) {
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}
}  // namespace

void TfrmMenuCls::ReadErrorSettings() {
  ShowCannotFindMessage = true;
  ShowNoViewerMessage = true;
  const std::string fileName = ProgramFolder + "err.txt";
  if (!FileOrFolderExists(fileName)) return;
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw EFOpenError("Cannot open file \"" + fileName + "\"");
  ShowCannotFindMessage = StrToBool(ReadTextLine(in));
  ShowNoViewerMessage = StrToBool(ReadTextLine(in));
  StrToBool(ReadTextLine(in));  // a third switch that no setting takes
}
