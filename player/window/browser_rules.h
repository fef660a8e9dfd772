// Where the default-browser lookup looks for a page to ask the shell about.
#pragma once
#include <string>
#include <vector>

// The name of the page the lookup writes when no folder before the last holds one.
constexpr const char* kBrowserProbeFile = "C:\\orvdelbk.htm";
// Its content: a space and a line end.
constexpr const char* kBrowserProbeText = " \r\n";

// The folders searched for a ".htm" page, in order, each ending in "\". An empty Windows
// directory stands for "C:\Windows". The last folder is the root of drive C:, where the probe
// page is written just before it is searched.
std::vector<std::string> BrowserProbeFolders(const std::string& windowsFolder,
                                             const std::string& programFolder);
