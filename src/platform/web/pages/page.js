// The page around a program: its launch parameter from the URL, the canvas scaled to the window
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

  window.Module = {
    arguments: args,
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
