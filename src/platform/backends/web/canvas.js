// The browser side of the canvas backend (backends/canvas.cpp): draws the
// screen, turns the page's keys into events, waits for them without any
// timer, speaks with the Web Speech API, keeps settings in local storage and
// waits while the page brings in the texts other tabs saved.
//
// Which key is the course's, and what it gives, is decided in C++
// (lexitut_page_key, through the platform's one table of host keys); the
// events it packs into one number wait here until the program takes them.

mergeInto(LibraryManager.library, {
  $LexitutScreen__deps: ['$Asyncify'],
  $LexitutScreen: {
    started: false,
    closed: false,
    queue: [],
    waiter: null,
    timer: null,
    source: null,    // 320 x 200, one canvas pixel per screen pixel
    scaled: null,    // the whole-factor nearest-neighbour step
    visible: null,   // the page's canvas
    frames: 0,
    keyStamps: [],   // when each key not yet shown was pressed
    keyToFrame: [],  // milliseconds from a key to the frame it brought
    voice: null,
    voiceKnown: false,

    start: function() {
      if (LexitutScreen.started) return;
      LexitutScreen.started = true;
      var page = Module['lexitutPage'] || {};
      LexitutScreen.page = page;
      LexitutScreen.visible = page.canvas || document.getElementById('screen');
      LexitutScreen.source = document.createElement('canvas');
      LexitutScreen.source.width = 320;
      LexitutScreen.source.height = 200;
      LexitutScreen.scaled = document.createElement('canvas');
      window.addEventListener('keydown', LexitutScreen.onKeyDown, true);
      window.addEventListener('resize', LexitutScreen.render);
      if (window.ResizeObserver && LexitutScreen.visible.parentElement)
        new ResizeObserver(LexitutScreen.render).observe(LexitutScreen.visible.parentElement);
      LexitutScreen.bindKeyBar(document);
      LexitutScreen.bindScreenTaps(LexitutScreen.visible);
      LexitutScreen.bindTyping(document.getElementById('typing'));
      Module['lexitutScreen'] = LexitutScreen;
    },

    // A key by its name ("Enter", "ArrowUp", "F2") or its character, with
    // KeyboardEvent.code and the modifier bits of canvas.cpp: queued for the
    // program if it is the course's. False when the browser keeps it.
    key: function(key, code, modifiers, stamp) {
      if (LexitutScreen.closed) return false;
      var top = stackSave();
      var packed = Module['_lexitut_page_key'](allocateUTF8OnStack(key || ''),
                                               allocateUTF8OnStack(code || ''), modifiers || 0);
      stackRestore(top);
      if (!packed) return false;
      LexitutScreen.send(packed, stamp);
      return true;
    },

    send: function(packed, stamp) {
      if (LexitutScreen.closed) return;
      LexitutScreen.keyStamps.push(stamp === undefined ? performance.now() : stamp);
      if (LexitutScreen.waiter) {
        var wake = LexitutScreen.waiter;
        LexitutScreen.waiter = null;
        if (LexitutScreen.timer !== null) clearTimeout(LexitutScreen.timer);
        LexitutScreen.timer = null;
        wake(packed);
      } else {
        LexitutScreen.queue.push(packed);
      }
    },

    // Called before every sleep of the program: main() returned to the
    // browser at the first one; when it really returns, after the last wake,
    // the program ends with its code.
    watchEnd: function() {
      var self = LexitutScreen;
      if (self.endWatched) return;
      self.endWatched = true;
      queueMicrotask(function() {
        Asyncify.whenDone().then(function(code) {
          self.closed = true;  // no key of the page reaches the program any more
          try {
            exit(code);
          } catch (e) {
            if (!(e instanceof ExitStatus)) throw e;
          }
        });
      });
    },

    // A control of the page (a button, the file field) has the focus: Enter
    // and Space act on it and Tab moves between the page's controls, as on
    // any page. The typing field is the course's own.
    onPageControl: function(target) {
      if (!target || target === document.body || target.id === 'typing') return false;
      var tag = target.tagName;
      return tag === 'BUTTON' || tag === 'INPUT' || tag === 'A' || tag === 'SELECT' ||
             tag === 'TEXTAREA' || target.isContentEditable;
    },

    // The course's keys are taken from the browser; everything else (F5,
    // F11, Ctrl+R, ...) stays the browser's. Inside the course Tab never
    // moves the focus.
    // WebKitGTK names Shift+Tab "Unidentified" (its code stays "Tab").
    isTab: function(e) {
      return e.key === 'Tab' || (e.key === 'Unidentified' && e.code === 'Tab');
    },

    onKeyDown: function(e) {
      var onControl = LexitutScreen.onPageControl(e.target);
      var tab = LexitutScreen.isTab(e);
      if (onControl && (tab || e.key === 'Enter' || e.key === ' ')) return;
      if (tab) e.preventDefault();
      if (LexitutScreen.closed) return;
      // Text still being composed (a phone's keyboard, an input method)
      // arrives through the typing field instead; a dead key gives nothing
      // here and the accented letter on the next key.
      if (e.isComposing || e.keyCode === 229 || e.key === 'Dead') return;
      // A field of the page (not the typing field) keeps every key it is given.
      if (onControl && e.target.tagName !== 'BUTTON' && e.target.tagName !== 'A') return;
      var altGraph = e.getModifierState && e.getModifierState('AltGraph');
      var modifiers =
          (e.ctrlKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.metaKey ? 4 : 0) | (altGraph ? 8 : 0);
      if (LexitutScreen.key(e.key, e.code, modifiers, e.timeStamp)) e.preventDefault();
    },

    // The bar of large keys for touch screens: each button names its key in
    // data-key, as the keyboard names it. Taking the pointer, not the click,
    // keeps the focus (and a phone's open keyboard) where it was; a click
    // that comes from the keyboard (Enter or Space on the focused button)
    // is the key too.
    bindKeyBar: function(root) {
      var buttons = root.querySelectorAll('[data-key]');
      for (var i = 0; i < buttons.length; i++) {
        (function(button) {
          button.addEventListener('pointerdown', function(e) {
            e.preventDefault();
            if (button.disabled) return;
            LexitutScreen.key(button.dataset.key, '', 0, e.timeStamp);
          });
          button.addEventListener('click', function(e) {
            e.preventDefault();
            if (e.detail === 0 && !button.disabled) LexitutScreen.key(button.dataset.key, '', 0, e.timeStamp);
          });
        })(buttons[i]);
      }
    },

    // What the course offers to a tap while it waits for a key (menu items,
    // "press a key"): rectangles in screen pixels and the packed keys each
    // types. Set by lexitut_tap_targets, emptied when the wait ends.
    taps: [],

    bindScreenTaps: function(canvas) {
      canvas.addEventListener('pointerdown', function(e) {
        if (LexitutScreen.closed || (e.pointerType === 'mouse' && e.button !== 0)) return;
        var box = canvas.getBoundingClientRect();
        if (!box.width || !box.height) return;
        var x = Math.floor((e.clientX - box.left) * 320 / box.width);
        var y = Math.floor((e.clientY - box.top) * 200 / box.height);
        var taps = LexitutScreen.taps;
        for (var i = 0; i < taps.length; i++) {
          var t = taps[i];
          if (x < t[0] || x > t[2] || y < t[1] || y > t[3]) continue;
          e.preventDefault();
          LexitutScreen.taps = [];  // one tap, one choice
          LexitutScreen.send(t[4], e.timeStamp);
          if (t[5]) LexitutScreen.send(t[5], e.timeStamp);
          return;
        }
      });
    },

    // The field that opens a phone's own keyboard ("Clavier"). It always
    // holds one blank, so that a deletion can be told from a letter. A word
    // being composed (an Android keyboard composes each word) reaches the
    // course letter by letter as it grows: `sent` is what the course has
    // been given since the field was last emptied, and each change of the
    // field gives the course the Backspaces and letters that turn `sent`
    // into what the field now holds. A finished word empties the field.
    bindTyping: function(field) {
      if (!field) return;
      var sent = [];
      var reset = function() { field.value = ' '; sent = []; };
      reset();
      var follow = function(composing) {
        var value = field.value;
        var blankGone = value.charAt(0) !== ' ';
        var now = Array.from(blankGone ? value : value.slice(1));
        var same = 0;
        while (same < sent.length && same < now.length && sent[same] === now[same]) same++;
        var rubOut = sent.length - same + (blankGone && now.length === 0 ? 1 : 0);
        for (var i = 0; i < rubOut; i++) LexitutScreen.key('Backspace');
        for (var j = same; j < now.length; j++) LexitutScreen.key(now[j] === '\n' ? 'Enter' : now[j]);
        sent = now;
        if (!composing) reset();
      };
      field.addEventListener('input', function(e) { follow(!!e.isComposing); });
      field.addEventListener('compositionend', function() { follow(false); });
      field.addEventListener('focus', reset);
    },

    render: function() {
      var self = LexitutScreen;
      var canvas = self.visible;
      if (!canvas || !self.frames) return;
      var area = canvas.parentElement.getBoundingClientRect();
      var ratio = window.devicePixelRatio || 1;
      var roomW = Math.max(1, Math.floor(area.width * ratio));
      var roomH = Math.max(1, Math.floor(area.height * ratio));
      // The largest 4:3 area that fits; a whole factor at least as big,
      // nearest-neighbour, so every pixel stays sharp; then smoothed down.
      var h = Math.min(roomH, Math.floor(roomW * 3 / 4));
      var w = Math.floor(h * 4 / 3);
      var factor = Math.max(1, Math.ceil(w / 320), Math.ceil(h / 200));
      if (self.scaled.width !== 320 * factor) {
        self.scaled.width = 320 * factor;
        self.scaled.height = 200 * factor;
      }
      var step = self.scaled.getContext('2d');
      step.imageSmoothingEnabled = false;
      step.drawImage(self.source, 0, 0, 320 * factor, 200 * factor);
      if (canvas.width !== w || canvas.height !== h) {
        canvas.width = w;
        canvas.height = h;
      }
      canvas.style.width = (w / ratio) + 'px';
      canvas.style.height = (h / ratio) + 'px';
      var out = canvas.getContext('2d');
      out.imageSmoothingEnabled = true;
      out.imageSmoothingQuality = 'high';
      out.drawImage(self.scaled, 0, 0, w, h);
    },

    englishVoice: function() {
      if (!window.speechSynthesis) return null;
      var voices = speechSynthesis.getVoices() || [];
      var wanted = ['en-GB', 'en-US'];
      for (var w = 0; w < wanted.length; w++)
        for (var i = 0; i < voices.length; i++)
          if ((voices[i].lang || '').replace('_', '-').toLowerCase() === wanted[w].toLowerCase())
            return voices[i];
      for (var j = 0; j < voices.length; j++)
        if (/^en/i.test(voices[j].lang || '')) return voices[j];
      return null;
    },

    // The "Écouter" key works only with an English voice; without one it is
    // shown disabled, with a short note.
    showVoice: function() {
      LexitutScreen.voice = LexitutScreen.englishVoice();
      var page = LexitutScreen.page || {};
      if (page.showVoice) page.showVoice(LexitutScreen.voice !== null);
    },
  },

  lexitut_present__deps: ['$LexitutScreen'],
  lexitut_present: function(rgba) {
    var self = LexitutScreen;
    self.start();
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, 320 * 200 * 4);
    self.source.getContext('2d').putImageData(new ImageData(pixels, 320, 200), 0, 0);
    self.frames++;
    self.render();
    var now = performance.now();
    while (self.keyStamps.length) self.keyToFrame.push(now - self.keyStamps.shift());
    if (self.page && self.page.onFrame) self.page.onFrame(self.frames, now);
  },

  lexitut_wait_event__deps: ['$LexitutScreen'],
  lexitut_wait_event: function(timeoutMs) {
    var self = LexitutScreen;
    self.start();
    if (self.queue.length) return self.queue.shift();
    self.watchEnd();
    return Asyncify.handleSleep(function(wakeUp) {
      self.waiter = wakeUp;
      if (timeoutMs >= 0) {
        self.timer = setTimeout(function() {
          self.timer = null;
          self.waiter = null;
          wakeUp(0);
        }, timeoutMs);
      }
    });
  },

  // Before the course lists its texts: the page brings its copy of them up
  // to date with what other tabs saved (setup.js); the program sleeps until
  // it is done. A run that keeps nothing (a scripted run) has nothing to
  // bring in and does not sleep.
  lexitut_refresh_files__deps: ['$LexitutScreen'],
  lexitut_refresh_files: function() {
    var refresh = Module['lexitutRefresh'];
    if (!refresh) return;
    LexitutScreen.watchEnd();
    return Asyncify.handleSleep(function(wakeUp) {
      refresh().then(function() { wakeUp(); }, function() { wakeUp(); });
    });
  },

  lexitut_poll_event__deps: ['$LexitutScreen'],
  lexitut_poll_event: function() {
    LexitutScreen.start();
    return LexitutScreen.queue.length ? LexitutScreen.queue.shift() : 0;
  },

  lexitut_close_screen__deps: ['$LexitutScreen'],
  lexitut_close_screen: function() {
    LexitutScreen.closed = true;
    LexitutScreen.queue = [];
    LexitutScreen.taps = [];
    window.removeEventListener('keydown', LexitutScreen.onKeyDown, true);
    // Tab still must not move the focus on the goodbye screen, unless it is
    // on one of the page's controls.
    window.addEventListener('keydown', function(e) {
      if (LexitutScreen.isTab(e) && !LexitutScreen.onPageControl(e.target)) e.preventDefault();
    }, true);
    if (window.speechSynthesis) speechSynthesis.cancel();
  },

  lexitut_speech_available__deps: ['$LexitutScreen'],
  lexitut_speech_available: function() {
    LexitutScreen.start();
    if (!window.speechSynthesis || !window.SpeechSynthesisUtterance) {
      if (LexitutScreen.page && LexitutScreen.page.showVoice) LexitutScreen.page.showVoice(false);
      return 0;
    }
    LexitutScreen.showVoice();
    speechSynthesis.addEventListener('voiceschanged', LexitutScreen.showVoice);
    return 1;
  },

  lexitut_say__deps: ['$LexitutScreen'],
  lexitut_say: function(text) {
    if (!window.speechSynthesis) return;
    var voice = LexitutScreen.voice || LexitutScreen.englishVoice();
    speechSynthesis.cancel();
    if (!voice) return;
    var utterance = new SpeechSynthesisUtterance(UTF8ToString(text));
    utterance.lang = voice.lang;
    try {
      utterance.voice = voice;
    } catch (e) {
      // a voice the browser did not make itself: the language still says it
    }
    speechSynthesis.speak(utterance);
  },

  lexitut_stop_speech: function() {
    if (window.speechSynthesis) speechSynthesis.cancel();
  },

  lexitut_show_auto_speech__deps: ['$LexitutScreen'],
  lexitut_show_auto_speech: function(on) {
    LexitutScreen.start();
    if (LexitutScreen.page && LexitutScreen.page.showAutoSpeech) LexitutScreen.page.showAutoSpeech(!!on);
  },

  lexitut_load_setting: function(name, value, room) {
    try {
      var stored = window.localStorage.getItem('lexitut.' + UTF8ToString(name));
      if (stored === null) return 0;
      stringToUTF8(stored, value, room);
      return 1;
    } catch (e) {
      return 0;  // storage blocked: the setting is simply not kept
    }
  },

  lexitut_save_setting: function(name, value) {
    try {
      window.localStorage.setItem('lexitut.' + UTF8ToString(name), UTF8ToString(value));
    } catch (e) {
    }
  },

  // The learner's record file, kept whole in local storage after each
  // record (its bytes are UTF-8, the byte order mark included), for the
  // next visit and for the page's progress panel.
  // How long each record file was when local storage last took it whole:
  // what this tab wrote after that is not in storage yet.
  $lexitutKeptLength: {},
  lexitut_keep_record__deps: ['$FS', '$lexitutKeptLength'],
  lexitut_keep_record: function(path, learner) {
    var name = UTF8ToString(learner);
    var key = 'lexitut.progres.' + name;
    var page = Module['lexitutPage'];
    try {
      var file = UTF8ToString(path);
      var text = new TextDecoder('utf-8', {ignoreBOM: true}).decode(FS.readFile(file));
      var stored = window.localStorage.getItem(key);
      if (stored !== null && text.indexOf(stored) !== 0) {
        // Another tab kept records meanwhile: this tab's records not yet in
        // storage (the new one, and any a failed write left out) go after
        // them, and this tab's file becomes the whole.
        var header = text.slice(0, text.indexOf('\n') + 1);
        // Before this tab's first record here, only its newest line is new.
        var kept = lexitutKeptLength[key];
        if (kept === undefined) kept = text.lastIndexOf('\n', text.length - 2) + 1;
        if (header && stored.indexOf(header) === 0 && /\n$/.test(stored)) {
          text = stored + text.slice(kept);
          FS.writeFile(file, new TextEncoder().encode(text));
        }
      }
      window.localStorage.setItem(key, text);
      lexitutKeptLength[key] = text.length;
    } catch (e) {
      if (page && page.recordsFailed) page.recordsFailed(String(e && (e.message || e.name) || e));
    }
    if (page && page.recordsChanged) page.recordsChanged(name);
  },

  lexitut_tap_targets__deps: ['$LexitutScreen'],
  lexitut_tap_targets: function(targets, count) {
    var taps = [];
    for (var i = 0; i < count; i++) {
      var at = (targets >> 2) + 6 * i;
      taps.push(Array.prototype.slice.call(HEAP32, at, at + 6));
    }
    LexitutScreen.taps = taps;
  },

  lexitut_shot: function(name, rgb, size) {
    var shots = Module['lexitutShots'];
    if (shots) shots.push([UTF8ToString(name), HEAPU8.slice(rgb, rgb + size)]);
  },
});
