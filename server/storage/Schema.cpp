/*
 * Holds the SQL that builds the database in three steps and spells it for SQLite or PostgreSQL.
 * The scripts are written once with markers in braces; SchemaMigrations passes each through Spell
 * and returns them in version order. ServerStorage::Migrate runs only the scripts a database has
 * not had, so an edit to an old script does not reach databases already past it, and a schema
 * change needs a new script at the end. The storage code leans on constraints set here: UNIQUE
 * (user_idx, request_id) stops a request from being booked twice, and the reference to accounts
 * reveals an unknown account.
 */
#include "server/storage/Schema.h"

#include <string_view>
#include <utility>

namespace lumar::server
{
namespace
{
// Written once with type words that each engine spells its own way.
constexpr std::string_view kVersion1 = R"sql(
CREATE TABLE accounts (
  idx {ACCOUNT_ID},
  id TEXT NOT NULL UNIQUE,
  platform TEXT NOT NULL DEFAULT '',
  state {INT} NOT NULL DEFAULT 0,
  cash {INT} NOT NULL DEFAULT 0 CHECK (cash >= 0),
  reg_date {INT} NOT NULL,
  cs_code TEXT NOT NULL UNIQUE,
  player_role {INT} NOT NULL DEFAULT 0,
  runtime_client_option TEXT NOT NULL DEFAULT ''
);
CREATE TABLE social_accounts (
  platform_type {INT} NOT NULL,
  platform_id TEXT NOT NULL,
  user_idx INTEGER NOT NULL REFERENCES accounts (idx),
  nickname TEXT NOT NULL DEFAULT '',
  reg_date {INT} NOT NULL,
  PRIMARY KEY (platform_type, platform_id)
);
CREATE INDEX social_accounts_user ON social_accounts (user_idx);
CREATE TABLE sessions (
  token_hash TEXT PRIMARY KEY,
  user_idx INTEGER NOT NULL REFERENCES accounts (idx),
  issued_at {INT} NOT NULL,
  expires_at {INT} NOT NULL
);
CREATE INDEX sessions_user ON sessions (user_idx);
CREATE TABLE link_secrets (
  secret_hash TEXT PRIMARY KEY,
  user_idx INTEGER NOT NULL REFERENCES accounts (idx),
  other_user_idx INTEGER NOT NULL REFERENCES accounts (idx),
  expires_at {INT} NOT NULL
);
CREATE TABLE playdata (
  user_idx INTEGER NOT NULL REFERENCES accounts (idx),
  tank_id INTEGER NOT NULL,
  playdata TEXT NOT NULL,
  timestamp {INT} NOT NULL,
  PRIMARY KEY (user_idx, tank_id)
);
CREATE TABLE cash_ledger (
  idx {ROW_ID},
  user_idx INTEGER NOT NULL REFERENCES accounts (idx),
  delta {INT} NOT NULL,
  balance {INT} NOT NULL CHECK (balance >= 0),
  reason TEXT NOT NULL,
  request_id TEXT,
  at {INT} NOT NULL,
  UNIQUE (user_idx, request_id)
);
CREATE TABLE mails (
  idx {ROW_ID},
  user_idx INTEGER NOT NULL REFERENCES accounts (idx),
  text_ko TEXT NOT NULL DEFAULT '',
  text_en TEXT NOT NULL DEFAULT '',
  text_jp TEXT NOT NULL DEFAULT '',
  text_zh_hans TEXT NOT NULL DEFAULT '',
  text_zh_hant TEXT NOT NULL DEFAULT '',
  reason {INT} NOT NULL DEFAULT 0,
  reward_type {INT} NOT NULL DEFAULT 0,
  reward_idx {INT} NOT NULL DEFAULT 0,
  quantity {INT} NOT NULL DEFAULT 0,
  quantity_string TEXT NOT NULL DEFAULT '',
  state {INT} NOT NULL DEFAULT 0,
  reg_date {INT} NOT NULL,
  mailbox_type {INT} NOT NULL DEFAULT 0,
  begin_date {INT} NOT NULL DEFAULT 0,
  end_date {INT} NOT NULL DEFAULT 0,
  rewarded_at {INT}
);
CREATE INDEX mails_user ON mails (user_idx, state);
CREATE TABLE receipts (
  platform_type {INT} NOT NULL,
  transaction_id TEXT NOT NULL,
  user_idx INTEGER NOT NULL REFERENCES accounts (idx),
  order_id TEXT NOT NULL DEFAULT '',
  product_id TEXT NOT NULL DEFAULT '',
  receipt TEXT NOT NULL DEFAULT '',
  reward_type {INT} NOT NULL,
  reward_idx {INT} NOT NULL,
  cash {INT} NOT NULL,
  at {INT} NOT NULL,
  PRIMARY KEY (platform_type, transaction_id)
);
CREATE TABLE purchased_items (
  user_idx INTEGER NOT NULL REFERENCES accounts (idx),
  reward_type {INT} NOT NULL,
  reward_idx {INT} NOT NULL,
  accum_purchased_count {INT} NOT NULL,
  reg_date {INT} NOT NULL,
  PRIMARY KEY (user_idx, reward_type, reward_idx)
);
CREATE TABLE client_logs (
  idx {ROW_ID},
  user_idx INTEGER,
  platform_type {INT} NOT NULL,
  version_name TEXT NOT NULL,
  version_code {INT} NOT NULL,
  device_name TEXT NOT NULL,
  os_name TEXT NOT NULL,
  log_level {INT} NOT NULL,
  message TEXT NOT NULL,
  at {INT} NOT NULL
);
CREATE INDEX client_logs_level ON client_logs (log_level, idx);
CREATE TABLE master_permissions (
  user_idx INTEGER PRIMARY KEY REFERENCES accounts (idx),
  player_role {INT} NOT NULL
);
)sql";

// Client request ids move to a namespace of their own ("c:" before the id) apart from the server's
// ("mail:", "receipt:"), and are bound to a digest of what they asked; income grants are limited per
// account; play data keeps its size, so the per-account cap is one sum.
constexpr std::string_view kVersion2 = R"sql(
ALTER TABLE cash_ledger ADD COLUMN request_digest TEXT;
UPDATE cash_ledger SET request_id = 'c:' || request_id
  WHERE request_id IS NOT NULL AND reason LIKE 'cashpayment%';
CREATE TABLE income_claims (
  user_idx INTEGER NOT NULL REFERENCES accounts (idx),
  claim TEXT NOT NULL,
  claimed_at {INT} NOT NULL,
  PRIMARY KEY (user_idx, claim)
);
ALTER TABLE playdata ADD COLUMN bytes {INT} NOT NULL DEFAULT 0;
UPDATE playdata SET bytes = {OCTETS}(playdata);
)sql";

// What the game reports to the log service's form paths, one row per form.
constexpr std::string_view kVersion3 = R"sql(
CREATE TABLE service_logs (
  idx {ROW_ID},
  user_idx INTEGER NOT NULL REFERENCES accounts (idx),
  form TEXT NOT NULL,
  fields TEXT NOT NULL,
  at {INT} NOT NULL
);
CREATE INDEX service_logs_user ON service_logs (user_idx, idx);
)sql";

// Replaces each marker by plain text search, with no knowledge of SQL. For PostgreSQL "cash {INT}
// NOT NULL" becomes "cash BIGINT NOT NULL", and for SQLite "cash INTEGER NOT NULL". A marker
// missing from the table below stays in the script and makes it fail as a syntax error.
std::string Spell(std::string_view script, StorageEngine engine)
{
    const bool pg = engine == StorageEngine::Postgres;
    // INTEGER has 32 bits in PostgreSQL but up to 64 in SQLite, so amounts and times use {INT}: a
    // time in milliseconds such as 1700000000000 would not fit 32 bits. Account ids stay INTEGER
    // on both, in line with the std::int32_t user_idx in the code. The {OCTETS} entry covers the
    // whole call, argument included, because SQLite needs a cast inside the parentheses: its
    // length() counts characters for text and bytes for a blob, and "é" is one character but two
    // bytes in UTF-8. With any other argument the marker would not match.
    const std::pair<std::string_view, std::string_view> words[] = {
        {"{ACCOUNT_ID}",
         pg ? "INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY" : "INTEGER PRIMARY KEY AUTOINCREMENT"},
        {"{ROW_ID}",
         pg ? "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY" : "INTEGER PRIMARY KEY AUTOINCREMENT"},
        {"{INT}", pg ? "BIGINT" : "INTEGER"},
        {"{OCTETS}(playdata)", pg ? "octet_length(playdata)" : "length(CAST(playdata AS BLOB))"},
    };
    std::string out(script);
    // The search goes on behind the inserted spelling, so replaced text is not scanned again for
    // the same word and the loop ends.
    for (const auto& [word, spelling] : words)
        for (auto at = out.find(word); at != std::string::npos; at = out.find(word, at + spelling.size()))
            out.replace(at, word.size(), spelling);
    return out;
}
} // namespace

// The position in the list is the version a script starts from, so scripts may be added at the end
// but not reordered or removed. Each one builds on those before it: the second alters cash_ledger
// and playdata, which the first creates. Both engines get the same number of scripts, which
// ServerStorage::SchemaVersion depends on.
std::vector<std::string> SchemaMigrations(StorageEngine engine)
{
    return {Spell(kVersion1, engine), Spell(kVersion2, engine), Spell(kVersion3, engine)};
}
} // namespace lumar::server
