/*
 * Checks which HTTPS servers the API client agrees to talk to. The fixture starts a fault server
 * with a certificate made for that test, and SendOne connects a client in a given mode, optionally
 * loads a pin, sends one ping and pumps until the outcome is known. DEV goes by the pinned public
 * key, while LIVE goes by the certificate chain, and a refusal shows up as failure 9010 with
 * nothing received by the server. The last test checks the key extraction on its own, without any
 * connection.
 */
#include "game/net/CApiManager.h"

#include <gtest/gtest.h>

#include "game/net/CertPublicKey.h"
#include "tests/game/net/ApiClientFixture.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap::testing
{
namespace
{

// A client against an HTTPS fault server whose self-signed certificate is made per test.
class CApiManagerTls : public ::testing::Test
{
protected:
    CApiManagerTls()
        : cert(lumar::testing::SelfSignedCert::Make()), certFile(dir.Write("cert.pem", cert.certPem)),
          keyFile(dir.Write("key.pem", cert.keyPem)), tlsServer(certFile, keyFile)
    {
    }

    // Sends one request; true when it succeeded, else the failure is in client.failures.
    bool SendOne(const char* type, const std::string& pinPem)
    {
        // The connection is set up before the pin is loaded, because the pin goes into
        // client.manager.
        client.Connect(tlsServer.Url(), type);
        if (!pinPem.empty())
            client.manager->LoadPinnedCertificate(pinPem);
        tlsServer.Push({200, Envelope(0), {}});
        client.manager->send(client.Request("account/ping/"));
        EXPECT_TRUE(client.PumpUntilIdle());
        return client.successes.size() == 1;
    }

    // Declaration order matters: the certificate files are written from dir and cert, and
    // tlsServer is then built from both paths.
    lumar::testing::TempDir dir;
    lumar::testing::SelfSignedCert cert;
    std::filesystem::path certFile;
    std::filesystem::path keyFile;
    lumar::testing::FaultServer tlsServer;
    ApiClient client;
};

TEST_F(CApiManagerTls, DevAcceptsTheServerWhoseKeyIsPinned)
{
    EXPECT_TRUE(SendOne("DEV", cert.certPem));
    EXPECT_EQ(tlsServer.received().size(), 1u);
}

TEST_F(CApiManagerTls, DevRefusesAServerWithAnotherKeyAsANetworkError)
{
    // A second Make() call gives a certificate with a different key from the one the server
    // presents.
    EXPECT_FALSE(SendOne("DEV", lumar::testing::SelfSignedCert::Make().certPem));
    ASSERT_EQ(client.failures.size(), 1u);
    EXPECT_EQ(client.failures[0].code(), 9010);
    EXPECT_TRUE(client.manager->IsOffline());
    EXPECT_TRUE(tlsServer.received().empty());
}

TEST_F(CApiManagerTls, DevWithoutAReadablePinSendsNothing)
{
    client.Connect(tlsServer.Url(), "DEV");
    EXPECT_FALSE(client.manager->LoadPinnedCertificate("not a certificate"));
    client.manager->send(client.Request("account/ping/"));
    ASSERT_TRUE(client.PumpUntilIdle());
    ASSERT_EQ(client.failures.size(), 1u);
    EXPECT_EQ(client.failures[0].code(), 9010);
    EXPECT_TRUE(tlsServer.received().empty());
}

TEST_F(CApiManagerTls, LiveChecksTheCertificateChainAndRefusesASelfSignedOne)
{
    // The pin matches the server's own certificate here, so a success would mean that LIVE lets a
    // pin replace the chain check.
    EXPECT_FALSE(SendOne("LIVE", cert.certPem));
    ASSERT_EQ(client.failures.size(), 1u);
    EXPECT_EQ(client.failures[0].code(), 9010);
    EXPECT_TRUE(tlsServer.received().empty());
}

TEST(CertPublicKeyTests, TheKeyTextDependsOnTheKeyOnly)
{
    const auto a = lumar::testing::SelfSignedCert::Make("a");
    const auto b = lumar::testing::SelfSignedCert::Make("b");
    ASSERT_TRUE(CertPublicKey::FromPem(a.certPem));
    EXPECT_NE(*CertPublicKey::FromPem(a.certPem), *CertPublicKey::FromPem(b.certPem));
    EXPECT_EQ(CertPublicKey::FromPem(a.certPem), CertPublicKey::FromPem(a.certPem));
    EXPECT_FALSE(CertPublicKey::FromPem(""));
    // The PEM markers are well formed, but the content between them is no certificate.
    EXPECT_FALSE(CertPublicKey::FromPem("-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n"));
}

} // namespace
} // namespace ExpansionMap::testing
