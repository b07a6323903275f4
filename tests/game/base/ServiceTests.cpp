/*
 * Checks the registry that holds one implementation per interface: Get throws while none is
 * installed, and scoped guards install one and put the previous state back. The installed state is
 * shared by the whole program, so each test has to leave both interfaces empty for the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/base/Service.h"

namespace ExpansionMap
{
namespace
{
struct IGreeter
{
    // The first test looks for this text in the message of the error.
    static constexpr std::string_view kServiceName = "IGreeter";
    virtual ~IGreeter() = default;
    virtual std::string Greet() = 0;
};
struct ICounter
{
    static constexpr std::string_view kServiceName = "ICounter";
    virtual ~ICounter() = default;
    virtual int Next() = 0;
};
struct Greeter : IGreeter
{
    explicit Greeter(std::string w) : word(std::move(w)) {}
    std::string Greet() override { return word; }
    std::string word;
};
struct Counter : ICounter
{
    int Next() override { return ++n; }
    int n = 0;
};

TEST(Service, AMissingInterfaceIsAnErrorThatNamesIt)
{
    ASSERT_FALSE(Service<IGreeter>::Installed());
    try
    {
        Service<IGreeter>::Get();
        FAIL() << "Get without an implementation must throw";
    }
    catch (const std::logic_error& e)
    {
        EXPECT_NE(std::string(e.what()).find("IGreeter"), std::string::npos) << e.what();
    }
}

TEST(Service, ScopedGuardsInstallAndPutBackWhatWasThereInOrder)
{
    // Declared before the guards, so the implementations are destroyed after them.
    Greeter outer("outer");
    Greeter inner("inner");
    Counter counter;
    {
        ScopedServices<IGreeter> first(outer);
        EXPECT_EQ(Service<IGreeter>::Get().Greet(), "outer");
        {
            ScopedServices<IGreeter, ICounter> second(inner, counter);
            EXPECT_EQ(Service<IGreeter>::Get().Greet(), "inner");
            // A first count of 1 shows that the call reached this fresh counter.
            EXPECT_EQ(Service<ICounter>::Get().Next(), 1);
        }
        EXPECT_EQ(Service<IGreeter>::Get().Greet(), "outer");
        // Nothing was installed for this interface before the inner guard, so putting back means
        // empty again.
        EXPECT_FALSE(Service<ICounter>::Installed());
    }
    EXPECT_FALSE(Service<IGreeter>::Installed());
}
} // namespace
} // namespace ExpansionMap
