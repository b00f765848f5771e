/*
 * Checks how an injector builds objects and fills their `Inject` fields, using small types that
 * need one another. Single instances are made on first request together with what they hold, a
 * child injector falls back on its parent, and wiring mistakes throw.
 */
#include "platform/injection/Injector.h"

#include <gmock/gmock.h>

namespace zelk {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Bank;

/// Uses the bank while it is being built, though the bank holds it in turn.
struct Wallet {
    Wallet();
    Inject<Bank> bank;
    int coins = 0;
};

struct Bank {
    Inject<Wallet> wallet;
    int gift = 500;
};

// Defined down here because it needs the whole of `Bank`. There `wallet` is initialised before
// `gift`, so reading 500 requires that a bank asked for first has finished its fields before the
// wallet is built.
Wallet::Wallet() {
    coins = bank->gift;
}

TEST(Injector, ACycleOfSingleInstancesResolvesFromEitherEnd) {
    for (const bool bankFirst : {false, true}) {
        Injector injector;
        injector.mapSingleton<Wallet>();
        injector.mapSingleton<Bank>();
        if (bankFirst)
            injector.get<Bank>();
        EXPECT_EQ(injector.get<Wallet>()->coins, 500);
        EXPECT_EQ(injector.get<Bank>()->wallet.get(), injector.get<Wallet>());
    }
}

struct Journal {
    std::vector<std::string> lines;
};

struct Engine {
    Engine() { journal->lines.emplace_back("engine made"); }
    ~Engine() { journal->lines.emplace_back("engine gone"); }
    Inject<Journal> journal;
};

struct Car {
    ~Car() { engine->journal->lines.emplace_back("car gone"); }
    Inject<Engine> engine;
};

TEST(Injector, WhatAnObjectHoldsIsMadeWithItAndOutlivesIt) {
    Journal journal;
    {
        // The inner block destroys the injector while the journal, which it was only lent, lives
        // on to record it.
        Injector injector;
        injector.mapValue(&journal);
        injector.mapSingleton<Car>();
        injector.mapSingleton<Engine>();
        EXPECT_TRUE(journal.lines.empty());
        injector.get<Car>();
        EXPECT_EQ(journal.lines.size(), 1);
    }
    // The car was mapped first, yet it goes first too: its destructor still writes through the
    // engine.
    EXPECT_THAT(journal.lines, testing::ElementsAre("engine made", "car gone", "engine gone"));
}

TEST(Injector, AChildSharesItsParentsInstancesAndKeepsItsOwn) {
    Injector parent;
    parent.mapSingleton<Journal>();
    parent.mapSingleton<Engine>();
    Injector child(&parent);
    child.mapSingleton<Journal>();
    child.mapSingleton<Car>();

    // Only the parent maps the engine, so it is wired with the parent's journal. `instantiate`
    // instead builds a separate engine in the child, with the child's journal.
    EXPECT_EQ(child.get<Car>()->engine.get(), parent.get<Engine>());
    EXPECT_EQ(parent.get<Engine>()->journal.get(), parent.get<Journal>()) << "though the child asked first";
    EXPECT_EQ(child.instantiate<Engine>()->journal.get(), child.get<Journal>());
    EXPECT_FALSE(parent.hasMapping<Car>());
}

TEST(Injector, WiringFaultsNameTheType) {
    Injector injector;
    // The bank itself needs no mapping to be instantiated; its `wallet` field does.
    EXPECT_THAT([&] { injector.instantiate<Bank>(); },
                ThrowsMessage<std::logic_error>(HasSubstr("Wallet has no mapping")));
    EXPECT_THAT([] { Bank bank; }, ThrowsMessage<std::logic_error>(HasSubstr("no injector is building")));
}

} // namespace
} // namespace zelk
