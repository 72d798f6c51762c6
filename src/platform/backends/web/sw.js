// The service worker: keeps every file of the site, so the course opens
// with no network once it has been visited. The cache's name comes from the
// files' contents (written at build time), so a new build replaces it.
const CACHE = 'lexitut-@VERSION@';
const FILES = [
  './',
@FILES@];

// The page has just loaded these files: asking the server whether they
// changed ("no-cache") costs a few headers each, not a second download, and
// never mixes an old file into a new cache.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, {cache: 'no-cache'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('lexitut-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // The page's query (a scripted run's keys) does not make another page.
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(event.request, {ignoreSearch: event.request.mode === 'navigate'}))
      .then((hit) => hit || fetch(event.request)));
});
