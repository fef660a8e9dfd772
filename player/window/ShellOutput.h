// Everything the player hands to the shell passes through these two seams, the system's calls by
// default, so that tests can see what was opened and answer for the shell.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <cstdint>

// ShellExecuteEx: every launch of a button.
using ShellExecuteExFunction = BOOL (*)(SHELLEXECUTEINFOA* info);
extern ShellExecuteExFunction ShellExecuteExOutput;

// ShellExecute: the about box's web page. The answer is above 32 for success.
using ShellExecuteFunction = intptr_t (*)(void* window, const char* verb, const char* file, const char* parameters,
                                          const char* directory, int32_t show);
extern ShellExecuteFunction ShellExecuteOutput;
