#pragma once
// The notices of the save upload, in the tips layer of the UI root: a quit whose
// upload the server did not store (retry, or quit anyway), and a server that holds
// a newer copy of the account than this device (the device's progress is no longer
// sent). Their texts are the game's own, in the three language forms.

#include <functional>
#include <string>

namespace savenotices {

// Whether the current scene has a tips layer to show them on.
bool CanShow();
// why: the transport's error text or the server's refusal.
void ShowQuitNotStored(const std::string& why, std::function<void()> retry, std::function<void()> quitAnyway);
// quitting: the player was quitting, and the button quits; otherwise it loads the
// newer progress. done runs on the button.
void ShowNewerCopyInCloud(bool quitting, std::function<void()> done);

}  // namespace savenotices
