// Closing forms, and the lifetime of released forms: freed at idle or at the application's end.
#include <windows.h>

#include <algorithm>

#include "Forms.h"

void TForm::DoClose() {
  const bool mainForm = Application->MainForm() == this;
  TCloseAction action = mainForm ? caFree : caHide;
  if (OnClose) {
    bool handled = false;
    DispatchGuarded([&] {
      OnClose(this, action);
      handled = true;
    });
    if (!handled) return;
  }
  if (action == caHide) SetVisible(false);
  else if (action == caFree && mainForm) Application->Terminate();
  else if (action == caFree) Release();
}

void TForm::Release() {
  SetVisible(false);
  Application->ReleaseForm(this);
}

void TApplication::ReleaseForm(TForm* form) {
  if (std::find(released_.begin(), released_.end(), form) == released_.end()) released_.push_back(form);
}

void TApplication::FormFreed(TForm* form) {
  released_.erase(std::remove(released_.begin(), released_.end(), form), released_.end());
  if (form == mainForm_) mainForm_ = nullptr;
}

// One at a time: freeing a form frees the forms it owns, which FormFreed takes off the list.
void TApplication::FreeReleasedForms() {
  while (!released_.empty()) {
    TForm* form = released_.back();
    released_.pop_back();
    TComponent::Free(form);
  }
}

void TApplication::FreeForms() {
  FreeReleasedForms();
  for (;;) {
    const auto& owned = Components();
    auto other = std::find_if(owned.rbegin(), owned.rend(), [this](TComponent* c) { return c != mainForm_; });
    if (other == owned.rend()) break;
    TComponent::Free(*other);
  }
  if (mainForm_) {
    TForm* form = mainForm_;
    mainForm_ = nullptr;
    TComponent::Free(form);
  }
}
