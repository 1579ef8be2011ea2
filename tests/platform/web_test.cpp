/*
 * Runs CurlWeb against HTTP servers on the loopback address and BundledWeb against files in
 * memory. A request is started with get() and moves on only while its Web is polled, which drain()
 * does until it is done or the time is up. Server handlers run on other threads, so tests share
 * data with them through promises or atomics, and routes are registered before Listening starts
 * the server. Failures are recognised by a word in the error text.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <future>
#include <thread>

#include "platform/core/owned.h"
#include "platform/web/bundled_web.h"
#include "platform/web/curl_web.h"
#include "platform/web/drain.h"
#include "tests/support/bench.h"
#include "tests/support/loopback_server.h"

namespace {

using namespace platform;
using namespace std::chrono_literals;
using support::Listening;
using testing::HasSubstr;

void serve(httplib::Server& server, const std::string& path, int status, const std::string& body) {
  // Captures copies, because the handler runs long after this function's arguments are gone.
  server.Get(path, [=](const auto&, httplib::Response& response) {
    response.status = status;
    response.set_content(body, "text/plain");
  });
}

WebRequest fetch(Web& web, const std::string& url) {
  const auto request = web.get(url);
  // Even a request that is refused outright must not be finished inside get(), so callers can rely
  // on the answer coming with a later poll.
  EXPECT_FALSE(request->done);
  drain(web, 20s);
  EXPECT_TRUE(request->done);
  return *request;
}

class RealWeb : public testing::Test {
 protected:
  RealWeb() {
    // libcurl honours proxy settings from the environment, which would send these loopback
    // requests elsewhere.
    setenv("no_proxy", "127.0.0.1", 1);
    // The server would not stop while it holds a connection open.
    server.set_keep_alive_max_count(1);
  }

  httplib::Server server;
  CurlWeb web{{.answerBytes = 1000}};
};

TEST_F(RealWeb, AnswersCarryTheirBodyAndOnlyAFailingStatusIsAnError) {
  serve(server, "/fine", 200, "こんにちは");
  serve(server, "/broken", 500, "sorry");
  const Listening host(server);

  const WebRequest fine = fetch(web, host.url("/fine?os=android"));
  EXPECT_EQ(fine.text, "こんにちは");
  EXPECT_EQ(fine.error, "");
  const WebRequest broken = fetch(web, host.url("/broken"));
  EXPECT_EQ(broken.text, "sorry");
  // A failing status sets the error and still keeps the body.
  EXPECT_THAT(broken.error, HasSubstr("500"));
}

TEST_F(RealWeb, FailedTransportsGiveAnErrorAndNoText) {
  // A server listens just long enough to get a port and is gone when the lambda returns, so a
  // connection to this address is refused.
  const std::string closed = [] {
    httplib::Server gone;
    return Listening(gone).url("/");
  }();
  const std::string localFile = "file:///etc/passwd";
  // One byte over the fixture's limit of 1000.
  serve(server, "/huge", 200, std::string(1001, 'x'));
  // The redirect checks that the ban on other protocols also holds for addresses a server sends
  // back, not just for the one asked for.
  server.Get("/astray", [&](const auto&, httplib::Response& response) { response.set_redirect(localFile); });
  const Listening host(server);

  const std::pair<std::string, const char*> cases[] = {{closed, "connect"},
                                                       {host.url("/huge"), "too large"},
                                                       {localFile, "protocol"},
                                                       {host.url("/astray"), "protocol"}};
  for (const auto& [url, reason] : cases) {
    const WebRequest request = fetch(web, url);
    EXPECT_THAT(request.error, HasSubstr(reason)) << url;
    EXPECT_EQ(request.text, "") << url;
  }
}

TEST_F(RealWeb, AStalledServerHoldsUpNoFrameAndTimesOut) {
  // The handler fulfils the first promise when the request arrives and then blocks on the second,
  // so the test decides how long the server stalls.
  std::promise<void> asked, released;
  server.Get("/stall", [&](const auto&, auto&) {
    asked.set_value();
    released.get_future().wait();
  });
  const Listening host(server);

  CurlWeb impatient({.timeout = 1500ms});
  const auto request = impatient.get(host.url("/stall"));
  // Polls once a millisecond until the server has the request. It also stops if the request ends
  // early, so a failed connection cannot keep the loop going forever.
  for (const auto arrival = asked.get_future(); arrival.wait_for(1ms) != std::future_status::ready && !request->done;)
    impatient.poll();
  impatient.poll();
  // This poll came back although the server is silent, so a frame is not held up while the request
  // is open.
  EXPECT_FALSE(request->done);
  drain(impatient, 20s);
  EXPECT_THAT(request->error, HasSubstr("Timeout"));
  // The handler has to return before `host` and the promises are destroyed, or it would wait
  // forever.
  released.set_value();
}

TEST_F(RealWeb, ARequestOutlivesItsSender) {
  std::atomic<int> reports = 0;
  server.Get("/report", [&](const auto&, auto&) { ++reports; });
  const Listening host(server);

  // The returned request is dropped at once, so the web itself must keep the transfer alive.
  web.get(host.url("/report"));
  drain(web, 20s);
  EXPECT_EQ(reports, 1);
}

TEST_F(RealWeb, AnUntrustedCertificateIsRefused) {
  const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
  const Owned<X509, X509_free> certificate(X509_new());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  // The name matches the host in the address, which leaves the missing trust as the reason for the
  // refusal.
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same, so the certificate vouches for itself.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from a minute ago for an hour, so the dates give no reason to refuse it.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  // Writing to a connection that the client has broken off raises SIGPIPE, which would end the
  // whole test process.
  std::signal(SIGPIPE, SIG_IGN);
  httplib::SSLServer secure(certificate.get(), key.get());
  serve(secure, "/", 200, "forged");
  const Listening host(secure);

  const WebRequest request = fetch(web, host.url("/", "https"));
  EXPECT_THAT(request.error, HasSubstr("certificate"));
  EXPECT_EQ(request.text, "");
}

TEST(BundledWeb, AnswersByPathFromTheServerFilesOnly) {
  support::Bench::Shelf shelf;
  // The path is looked up below "server/", so "/a/c.php" is found, while "/Xml/advdata" would need
  // "server/Xml/advdata" and gives a 404.
  shelf.files = {{"server/a/c.php", "document"}, {"Xml/advdata", "private"}};
  BundledWeb web(shelf);
  const std::string address = BundledWeb::kAddress;

  EXPECT_EQ(fetch(web, address + "/a/c.php?os=android").text, "document");
  EXPECT_THAT(fetch(web, address + "/Xml/advdata").error, HasSubstr("404"));
  EXPECT_NE(fetch(web, "https://example.com/a/c.php").error, "");
}

}  // namespace
