/*
 * Keeps a tree of owned components. Each component joins its owner's list when made, frees the
 * components it owns newest first when destroyed, and must have a name unique among its owner's
 * components.
 */
#include <algorithm>

#include "Controls.h"

namespace {
// Names compare without case for the letters A to Z only.
bool SameName(const std::string& a, const std::string& b) {
  // Only A to Z and a to z match across case, so "button1" equals "BUTTON1", while every other
  // byte must be identical.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}
}  // namespace

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  while (!components_.empty()) Free(components_.back());
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::SetName(const std::string& name) {
  // An empty name skips the check, so any number of siblings may share it.
  if (!name.empty() && owner_) {
    for (const TComponent* other : owner_->components_)
      if (other != this && SameName(other->name_, name))
        throw EComponentError("A component named " + name + " already exists");
  }
  name_ = name;
}

void TComponent::Free(TComponent* component) {
  if (!component) return;
  // BeforeDestruction runs while the object is still whole, before delete starts tearing it down.
  component->BeforeDestruction();
  delete component;
}

void TComponent::RemoveComponent(TComponent* component) {
  components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
}
