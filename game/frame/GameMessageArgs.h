#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ExpansionMap
{

// The argument array of one game message: each value keeps its own type (an enumeration value
// travels as its enumeration, never as a bare integer); rows, records and components travel as
// pointers. The array belongs to the sender; handlers only read it.
using GameMessageArgs = std::vector<std::any>;

// A handler of one game message.
using GameMessageHandler = std::function<void(const GameMessageArgs&)>;

// The shared empty array of the messages without arguments.
const GameMessageArgs& EmptyGameMessageArgs();

// Boxes the values, in order, into a new argument array.
template <class... T> GameMessageArgs MakeGameMessageArgs(T&&... values)
{
    GameMessageArgs args;
    args.reserve(sizeof...(T));
    (args.emplace_back(std::forward<T>(values)), ...);
    return args;
}

// The argument at `index` read as `T`. Throws std::out_of_range for a missing position and
// std::bad_any_cast for a value of another type; either ends the dispatch and reaches the sender.
template <class T> const T& GetGameMessageArg(const GameMessageArgs& args, std::size_t index)
{
    if (index >= args.size())
    {
        throw std::out_of_range("game message argument " + std::to_string(index) + " is missing");
    }
    const T* value = std::any_cast<T>(&args[index]);
    if (value == nullptr)
    {
        throw std::bad_any_cast();
    }
    return *value;
}

} // namespace ExpansionMap
