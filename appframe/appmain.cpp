// The program entry of a framework program (UTF-16, linked with -municode).
#include "winapp.h"

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR, int) { return AfxWinMain(hInstance); }
