/*
 * Checks the record of purchases that are paid for but not yet delivered, including what happens
 * when its file is damaged or cannot be written. Ledgers are built on a temporary folder, and the
 * damage is written straight into the file.
 */
#include "engine/core/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "host/PurchaseLedger.h"
#include "support/DrivenGame.h"

TEST(PurchaseLedger, APurchaseIsOwedFromItsConfirmationUntilItIsDeliveredAndThatOutlivesTheProcess) {
    const TemporaryFolder folder;
    // A new ledger is built for each call, so only the file can carry the purchase from one to the
    // next, as after a restart.
    const OwedPurchase first = PurchaseLedger(folder.Path()).Take("diamond_1").value();
    const OwedPurchase second = PurchaseLedger(folder.Path()).Take("diamond_1").value();
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(PurchaseLedger(folder.Path()).Owed(), (std::vector<OwedPurchase>{first, second}));

    PurchaseLedger(folder.Path()).MarkDelivered(first.id);
    // An unknown id must change nothing; the second purchase stays owed.
    PurchaseLedger(folder.Path()).MarkDelivered("an id never taken");
    EXPECT_EQ(PurchaseLedger(folder.Path()).Owed(), std::vector<OwedPurchase>{second});
}

TEST(PurchaseLedger, ADamagedRecordIsKeptAsideAndTheNextPurchaseIsStillTaken) {
    const TemporaryFolder folder;
    const std::string file = folder.Path() / PurchaseLedger::kFileName;
    WriteFile(file, R"({"purchases": [{"id": "a", "key": 3)");
    const PurchaseLedger ledger(folder.Path());
    EXPECT_EQ(ledger.Owed(), std::vector<OwedPurchase>{});
    EXPECT_EQ(ReadFile(file + ".damaged"), R"({"purchases": [{"id": "a", "key": 3)");
    EXPECT_EQ(ledger.Take("diamond_2")->key, "diamond_2");
    EXPECT_EQ(ledger.Owed()->size(), 1u);
}

// No record, no payment: the game must not hear of a purchase that no start could hand over again.
TEST(PurchaseLedger, APurchaseThatCannotBeRecordedIsNotTakenAndThePlayerIsTold) {
    DrivenGame game;
    game.GetDriver().SkipBoot();
    const TemporaryFolder folder;
    // A plain file stands where the ledger expects its folder, so no record can be written.
    WriteFile(folder.Path() / "file", "");
    const PurchaseLedger ledger(folder.Path() / "file");
    int heard = 0;
    // Confirming returns a callable, run here at once; the callback must stay silent when
    // recording fails.
    ledger.Confirming("diamond_1", [&](const OwedPurchase&) { ++heard; })();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(ledger.Owed(), std::vector<OwedPurchase>{});
    EXPECT_EQ(game.GetHost().record.toasts, std::vector<std::string>{"购买未完成：无法记录这笔购买，未扣款"});
}

// A second damage must not take the first damaged text away, and a damaged entry must not stop the start.
TEST(PurchaseLedger, EachDamagedRecordIsKeptAsideApartAndAWrongKindOfEntryCountsAsDamage) {
    const TemporaryFolder folder;
    const std::string file = folder.Path() / PurchaseLedger::kFileName;
    const PurchaseLedger ledger(folder.Path());
    // Valid JSON, but "delivered" holds a text, which must count as damage just like the cut-off
    // second record.
    const std::string first = R"({"purchases": [{"id": "a", "key": "diamond_1", "delivered": "maybe"}]})";
    const std::string second = R"({"purchases": [{"id": "b", "key": "diamond_2")";
    WriteFile(file, first);
    EXPECT_EQ(ledger.Owed(), std::vector<OwedPurchase>{});
    WriteFile(file, second);
    EXPECT_EQ(ledger.Owed(), std::vector<OwedPurchase>{});
    EXPECT_EQ(ReadFile(file + ".damaged"), first);
    EXPECT_EQ(ReadFile(file + ".damaged2"), second);
}
