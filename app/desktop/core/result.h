// The one result type of the host: a value, or the text of the error that stopped it. Every
// fallible function of the core returns one (Result<void> when there is no value), so that the
// error's text travels to the caller that can log it or answer with it.
//
// The texts' language:
// - protocol errors (what the updater, the bridge and the page calls answer: "invalid updater
//   binary", "Call refused: ...") are in English, and tests compare them exactly;
// - texts for the reader (the start-up failure, the window's own labels, the log lines a reader
//   may be asked to send) are in Portuguese;
// - the page never shows a host error's text: a page turns a rejected call into its own
//   Portuguese message.
#pragma once
#include <string>
#include <utility>
#include <variant>

namespace alv {

// A failure's text, convertible to a Result of any type: `return fail("...")`.
struct Failure {
  std::string error;
};
inline Failure fail(std::string error) { return Failure{std::move(error)}; }

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Failure f) : state_(std::in_place_index<1>, std::move(f.error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // The value; only when ok().
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  // The error's text; empty when ok().
  const std::string& error() const {
    static const std::string none;
    return ok() ? none : std::get<1>(state_);
  }

 private:
  std::variant<T, std::string> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure f) : failed_(true), error_(std::move(f.error)) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }  // empty when ok()

 private:
  bool failed_ = false;
  std::string error_;
};

}  // namespace alv
