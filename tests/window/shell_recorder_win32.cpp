#include "shell_recorder.h"

#include "ShellOutput.h"

namespace {
ShellRecorder* active = nullptr;
ShellExecuteExFunction previous = nullptr;

std::string Text(const char* text) { return text ? text : "(null)"; }
}  // namespace

ShellRecorder::ShellRecorder() {
  previous = ShellExecuteExOutput;
  active = this;
  ShellExecuteExOutput = Record;
}

ShellRecorder::~ShellRecorder() {
  ShellExecuteExOutput = previous;
  active = nullptr;
}

std::string ShellRecorder::Describe(const ShellCall& call) {
  return call.Verb + "|" + call.File + "|" + call.Parameters + "|" + call.Directory + "|" + std::to_string(call.Show);
}

bool ShellRecorder::HandleOpen(HANDLE handle) {
  DWORD flags = 0;
  return GetHandleInformation(handle, &flags) != FALSE;
}

BOOL ShellRecorder::Record(SHELLEXECUTEINFOA* info) {
  ShellRecorder& self = *active;
  ShellAnswer answer;
  if (!self.Answers.empty()) {
    answer = self.Answers.front();
    self.Answers.pop_front();
  }
  ShellCall call;
  call.Verb = Text(info->lpVerb);
  call.File = Text(info->lpFile);
  call.Parameters = Text(info->lpParameters);
  call.Directory = Text(info->lpDirectory);
  call.Show = info->nShow;
  call.Mask = info->fMask;
  call.Size = info->cbSize;
  call.Window = info->hwnd;
  if (answer.GiveProcess) call.Process = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  info->hProcess = call.Process;
  info->hInstApp = reinterpret_cast<HINSTANCE>(answer.Code);
  self.Calls.push_back(call);
  if (self.OnCall) self.OnCall(self.Calls.back());
  return answer.Succeed;
}
