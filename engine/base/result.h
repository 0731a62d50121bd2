#pragma once

#include <string>
#include <utility>
#include <variant>

// The engine's one way for a routine of its value interface to fail: it returns
// a Result, which holds either the value or the message saying why there is
// none (a designer's validation message, "stopped", a file's reason). Nothing
// is thrown for a failure the caller is expected to handle.

// The message of a failed routine, for constructing a Result that holds none.
struct Failure {
    std::string message;
};

// The value of type T, or the message of a Failure.
template <class T>
class [[nodiscard]] Result {
public:
    // Implicit, so that a routine may `return value;` or `return Failure{why};`.
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure.message)) {}

    bool HasValue() const { return state_.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    // Only with HasValue().
    T& Value() & { return std::get<0>(state_); }
    const T& Value() const& { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    // Only without a value: why there is none.
    const std::string& Message() const { return std::get<1>(state_); }

private:
    std::variant<T, std::string> state_;
};

// What a routine that has nothing to return but may fail returns.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : message_(std::move(failure.message)), failed_(true) {}

    bool HasValue() const { return !failed_; }
    explicit operator bool() const { return HasValue(); }
    // Only without a value: why it failed.
    const std::string& Message() const { return message_; }

private:
    std::string message_;
    bool failed_ = false;
};
