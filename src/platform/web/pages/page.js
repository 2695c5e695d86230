// The page around a program: its launch parameter from the URL, the class folder on a WebDAV
// server (?classe=URL) with its credentials asked once in a form of the page, the canvas scaled to the window
// (whole factors, or ?scale=fit), fullscreen on F11, the speaker once the page had a gesture, and
// at the end the files to download. Loaded before the program's own script.
(function() {
  var params = new URLSearchParams(location.search);
  var program = document.body.dataset.program;  // "planovia" or "relevo"
  var canvas = document.getElementById('screen');
  var status = document.getElementById('status');

  function fit() {
    var scale = params.get('scale') || '';
    var w = window.innerWidth, h = window.innerHeight;
    var factor = Math.min(w / 640, h / 480);
    if (/^[1-8]$/.test(scale)) factor = Number(scale);
    else if (scale !== 'fit') factor = Math.max(1, Math.floor(factor));
    canvas.style.width = Math.round(640 * factor) + 'px';
    canvas.style.height = Math.round(480 * factor) + 'px';
  }
  window.addEventListener('resize', fit);
  fit();

  document.addEventListener('keydown', function(e) {
    if (e.code !== 'F11') return;
    e.preventDefault();
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(function() {});
  }, true);
  document.addEventListener('fullscreenchange', fit);
  canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });

  // Browsers let a page sound only after a key or a click on it.
  var audio = null, oscillator = null, gain = null;
  function unlock() {
    if (!audio && window.AudioContext) {
      audio = new AudioContext();
      gain = audio.createGain();
      gain.gain.value = 0.08;
      gain.connect(audio.destination);
    }
    if (audio && audio.state === 'suspended') audio.resume();
  }
  document.addEventListener('keydown', unlock, true);
  document.addEventListener('pointerdown', unlock, true);

  var args = [];
  // ?classe=https://.../classe-3B/: the results go to that collection. The credentials of its
  // share link live in this page's memory only (never in its storage, a cookie or the URL), and
  // go only to that server; they are checked once before the program starts.
  var classe = params.get('classe');
  var classeError = '';
  if (classe !== null) {
    try {
      var parsed = new URL(classe);
      if (parsed.protocol !== 'http:' && parsed.protocol !== 'https:') throw new Error();
      if (!/\/$/.test(classe)) classe += '/';
      args.push('--dav', classe);
    } catch (e) {
      classeError = "L'adresse du dossier de la classe doit commencer par http:// ou https:// ; " +
          'demandez le bon lien à votre professeur.';
    }
  }
  if (program === 'planovia') {
    // ?option=%23 (the launch option), else ?serie=F|M|D.
    var option = params.get('option') || params.get('serie');
    if (option) args.push(option);
  } else if (params.has('csv')) {
    args.push('--csv', 'classe.csv');
  }

  function offer(name, bytes, type) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: type}));
    link.download = name;
    link.textContent = 'Télécharger ' + name;
    link.className = 'download';
    status.appendChild(link);
  }

  // The form of the class folder's credentials; `ready` once the server took them.
  function askCredentials(ready) {
    var form = document.createElement('form');
    form.id = 'classe-form';
    form.innerHTML =
        '<p>Dossier de la classe : <span class="where"></span></p>' +
        '<p><label>Nom <input name="user" autocomplete="off" spellcheck="false"></label></p>' +
        '<p><label>Mot de passe <input name="password" type="password" autocomplete="off"></label></p>' +
        '<p><button type="submit">Commencer</button></p><p class="said"></p>';
    form.querySelector('.where').textContent = classe;
    document.body.insertBefore(form, canvas);
    canvas.style.display = 'none';
    var said = form.querySelector('.said');
    var unchecked = false;  // the server did not answer: the pupil may start all the same
    form.addEventListener('submit', function(e) {
      e.preventDefault();
      var dav = {url: classe, user: form.user.value, password: form.password.value};
      var start = function() {
        Module.zrDav = dav;
        form.remove();
        canvas.style.display = '';
        canvas.focus();
        ready();
      };
      if (unchecked) return start();
      said.textContent = 'Vérification…';
      var pair = unescape(encodeURIComponent(dav.user + ':' + dav.password));
      fetch(classe, {method: 'PROPFIND', credentials: 'omit', cache: 'no-store', redirect: 'error',
                     headers: {'Depth': '0', 'Authorization': 'Basic ' + btoa(pair)}})
          .then(function(r) {
            if (r.status === 207 || r.status === 200) return start();
            form.password.value = '';
            if (r.status === 401 || r.status === 403)
              said.textContent = 'Nom ou mot de passe refusé par le serveur de la classe.';
            else if (r.status === 404)
              said.textContent = 'Le dossier de la classe est introuvable sur le serveur.';
            else
              said.textContent = 'Le serveur de la classe répond ' + r.status + ' : réessayez.';
            form.password.focus();
          }, function() {
            unchecked = true;
            said.textContent = 'Le serveur de la classe ne répond pas. Cliquez de nouveau sur ' +
                '« Commencer » pour travailler quand même : vos résultats seront gardés ' +
                'dans ce navigateur et lui seront envoyés à son retour.';
          });
    });
    form.user.focus();
  }

  var preRun = [];
  if (classeError) {
    preRun.push(function() {
      addRunDependency('zr-classe');
      canvas.style.display = 'none';
      status.textContent = classeError;
    });
  } else if (classe !== null) {
    preRun.push(function() {
      addRunDependency('zr-classe');
      askCredentials(function() { removeRunDependency('zr-classe'); });
    });
  }

  window.Module = {
    arguments: args,
    preRun: preRun,
    canvas: canvas,
    print: function(text) { console.log(text); },
    printErr: function(text) { console.warn(text); },
    zrTone: function(hertz) {
      if (!audio || audio.state !== 'running') return;
      if (hertz <= 0) {
        if (oscillator) {
          oscillator.stop();
          oscillator.disconnect();
          oscillator = null;
        }
        return;
      }
      if (!oscillator) {
        oscillator = audio.createOscillator();
        oscillator.type = 'square';
        oscillator.connect(gain);
        oscillator.start();
      }
      oscillator.frequency.setValueAtTime(hertz, audio.currentTime);
    },
    zrFramePut: function() {
      if (window.zrFirstFrameMs === undefined) window.zrFirstFrameMs = performance.now();
      window.zrFramesPut = (window.zrFramesPut || 0) + 1;
    },
    onExit: function(code) {
      Module.zrSync(function() {
        canvas.classList.add('ended');
        status.textContent = code === 0 ? 'Séance terminée. ' : 'Fin (code ' + code + '). ';
        Module.zrWrittenOrder.forEach(function(name) {
          offer(name, Module.zrWritten[name], /\.csv$/.test(name) ? 'text/csv' : 'application/octet-stream');
        });
        window.zrEnded = {code: code, written: Module.zrWrittenOrder.slice()};
      });
    },
  };
  canvas.focus();
})();
