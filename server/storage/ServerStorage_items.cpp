// Mail, purchase receipts, client logs and tester permission.

#include "server/storage/ServerStorage.h"
#include "server/storage/ServerStorage_local.h"

namespace lumar::server
{
using detail::Done;
using detail::Fail;
using detail::Transaction;

namespace
{
// The only reward type RewardMail pays into the balance; for others it just marks the mail as
// taken.
constexpr int kRewardTypePearl = 2;
// A mail is inserted with this state, and both ListMail and RewardMail require it. RewardMail
// moves it to kMailRewarded, and no method here moves it back.
constexpr int kMailOpen = 0;
constexpr int kMailRewarded = 1;
constexpr int kMaxLogLevel = 4;
// Serves both as the ceiling for a list request and as the size used when the limit is zero or
// negative.
constexpr int kMaxLogList = 1000;

// Shared by the SELECT in ListMail and the RETURNING in RewardMail. ReadMail depends on this exact
// order, so a new column is best added at the end, together with its index there.
constexpr std::string_view kMailColumns =
    "idx, user_idx, text_ko, text_en, text_jp, text_zh_hans, text_zh_hant, reason, reward_type, reward_idx, "
    "quantity, quantity_string, state, reg_date, mailbox_type, begin_date, end_date";

// Expects a row selected with kMailColumns. The mail's idx and its dates stay 64-bit, while the
// other numbers are narrowed to the field's type.
MailRecord ReadMail(const SqlRow& r)
{
    MailRecord m;
    m.idx = r.Int(0);
    m.user_idx = static_cast<std::int32_t>(r.Int(1));
    m.text_ko = r.Text(2);
    m.text_en = r.Text(3);
    m.text_jp = r.Text(4);
    m.text_zh_hans = r.Text(5);
    m.text_zh_hant = r.Text(6);
    m.reason = static_cast<int>(r.Int(7));
    m.reward_type = static_cast<int>(r.Int(8));
    m.reward_idx = static_cast<std::int32_t>(r.Int(9));
    m.quantity = static_cast<std::int32_t>(r.Int(10));
    m.quantity_string = r.Text(11);
    m.state = static_cast<int>(r.Int(12));
    m.reg_date = r.Int(13);
    m.mailbox_type = static_cast<int>(r.Int(14));
    m.begin_date = r.Int(15);
    m.end_date = r.Int(16);
    return m;
}

// Lets a writer answer NotFoundAccount before it inserts anything. Callers use it inside their
// transaction, next to the write that depends on it.
bool AccountExists(SqlConnection& db, std::int32_t user_idx)
{
    return !db.Run("SELECT 1 FROM accounts WHERE idx = $1", {user_idx}).rows.empty();
}
} // namespace

Stored<std::vector<MailRecord>> ServerStorage::ListMail(std::int32_t user_idx, std::int64_t now)
{
    return Guarded<std::vector<MailRecord>>(
        "mail list",
        [&]
        {
            // The window includes its start and excludes its end, and an end of 0 means no end.
            // With begin 100 and end 200, the mail is listed at 100 and 199 but not at 200.
            // RewardMail repeats this condition, so change both together, or players will see
            // mails they cannot take.
            auto rows = db->Run(std::string("SELECT ") + std::string(kMailColumns) +
                                    " FROM mails WHERE user_idx = $1 AND state = $2 AND begin_date <= $3 "
                                    "AND (end_date = 0 OR end_date > $3) ORDER BY idx",
                                {user_idx, kMailOpen, now});
            std::vector<MailRecord> list;
            for (const auto& r : rows.rows)
                list.push_back(ReadMail(r));
            return Done(std::move(list));
        });
}

Stored<MailReward> ServerStorage::RewardMail(std::int32_t user_idx, std::int64_t mail_idx, std::int64_t now)
{
    return Guarded<MailReward>(
        "mail reward",
        [&]
        {
            Transaction tx(*db);
            // The check and the claim are one statement: the row changes only while it is still
            // open, so of two simultaneous calls just one gets it back. RETURNING shows the row
            // after the update, which means the mail in the answer already carries the rewarded
            // state.
            auto taken =
                db->Run(std::string("UPDATE mails SET state = $1, rewarded_at = $2 WHERE idx = $3 AND "
                                    "user_idx = $4 AND state = $5 AND begin_date <= $2 AND "
                                    "(end_date = 0 OR end_date > $2) RETURNING ") +
                            std::string(kMailColumns),
                        {kMailRewarded, now, mail_idx, user_idx, kMailOpen});
            if (taken.rows.empty())
            {
                // Runs only to choose the status. It ignores the window, so a mail taken earlier
                // still answers AlreadyExists after its end date, while an open mail that has
                // expired or not yet begun answers NotExists.
                auto mail =
                    db->Run("SELECT state FROM mails WHERE idx = $1 AND user_idx = $2", {mail_idx, user_idx});
                const bool rewarded = !mail.rows.empty() && mail.rows.front().Int(0) == kMailRewarded;
                return Fail<MailReward>(rewarded ? StorageStatus::AlreadyExists : StorageStatus::NotExists);
            }
            MailReward reward;
            reward.mail = ReadMail(taken.rows.front());
            // Other reward types, and pearl mails with a quantity of zero or less, are marked as
            // taken without a ledger line. The caller learns what the reward was from the returned
            // mail.
            if (reward.mail.reward_type == kRewardTypePearl && reward.mail.quantity > 0)
            {
                // The ledger key comes from the mail, for example "mail:42", which ties the credit
                // to that one mail. The prefix keeps it apart from the "receipt:" keys in the same
                // account's ledger.
                auto change = ApplyCash(user_idx, reward.mail.quantity, "mail",
                                        "mail:" + std::to_string(mail_idx), now);
                // Returning before Commit also gives up the state change above, so the mail stays
                // open and can be taken later.
                if (!change.ok())
                    return Fail<MailReward>(change.status);
                reward.cash = change.value.balance;
            }
            else
            {
                // Nothing was credited, but the answer still carries the current balance.
                reward.cash =
                    db->Run("SELECT cash FROM accounts WHERE idx = $1", {user_idx}).rows.at(0).Int(0);
            }
            tx.Commit();
            return Done(std::move(reward));
        });
}

Stored<std::int64_t> ServerStorage::SendMail(const MailRecord& mail, std::int64_t now)
{
    return Guarded<std::int64_t>(
        "mail send",
        [&]
        {
            Transaction tx(*db);
            if (!AccountExists(*db, mail.user_idx))
                return Fail<std::int64_t>(StorageStatus::NotFoundAccount);
            // The window is stored as given, without a check of its order. A mail with begin 200
            // and end 100 can never be listed or taken, because no time satisfies both bounds; an
            // end of 0 leaves it open for good.
            auto rows = db->Run(
                "INSERT INTO mails (user_idx, text_ko, text_en, text_jp, text_zh_hans, text_zh_hant, "
                "reason, reward_type, reward_idx, quantity, quantity_string, state, reg_date, "
                "mailbox_type, begin_date, end_date) "
                "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16) RETURNING "
                "idx",
                {mail.user_idx, mail.text_ko, mail.text_en, mail.text_jp, mail.text_zh_hans,
                 mail.text_zh_hant, mail.reason, mail.reward_type, mail.reward_idx, mail.quantity,
                 mail.quantity_string, kMailOpen, now, mail.mailbox_type, mail.begin_date, mail.end_date});
            tx.Commit();
            return Done(rows.rows.at(0).Int(0));
        });
}

Stored<ReceiptGrant> ServerStorage::RedeemReceipt(std::int32_t user_idx, const ReceiptRecord& receipt,
                                                  std::int64_t now)
{
    // Only the form is checked here: an id must be present and the amount must not be negative.
    // Proving the receipt with its store is the caller's job. Zero pearls are allowed, for a
    // purchase that only counts an item.
    if (receipt.transaction_id.empty() || receipt.cash < 0)
        return Fail<ReceiptGrant>(StorageStatus::InvalidReceipt);
    return Guarded<ReceiptGrant>(
        "receipt grant",
        [&]
        {
            Transaction tx(*db);
            // Comes before the receipt is stored, so a wrong account number does not use the
            // receipt up.
            if (!AccountExists(*db, user_idx))
                return Fail<ReceiptGrant>(StorageStatus::NotFoundAccount);
            // This INSERT is the gate for everything below and must stay ahead of the count and
            // the pearls. A second attempt conflicts with the stored row and affects none, even
            // when it comes from another account.
            auto stored = db->Run(
                "INSERT INTO receipts (platform_type, transaction_id, user_idx, order_id, product_id, "
                "receipt, reward_type, reward_idx, cash, at) "
                "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10) ON CONFLICT DO NOTHING",
                {receipt.platform_type, receipt.transaction_id, user_idx, receipt.order_id,
                 receipt.product_id, receipt.receipt, receipt.reward_type, receipt.reward_idx, receipt.cash,
                 now});
            if (stored.affected == 0)
                return Fail<ReceiptGrant>(StorageStatus::AlreadyUsedReceipt);
            // The first purchase of an item stores a count of 1 and later ones add to it, so the
            // third leaves 3. Only the count is updated, which keeps reg_date at the first
            // purchase.
            db->Run(
                "INSERT INTO purchased_items (user_idx, reward_type, reward_idx, accum_purchased_count, "
                "reg_date) "
                "VALUES ($1, $2, $3, 1, $4) ON CONFLICT (user_idx, reward_type, reward_idx) DO UPDATE SET "
                "accum_purchased_count = purchased_items.accum_purchased_count + 1",
                {user_idx, receipt.reward_type, receipt.reward_idx, now});
            ReceiptGrant grant;
            if (receipt.cash > 0)
            {
                // The platform type is part of the key, as in "receipt:1:abc", because a
                // transaction id identifies a purchase only within its platform.
                auto change = ApplyCash(
                    user_idx, receipt.cash, "receipt",
                    "receipt:" + std::to_string(receipt.platform_type) + ":" + receipt.transaction_id, now);
                // Leaving without Commit drops the receipt row and the item count along with the
                // pearls, so the same receipt can be presented again.
                if (!change.ok())
                    return Fail<ReceiptGrant>(change.status);
                grant.currentCash = change.value.balance;
            }
            else
            {
                grant.currentCash =
                    db->Run("SELECT cash FROM accounts WHERE idx = $1", {user_idx}).rows.at(0).Int(0);
            }
            // Read after the upsert and inside the transaction, so the list already includes this
            // purchase.
            grant.purchasedItems = ReadPurchasedItems(user_idx);
            tx.Commit();
            return Done(std::move(grant));
        });
}

Stored<std::int64_t> ServerStorage::AddClientLog(const ClientLogRecord& log, std::int64_t now)
{
    // Out-of-range levels are refused rather than clamped, which keeps the level filter in
    // ListClientLogs meaningful.
    if (log.log_level < 0 || log.log_level > kMaxLogLevel)
        return Fail<std::int64_t>(StorageStatus::InvalidParam);
    return Guarded<std::int64_t>(
        "client log",
        [&]
        {
            // A log without an account is stored with a null user_idx, and a given one is not
            // looked up first. The single INSERT is atomic by itself, so no Transaction is opened.
            auto rows = db->Run(
                "INSERT INTO client_logs (user_idx, platform_type, version_name, version_code, device_name, "
                "os_name, log_level, message, at) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9) RETURNING idx",
                {log.user_idx ? SqlParam(*log.user_idx) : SqlParam(nullptr), log.platform_type,
                 log.version_name, log.version_code, log.device_name, log.os_name, log.log_level, log.message,
                 now});
            return Done(rows.rows.at(0).Int(0));
        });
}

Stored<std::vector<ClientLogRecord>> ServerStorage::ListClientLogs(int minLevel, int limit)
{
    // Limits of 0, -5 and 5000 all become 1000, while 50 stays 50. A caller that asks for nothing
    // therefore gets the longest list, not an empty one.
    if (limit <= 0 || limit > kMaxLogList)
        limit = kMaxLogList;
    return Guarded<std::vector<ClientLogRecord>>(
        "client log list",
        [&]
        {
            // A minLevel of 0 or less lists every log, and one above 4 lists none, since
            // AddClientLog stores no higher level.
            auto rows = db->Run(
                "SELECT idx, user_idx, platform_type, version_name, version_code, device_name, os_name, "
                "log_level, message, at FROM client_logs WHERE log_level >= $1 ORDER BY idx DESC LIMIT $2",
                {minLevel, limit});
            std::vector<ClientLogRecord> list;
            for (const auto& r : rows.rows)
            {
                ClientLogRecord l;
                l.idx = r.Int(0);
                // Leaves the field unset for logs stored without an account, so they are not
                // mistaken for logs of account 0.
                if (!r.IsNull(1))
                    l.user_idx = static_cast<std::int32_t>(r.Int(1));
                l.platform_type = static_cast<int>(r.Int(2));
                l.version_name = r.Text(3);
                l.version_code = static_cast<std::int32_t>(r.Int(4));
                l.device_name = r.Text(5);
                l.os_name = r.Text(6);
                l.log_level = static_cast<int>(r.Int(7));
                l.message = r.Text(8);
                l.at = r.Int(9);
                list.push_back(std::move(l));
            }
            return Done(std::move(list));
        });
}

Stored<std::int64_t> ServerStorage::AddServiceLog(const ServiceLogRecord& log, std::int64_t now)
{
    return Guarded<std::int64_t>(
        "service log",
        [&]
        {
            Transaction tx(*db);
            if (!AccountExists(*db, log.user_idx))
                return Fail<std::int64_t>(StorageStatus::NotFoundAccount);
            // The form and its fields are stored exactly as passed, with no check of their
            // content.
            auto rows =
                db->Run("INSERT INTO service_logs (user_idx, form, fields, at) VALUES ($1, $2, $3, $4) "
                        "RETURNING idx",
                        {log.user_idx, log.form, log.fields, now});
            tx.Commit();
            return Done(rows.rows.at(0).Int(0));
        });
}

Stored<std::vector<ServiceLogRecord>> ServerStorage::ListServiceLogs(std::int32_t user_idx, int limit)
{
    // Applies the same rule as ListClientLogs: a limit outside 1 to 1000 becomes 1000.
    if (limit <= 0 || limit > kMaxLogList)
        limit = kMaxLogList;
    return Guarded<std::vector<ServiceLogRecord>>(
        "service log list",
        [&]
        {
            // An unknown account yields an empty list rather than an error, because nothing here
            // checks that it exists.
            auto rows =
                db->Run("SELECT idx, user_idx, form, fields, at FROM service_logs WHERE user_idx = $1 "
                        "ORDER BY idx DESC LIMIT $2",
                        {user_idx, limit});
            std::vector<ServiceLogRecord> list;
            for (const auto& r : rows.rows)
                list.push_back(
                    {r.Int(0), static_cast<std::int32_t>(r.Int(1)), r.Text(2), r.Text(3), r.Int(4)});
            return Done(std::move(list));
        });
}

Stored<bool> ServerStorage::SetMasterPermission(std::int32_t user_idx, int player_role)
{
    return Guarded<bool>(
        "tester permission",
        [&]
        {
            Transaction tx(*db);
            if (!AccountExists(*db, user_idx))
                return Fail<bool>(StorageStatus::NotFoundAccount);
            // Two places hold a role: master_permissions has what was granted, accounts has what
            // is in effect. Taking a role away must clear both, or ApplyMasterPermission could
            // bring it back.
            if (player_role == 0)
            {
                db->Run("DELETE FROM master_permissions WHERE user_idx = $1", {user_idx});
                db->Run("UPDATE accounts SET player_role = 0 WHERE idx = $1", {user_idx});
            }
            else
            {
                // Keeps one grant per account, the latest replacing the one before. Granting 5 to
                // a player with role 0 stores 5 here and sets the account to 1 until
                // ApplyMasterPermission raises it to 5. If 3 is granted after that, the account
                // stays at 5 until the next apply, since the update below touches only role 0.
                db->Run("INSERT INTO master_permissions (user_idx, player_role) VALUES ($1, $2) "
                        "ON CONFLICT (user_idx) DO UPDATE SET player_role = excluded.player_role",
                        {user_idx, player_role});
                // A grant makes the account a tester at once (its tools then ask for the granted role).
                db->Run("UPDATE accounts SET player_role = 1 WHERE idx = $1 AND player_role = 0", {user_idx});
            }
            tx.Commit();
            return Done(true);
        });
}

Stored<MasterPermission> ServerStorage::ApplyMasterPermission(std::int32_t user_idx)
{
    return Guarded<MasterPermission>(
        "tester permission apply",
        [&]
        {
            Transaction tx(*db);
            auto granted =
                db->Run("SELECT player_role FROM master_permissions WHERE user_idx = $1", {user_idx});
            // A withdrawn grant ends here too, because SetMasterPermission deletes the row when
            // the role is 0.
            if (granted.rows.empty())
                return Fail<MasterPermission>(StorageStatus::NotExists);
            const auto role = static_cast<int>(granted.rows.front().Int(0));
            // The grant row is not consumed, so applying again sets the same role and is harmless
            // to repeat. RETURNING fetches the balance for the answer without a second query.
            auto updated = db->Run("UPDATE accounts SET player_role = $1 WHERE idx = $2 RETURNING cash",
                                   {role, user_idx});
            tx.Commit();
            return Done(MasterPermission{role, updated.rows.at(0).Int(0)});
        });
}
} // namespace lumar::server
