#pragma once

namespace ExpansionMap
{

// Base of a plain class with one shared instance, made with T's default constructor on first use
// and kept for the life of the process.
template <class T> class CSingleton
{
public:
    static T& Instance()
    {
        static T instance;
        return instance;
    }

protected:
    CSingleton() = default;
};

} // namespace ExpansionMap
