#pragma once

#include <optional>
#include <string>
#include <utility>

namespace lumar::resources
{
enum class LoadError
{
    None,
    NotFound,    // no file for the path under the content root
    InvalidPath, // absolute, or leaves the content root ("..")
    ReadFailed,  // the file exists but could not be read
    ParseFailed, // the file is not valid for its kind (JSON, CSV, prefab, ...)
    NoLoader     // no loader registered for the requested kind
};

// A loaded value or the reason it could not be loaded, with a message naming the path.
template <class T> class LoadResult
{
public:
    LoadResult(T value) : value_(std::move(value)) {}
    static LoadResult Failure(LoadError error, std::string message)
    {
        LoadResult r;
        r.error_ = error;
        r.message_ = std::move(message);
        return r;
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    LoadError error() const { return error_; }
    const std::string& message() const { return message_; }

    T& value() & { return *value_; }
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    T& operator*() & { return *value_; }
    const T& operator*() const& { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T value_or(T fallback) const& { return value_ ? *value_ : std::move(fallback); }

private:
    LoadResult() = default;
    std::optional<T> value_;
    LoadError error_ = LoadError::None;
    std::string message_;
};
} // namespace lumar::resources
