#pragma once
// Runs independent pieces of work at the same time.
//
// A SideTask starts its work on a thread of its own (or does it at once on the
// caller's thread where no thread can be had, or where the tasks run in order)
// and Wait() returns once it has ended, rethrowing its failure. A task not
// waited for is waited for when it goes, its failure then dropped. The threads
// are kept, asleep, once their task has ended, and take the next tasks started;
// a process forked from one that keeps threads has none of them, so its tasks
// run at once on the caller's thread.
//
// RunSideBySide runs each task but the last as a SideTask and the last on the
// caller's thread. It returns once every task has ended; the first task (in the
// list's order) that threw is rethrown then, so no task outlives the call and
// a failure is never lost. On a machine with one core the tasks simply run in
// order on the caller's thread.
//
// The tasks must not share anything they write.

#include <functional>
#include <initializer_list>
#include <memory>

namespace engine {

class SideTask {
 public:
  explicit SideTask(std::function<void()> task);
  ~SideTask();
  SideTask(const SideTask&) = delete;
  SideTask& operator=(const SideTask&) = delete;

  // Returns once the task has ended; rethrows what it threw (once).
  void Wait();

 private:
  // What the task's thread tells: shared, so that the thread may still be
  // telling the end when a waiter has seen it and let the task go.
  struct State;
  std::shared_ptr<State> state_;
};

void RunSideBySide(std::initializer_list<std::function<void()>> tasks);

// While set, side tasks run at once, in the order they are started, on the
// caller's thread, so that what they do comes in a fixed order (the table-build
// benchmark records the number texts of one build so). Set it only while no
// task is running.
void SetSideBySideInOrder(bool inOrder);

}  // namespace engine
