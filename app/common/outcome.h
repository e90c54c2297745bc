#pragma once
// A failure the program recovers from travels as a value: what a reader or a step made, or the
// fault that stopped it. Errors that end a procedure travel as exceptions and are trapped where
// traps.h says; programming errors are never caught.
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace app {

// What stopped a reader or a step, as a box tells it: the file, the record within it and why.
struct Fault {
  std::string file;     // as the platform writes paths; empty when no file is at fault
  std::string record;   // "record 3", "line 12", the step that failed ...; empty when the whole
                        // file is at fault
  std::string reason;   // in words, without a closing full stop

  // "<file>, <record>: <reason>" with the parts that are empty left out, for a sentence that
  // goes on.
  std::string phrase() const;
  // The same as a sentence of its own, with its full stop.
  std::string text() const { return phrase() + "."; }
};

// A value, or the fault that stopped it being made. A command whose top tells its faults in
// more ways than one box (a creation) gives them as a fault type of its own, which holds a Fault.
// An outcome is looked at: one dropped unread would be a failure reported as success.
template <class T, class F = Fault>
class [[nodiscard]] Outcome {
public:
  Outcome(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Outcome(F fault) : state_(std::in_place_index<1>, std::move(fault)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& operator*() { return std::get<0>(state_); }
  const T& operator*() const { return std::get<0>(state_); }
  T* operator->() { return &std::get<0>(state_); }
  const T* operator->() const { return &std::get<0>(state_); }
  const F& fault() const { return std::get<1>(state_); }

private:
  std::variant<T, F> state_;
};

// A step that makes nothing but may fail.
using Done = Outcome<std::monostate>;
[[nodiscard]] inline Done Succeeded() { return Done(std::monostate{}); }

} // namespace app
