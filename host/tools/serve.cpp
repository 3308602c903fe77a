// vornelo-serve: the pages over HTTP on the loopback interface, for the end-to-end tests and for
// development in an ordinary browser. Same handler and same headers as the window's private
// scheme. Binds 127.0.0.1 only, on a port the system picks, and prints its base URL as the first
// line of output so a test can read where to go. Not part of the shipped program.
//
// Before any answer: the Host must be the server's own address, and a request may ask for only a
// few ranges (host/core/loopback.h says why).
#include <httplib.h>

#include <cstdio>

#include "host/core/handler.h"
#include "host/core/loopback.h"

int main() {
  httplib::Server server;
  auto answer = [](const httplib::Request& req, httplib::Response& res) {
    // The raw target, not httplib's decoded path: resolution does its own cutting and decoding,
    // exactly as for the window.
    auto r = vornelo::host::respond(vornelo::host::pageStore(), req.target);
    if (!r) {
      res.status = 404;
      return;
    }
    for (const auto& [name, value] : r->headers()) {
      if (name != "Content-Type") res.set_header(name.c_str(), value);
    }
    res.set_content(r->body, std::string(r->contentType));
  };
  server.Get(".*", answer);
  int port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0) {
    std::fprintf(stderr, "vornelo-serve: cannot listen on 127.0.0.1\n");
    return 1;
  }
  server.set_pre_routing_handler([port](const httplib::Request& req, httplib::Response& res) {
    if (!vornelo::host::isOwnHost(req.get_header_value("Host"), port)) {
      res.status = 421;  // Misdirected Request: not addressed to this server
      return httplib::Server::HandlerResponse::Handled;
    }
    if (!vornelo::host::rangesWithinCap(req.get_header_value("Range"))) {
      res.status = 416;
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  std::printf("http://127.0.0.1:%d/\n", port);
  std::fflush(stdout);
  return server.listen_after_bind() ? 0 : 1;
}
