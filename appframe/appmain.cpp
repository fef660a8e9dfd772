// The program entry of a framework program (UTF-16, linked with -municode).
#include "winapp.h"

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR, int) {
  CWinApp* app = AfxGetApp();
  if (!app) return -1;
  app->m_hInstance = hInstance;
  app->InitInstance();
  return app->ExitInstance();
}
