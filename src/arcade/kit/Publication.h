#pragma once
// The arcade templates' components publish themselves in a static Instance when they
// are created: most only when no live one of their kind is published (a newcomer then
// stays unpublished), and each clears it when it goes, if it is the published one.

namespace arcadekit {

template <class T>
void PublishIfNone(T* self, T*& instance) {
  if (!instance) instance = self;
}

template <class T>
void Unpublish(const T* self, T*& instance) {
  if (instance == self) instance = nullptr;
}

}  // namespace arcadekit
