// Every launch the player hands to the shell passes through ShellExecuteOutput, the system's
// ShellExecuteEx by default, so that tests can see what was launched and answer for the shell.
#pragma once
#include <windows.h>
#include <shellapi.h>

using ShellExecuteFunction = BOOL (*)(SHELLEXECUTEINFOA* info);
extern ShellExecuteFunction ShellExecuteOutput;
