/*
 * Passes ad reports from the calling thread to a worker thread through a priority queue. send()
 * and advance() change the queue or the published clock under one mutex and wake the worker, which
 * takes out one due report at a time and hands it to the post callback. catch_up() blocks its
 * caller until nothing due is left.
 */
#include "platform/ads/worker_thread_ad_reporter.hpp"

#include <algorithm>

namespace platform {

WorkerThreadAdReporter::WorkerThreadAdReporter(Post post)
    : post_(std::move(post)), thread_([this] { run(); }) {}

WorkerThreadAdReporter::~WorkerThreadAdReporter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_worker_.notify_one();
  thread_.join();
}

// The worker is woken only when something is due: most frames raise nothing,
// and a wake-up each frame would cost a thread switch for nothing.

void WorkerThreadAdReporter::send(AdReport report) {
  bool due = false;
  {
    const std::lock_guard lock(mutex_);
    waiting_.push(std::move(report));
    due = next_is_due(clock_);
  }
  if (due) wake_worker_.notify_one();
}

void WorkerThreadAdReporter::advance(double clock) {
  bool due = false;
  {
    const std::lock_guard lock(mutex_);
    // The clock never runs backwards: at 5.0, advance(3.0) leaves it at 5.0.
    clock_ = std::max(clock_, clock);
    due = next_is_due(clock_);
  }
  if (due) wake_worker_.notify_one();
}

void WorkerThreadAdReporter::catch_up(double clock) {
  advance(clock);
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: the worker pops a report before posting it, so raising_ stands
  // for the one still in its hands.
  report_raised_.wait(lock, [&] { return !raising_ && !next_is_due(clock); });
}

bool WorkerThreadAdReporter::next_is_due(double clock) const {
  return !waiting_.empty() && is_due(waiting_.top(), clock);
}

void WorkerThreadAdReporter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_worker_.wait(lock, [&] { return stopping_ || next_is_due(clock_); });
    if (stopping_) return;
    AdReport report = waiting_.top();
    waiting_.pop();
    raising_ = true;
    // Holding the mutex during the post would block send() and advance() while the callback runs,
    // and deadlock if the callback called either.
    lock.unlock();
    post_(std::move(report));
    lock.lock();
    raising_ = false;
    report_raised_.notify_all();
  }
}

}  // namespace platform
