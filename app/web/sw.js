// Keeps the game's files in the browser after the first load, so the installed game starts with no
// network. Each build writes this file with its own name for the kept set (the build step puts a
// digest of the files in BUILD): the browser sees the new worker, which fetches the whole new set
// before it takes over and then drops the old one, so a page never runs a mix of two builds.
var BUILD = "@BUILD@";
var FILES = ["./", "index.html", "zellora.js", "zellora.wasm", "zellora.data", "manifest.webmanifest",
             "icons/zellora-48.png", "icons/zellora-128.png", "icons/zellora-192.png",
             "icons/zellora-256.png", "icons/zellora-512.png"];
var KEPT = "zellora-" + BUILD;

self.addEventListener("install", function(event) {
  event.waitUntil(caches.open(KEPT).then(function(cache) {
    // Past the browser's HTTP cache: the set is this build's, fetched whole or not at all.
    return cache.addAll(FILES.map(function(f) { return new Request(f, { cache: "reload" }); }));
  }).then(function() { return self.skipWaiting(); }));
});

self.addEventListener("activate", function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(n) { return n.startsWith("zellora-") && n !== KEPT; })
      .map(function(n) { return caches.delete(n); }));
  }).then(function() { return self.clients.claim(); }));
});

self.addEventListener("fetch", function(event) {
  var request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The page's address carries test options (?script=...): it is the same kept page.
  event.respondWith(caches.open(KEPT).then(function(cache) {
    return cache.match(request, { ignoreSearch: true }).then(function(kept) {
      return kept || fetch(request);
    });
  }));
});
