// Accounts, login tokens, and the link and change of account.

#include "server/storage/ServerStorage.h"
#include "server/storage/ServerStorage_local.h"

namespace lumar::server
{
using detail::Done;
using detail::Fail;
using detail::Transaction;

namespace
{
// Letters and digits for an account's text id: 36 symbols, 20 drawn per id. Login matches that id
// together with idx, so changing the alphabet affects only new accounts.
constexpr std::string_view kIdAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
// With I, O, 0 and 1 left out, 24 letters and 8 digits remain. Eight draws from 32 symbols give
// 2^40 possible tags, so a clash is rare but must still be handled in CreateAccount.
constexpr std::string_view kTagAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789"; // no look-alikes
// Sizes both login tokens and link secrets. Both are stored only as SHA-256 hashes, so the text
// handed to the client cannot be read back from the database.
constexpr int kTokenBytes = 32;
} // namespace

// Builds the full record from three queries: the account row, its social ids and its purchased
// items. An unknown idx gives nullopt after the first query, and each caller picks its own status
// for that.
std::optional<AccountRecord> ServerStorage::ReadAccount(std::int32_t user_idx)
{
    // The fields below are read by position, so a column added or moved here must be matched in
    // the Int and Text indexes.
    auto rows = db->Run(
        "SELECT idx, id, platform, state, cash, reg_date, cs_code, player_role, runtime_client_option "
        "FROM accounts WHERE idx = $1",
        {user_idx});
    if (rows.rows.empty())
        return std::nullopt;
    const SqlRow& r = rows.rows.front();
    AccountRecord a;
    a.idx = static_cast<std::int32_t>(r.Int(0));
    a.id = r.Text(1);
    a.platform = r.Text(2);
    a.state = static_cast<int>(r.Int(3));
    a.cash = r.Int(4);
    a.reg_date = r.Int(5);
    a.cs_code = r.Text(6);
    a.player_role = static_cast<int>(r.Int(7));
    a.runtimeClientOption = r.Text(8);
    // Platform type and id break ties between links made in the same millisecond, which keeps the
    // order stable from one read to the next.
    auto socials =
        db->Run("SELECT user_idx, platform_type, platform_id, nickname, reg_date FROM social_accounts "
                "WHERE user_idx = $1 ORDER BY reg_date, platform_type, platform_id",
                {user_idx});
    for (const auto& s : socials.rows)
        a.socialAccounts.push_back({static_cast<std::int32_t>(s.Int(0)), static_cast<int>(s.Int(1)),
                                    s.Text(2), s.Text(3), s.Int(4)});
    a.purchasedItems = ReadPurchasedItems(user_idx);
    return a;
}

std::vector<PurchasedItemRecord> ServerStorage::ReadPurchasedItems(std::int32_t user_idx)
{
    auto rows =
        db->Run("SELECT reward_type, reward_idx, accum_purchased_count, reg_date FROM purchased_items "
                "WHERE user_idx = $1 ORDER BY reward_type, reward_idx",
                {user_idx});
    std::vector<PurchasedItemRecord> list;
    for (const auto& r : rows.rows)
        list.push_back({static_cast<int>(r.Int(0)), static_cast<std::int32_t>(r.Int(1)),
                        static_cast<std::int32_t>(r.Int(2)), r.Int(3)});
    return list;
}

// Must run inside the caller's transaction: a failure after the first INSERT has to take the new
// account row with it, or an account nobody can reach would remain.
std::int32_t ServerStorage::CreateAccount(int platform_type, const std::string& platform_id,
                                          const std::string& nickname, std::int64_t now)
{
    try
    {
        // The columns not named here, such as cash, state and player_role, start at the defaults
        // of the table.
        auto created =
            db->Run("INSERT INTO accounts (id, platform, reg_date, cs_code) VALUES ($1, $2, $3, $4) "
                    "RETURNING idx",
                    {detail::RandomText(kIdAlphabet, 20), std::to_string(platform_type), now,
                     detail::RandomText(kTagAlphabet, 8)});
        const auto user_idx = static_cast<std::int32_t>(created.rows.at(0).Int(0));
        if (platform_id.empty()) // a device without an identity: the kept ids find the account later
            return user_idx;
        auto linked =
            db->Run("INSERT INTO social_accounts (platform_type, platform_id, user_idx, nickname, reg_date) "
                    "VALUES ($1, $2, $3, $4, $5) ON CONFLICT DO NOTHING",
                    {platform_type, platform_id, user_idx, nickname, now});
        // ON CONFLICT DO NOTHING reports a taken social id as zero affected rows instead of an
        // error. Throwing abandons the account just inserted, and a fresh run of Login then finds
        // the other server's account by its social id.
        if (linked.affected == 0) // another server made this device's account meanwhile
            throw StorageError(StorageError::Kind::Retry, "storage: two first logins of one device raced");
        return user_idx;
    }
    catch (const StorageError& e)
    {
        // Drawing again on the spot would not work on PostgreSQL, where a failed statement aborts
        // the whole transaction. The error therefore leaves as Retry, since a new run draws new
        // values. The Retry thrown above is not a Constraint and passes through unchanged.
        if (e.kind == StorageError::Kind::Constraint) // a drawn id or tag was taken
            throw StorageError(StorageError::Kind::Retry, e.what());
        throw;
    }
}

// Renames the row in place, so the account, nickname and date stay attached to it. Callers run
// this before they look up `platform_id`; otherwise a returning player would seem unknown and
// Login would create a second account.
void ServerStorage::AdoptLegacySocialId(int platform_type, const std::string& legacy,
                                        const std::string& platform_id)
{
    if (legacy.empty() || legacy == platform_id)
        return;
    // When both ids already have rows, NOT EXISTS makes this a no-op: the legacy row stays as it
    // is and the later lookup finds the owner of `platform_id`.
    db->Run("UPDATE social_accounts SET platform_id = $1 WHERE platform_type = $2 AND platform_id = $3 "
            "AND NOT EXISTS (SELECT 1 FROM social_accounts WHERE platform_type = $2 AND platform_id = $1)",
            {platform_id, platform_type, legacy});
}

std::string ServerStorage::IssueToken(std::int32_t user_idx, std::int64_t now)
{
    std::string token = detail::RandomHex(kTokenBytes);
    // Clears only this account's expired sessions. Tokens still in their lifetime stay valid, so a
    // login on a second device does not end the first one's session.
    db->Run("DELETE FROM sessions WHERE user_idx = $1 AND expires_at <= $2", {user_idx, now});
    // With the default lifetime of 86,400,000 ms, a token issued at 1,000,000 expires at
    // 87,400,000. CheckToken already refuses it at that exact millisecond.
    db->Run("INSERT INTO sessions (token_hash, user_idx, issued_at, expires_at) VALUES ($1, $2, $3, $4)",
            {detail::Sha256Hex(token), user_idx, now, now + options.tokenLifetimeMs});
    return token;
}

Stored<LoginResult> ServerStorage::Login(const LoginRequest& request, std::int64_t now)
{
    // A zero user_idx and an absent or empty dbid both count as not sent. Sending 7 without a dbid
    // is refused before the database is touched, rather than treated as a guest login that would
    // create an account.
    const bool hasIdx = request.user_idx != 0;
    const bool hasDbid = request.dbid && !request.dbid->empty();
    if (hasIdx != hasDbid)
        return Fail<LoginResult>(StorageStatus::InvalidParam);
    return Guarded<LoginResult>(
        "login",
        [&]
        {
            Transaction tx(*db);
            LoginResult result;
            std::int32_t user_idx = 0;
            if (hasIdx)
            {
                // Both values must match one row, so the account number alone does not log in. On
                // this path the request's platform id is ignored: it is neither compared nor
                // linked.
                auto found = db->Run("SELECT idx FROM accounts WHERE idx = $1 AND id = $2",
                                     {request.user_idx, *request.dbid});
                if (found.rows.empty())
                    return Fail<LoginResult>(StorageStatus::NotExistsAccount);
                user_idx = request.user_idx;
            }
            else if (request.platform_id.empty())
            {
                // No social row is written for an empty platform id, so a later login reaches this
                // account only through the idx and id returned here. Repeating the request without
                // them creates another account.
                user_idx = CreateAccount(request.platform_type, request.platform_id, request.nickname, now);
                result.created = true;
            }
            else
            {
                AdoptLegacySocialId(request.platform_type, request.legacy_platform_id, request.platform_id);
                auto found = db->Run(
                    "SELECT user_idx FROM social_accounts WHERE platform_type = $1 AND platform_id = $2",
                    {request.platform_type, request.platform_id});
                if (!found.rows.empty())
                    user_idx = static_cast<std::int32_t>(found.rows.front().Int(0));
                else
                {
                    user_idx =
                        CreateAccount(request.platform_type, request.platform_id, request.nickname, now);
                    result.created = true;
                }
            }
            result.token = IssueToken(user_idx, now);
            // value() relies on the row having been found or inserted earlier in this same
            // transaction.
            result.user = ReadAccount(user_idx).value();
            result.playdata = ReadPlayData(user_idx);
            tx.Commit();
            return Done(std::move(result));
        });
}

Stored<std::int32_t> ServerStorage::CheckToken(std::string_view token, std::int64_t now)
{
    if (token.empty())
        return Fail<std::int32_t>(StorageStatus::TokenExpired);
    return Guarded<std::int32_t>("token check",
                                 [&]
                                 {
                                     auto rows = db->Run(
                                         "SELECT user_idx, expires_at FROM sessions WHERE token_hash = $1",
                                         {detail::Sha256Hex(token)});
                                     // Unknown and expired tokens get the same answer. An expired
                                     // row is left in place here; IssueToken removes it at the
                                     // account's next login.
                                     if (rows.rows.empty() || rows.rows.front().Int(1) <= now)
                                         return Fail<std::int32_t>(StorageStatus::TokenExpired);
                                     return Done(static_cast<std::int32_t>(rows.rows.front().Int(0)));
                                 });
}

Stored<AccountRecord> ServerStorage::GetAccount(std::int32_t user_idx)
{
    return Guarded<AccountRecord>("account read",
                                  [&]
                                  {
                                      auto account = ReadAccount(user_idx);
                                      // The status differs from Login, which answers
                                      // NotExistsAccount when the kept ids match no account.
                                      if (!account)
                                          return Fail<AccountRecord>(StorageStatus::NotFoundAccount);
                                      return Done(std::move(*account));
                                  });
}

Stored<LinkResult> ServerStorage::LinkAccount(std::int32_t user_idx, int platform_type,
                                              const std::string& platform_id, const std::string& nickname,
                                              std::int64_t now, const std::string& legacy_platform_id)
{
    if (platform_id.empty())
        return Fail<LinkResult>(StorageStatus::InvalidParam);
    return Guarded<LinkResult>(
        "account link",
        [&]
        {
            Transaction tx(*db);
            // Read first to prove the account exists, and kept as the answer for the cases that
            // add no link.
            auto user = ReadAccount(user_idx);
            if (!user)
                return Fail<LinkResult>(StorageStatus::NotFoundAccount);
            LinkResult result;
            // Has to precede the owner lookup. If another account still held the id under its
            // legacy form, the lookup would find no owner and the id would be linked twice under
            // two spellings.
            AdoptLegacySocialId(platform_type, legacy_platform_id, platform_id);
            auto owner =
                db->Run("SELECT user_idx FROM social_accounts WHERE platform_type = $1 AND platform_id = $2",
                        {platform_type, platform_id});
            // There are three outcomes: a free id is linked, an id of another account yields a
            // secret, and an id this account already holds falls through both branches without a
            // new row.
            if (owner.rows.empty())
            {
                auto linked = db->Run(
                    "INSERT INTO social_accounts (platform_type, platform_id, user_idx, nickname, reg_date) "
                    "VALUES ($1, $2, $3, $4, $5) ON CONFLICT DO NOTHING",
                    {platform_type, platform_id, user_idx, nickname, now});
                // Someone else linked the id between the lookup and this INSERT. A fresh run sees
                // that owner and takes the matching branch.
                if (linked.affected == 0)
                    throw StorageError(StorageError::Kind::Retry,
                                       "storage: two links of one social id raced");
                // The first read predates the new link, so the record is read again to include it.
                user = ReadAccount(user_idx);
            }
            else if (const auto other = static_cast<std::int32_t>(owner.rows.front().Int(0));
                     other != user_idx)
            {
                // No link is made here. The caller gets both accounts' data to choose from, and
                // only ChangeAccount acts on the choice.
                result.situation = 1;
                result.secret = detail::RandomHex(kTokenBytes);
                // Sweeps expired secrets of all accounts, not just this one's.
                db->Run("DELETE FROM link_secrets WHERE expires_at <= $1", {now});
                // The row binds the secret to the account that asked and to the one it leads to.
                // By default it lasts 1,800,000 ms.
                db->Run(
                    "INSERT INTO link_secrets (secret_hash, user_idx, other_user_idx, expires_at) VALUES "
                    "($1, $2, $3, $4)",
                    {detail::Sha256Hex(result.secret), user_idx, other, now + options.linkSecretLifetimeMs});
                result.other_user = ReadAccount(other);
                result.otherUserData = ReadPlayData(other);
            }
            result.user = std::move(*user);
            result.userData = ReadPlayData(user_idx);
            tx.Commit();
            return Done(std::move(result));
        });
}

Stored<ChangeAccountResult> ServerStorage::ChangeAccount(std::int32_t user_idx, std::string_view secret,
                                                         std::string_view platform_id, std::int64_t now)
{
    if (secret.empty() || platform_id.empty())
        return Fail<ChangeAccountResult>(StorageStatus::InvalidParam);
    return Guarded<ChangeAccountResult>(
        "account change",
        [&]
        {
            Transaction tx(*db);
            // Used up only by the holder of a social id of the account it leads to.
            auto used =
                db->Run("DELETE FROM link_secrets WHERE secret_hash = $1 AND user_idx = $2 AND EXISTS "
                        "(SELECT 1 FROM social_accounts s WHERE s.user_idx = link_secrets.other_user_idx "
                        "AND s.platform_id = $3) RETURNING other_user_idx, expires_at",
                        {detail::Sha256Hex(secret), user_idx, platform_id});
            // Covers a secret that is unknown, already used or issued to another account, and a
            // platform id the target does not hold. Because DELETE with RETURNING checks and
            // consumes in one statement, two simultaneous calls cannot both get the row.
            if (used.rows.empty())
                return Fail<ChangeAccountResult>(StorageStatus::InvalidParam);
            if (used.rows.front().Int(1) <= now)
            {
                // Committing on this failure path is deliberate: it keeps the deletion, so the
                // expired secret is gone.
                tx.Commit();
                return Fail<ChangeAccountResult>(StorageStatus::InvalidParam);
            }
            const auto other = static_cast<std::int32_t>(used.rows.front().Int(0));
            ChangeAccountResult result;
            // The token is for the target account. The calling account keeps its data and its own
            // sessions.
            result.token = IssueToken(other, now);
            result.user = ReadAccount(other).value();
            result.serverDataList = ReadPlayData(other);
            tx.Commit();
            return Done(std::move(result));
        });
}
} // namespace lumar::server
