#pragma once
// Runs independent pieces of work at the same time: each task but the last on a
// thread of its own (or at once on the caller's thread where no thread can be
// started), the last on the caller's thread. Returns once every task has
// ended; the first task (in the list's order) that threw is rethrown then, so no
// thread outlives the call and a failure is never lost. On a machine with one
// core the tasks simply run in order on the caller's thread.
//
// The tasks must not share anything they write.

#include <functional>
#include <initializer_list>

namespace engine {

void RunSideBySide(std::initializer_list<std::function<void()>> tasks);

// While set, RunSideBySide runs its tasks in list order on the caller's thread,
// so that what they do comes in a fixed order (the table-build benchmark records
// the number texts of one build so). Set it only while no call is running.
void SetSideBySideInOrder(bool inOrder);

}  // namespace engine
