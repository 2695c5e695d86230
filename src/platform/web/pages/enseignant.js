// The teacher's page: the results files (*.NOT) the programs left in this browser's storage,
// listed and downloaded one by one or all in one ZIP archive (stored, no compression). It reads
// the storage's database directly: no program needs to run. It builds the pupils' link to a class
// folder on a WebDAV server, and with ?classe=URL lists and downloads that folder's files (the
// credentials asked in the page, kept in its memory only).
(function() {
  var body = document.querySelector('#files tbody');
  var button = document.getElementById('archive');

  function readResults(done) {
    var open = indexedDB.open('/classe');
    open.onerror = function() { done([]); };
    open.onupgradeneeded = function() {
      // No program ran in this browser yet: nothing to list, and no empty database left behind.
      open.transaction.abort();
    };
    open.onsuccess = function() {
      var db = open.result, files = [];
      if (!db.objectStoreNames.contains('FILE_DATA')) return done(files);
      var cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = function(e) {
        var c = e.target.result;
        if (!c) {
          files.sort(function(a, b) { return a.name < b.name ? -1 : 1; });
          return done(files);
        }
        var name = String(c.key).substring(String(c.key).lastIndexOf('/') + 1);
        // The copies kept of a class folder's files stand in folders of their own.
        if (c.value.contents && /\.NOT$/i.test(name) && /^\/classe\/[^/]+$/.test(String(c.key)))
          files.push({name: name, bytes: new Uint8Array(c.value.contents), when: c.value.timestamp});
        c.continue();
      };
    };
  }

  var crcTable = null;
  function crc32(bytes) {
    if (!crcTable) {
      crcTable = new Uint32Array(256);
      for (var n = 0; n < 256; n++) {
        var c = n;
        for (var k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
        crcTable[n] = c >>> 0;
      }
    }
    var crc = 0xFFFFFFFF;
    for (var i = 0; i < bytes.length; i++) crc = crcTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >>> 8);
    return (crc ^ 0xFFFFFFFF) >>> 0;
  }

  // A ZIP of stored entries: a local header and the bytes for each file, then the central
  // directory and its end record.
  function zip(files) {
    var parts = [], central = [], offset = 0;
    function header(size) { return new DataView(new ArrayBuffer(size)); }
    files.forEach(function(f) {
      var name = new TextEncoder().encode(f.name), crc = crc32(f.bytes);
      var d = f.when instanceof Date ? f.when : new Date();
      var time = (d.getHours() << 11) | (d.getMinutes() << 5) | (d.getSeconds() >> 1);
      var date = ((d.getFullYear() - 1980) << 9) | ((d.getMonth() + 1) << 5) | d.getDate();
      var local = header(30);
      local.setUint32(0, 0x04034b50, true);
      local.setUint16(4, 10, true);
      local.setUint16(10, time, true);
      local.setUint16(12, date, true);
      local.setUint32(14, crc, true);
      local.setUint32(18, f.bytes.length, true);
      local.setUint32(22, f.bytes.length, true);
      local.setUint16(26, name.length, true);
      parts.push(local, name, f.bytes);
      var entry = header(46);
      entry.setUint32(0, 0x02014b50, true);
      entry.setUint16(4, 10, true);
      entry.setUint16(6, 10, true);
      entry.setUint16(12, time, true);
      entry.setUint16(14, date, true);
      entry.setUint32(16, crc, true);
      entry.setUint32(20, f.bytes.length, true);
      entry.setUint32(24, f.bytes.length, true);
      entry.setUint16(28, name.length, true);
      entry.setUint32(42, offset, true);
      central.push(entry, name);
      offset += 30 + name.length + f.bytes.length;
    });
    var size = central.reduce(function(s, p) { return s + p.byteLength; }, 0);
    var end = header(22);
    end.setUint32(0, 0x06054b50, true);
    end.setUint16(8, files.length, true);
    end.setUint16(10, files.length, true);
    end.setUint32(12, size, true);
    end.setUint32(16, offset, true);
    return new Blob(parts.concat(central, [end]), {type: 'application/zip'});
  }

  function download(name, blob) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
  }

  readResults(function(files) {
    window.zrResults = files.map(function(f) { return f.name; });
    if (!files.length) {
      var row = body.insertRow();
      row.insertCell().textContent = 'Aucun fichier de résultats dans ce navigateur.';
      row.cells[0].colSpan = 3;
      return;
    }
    files.forEach(function(f) {
      var row = body.insertRow();
      var link = document.createElement('a');
      link.textContent = f.name;
      link.href = URL.createObjectURL(new Blob([f.bytes]));
      link.download = f.name;
      link.className = 'download';
      row.insertCell().appendChild(link);
      row.insertCell().textContent = f.bytes.length;
      row.insertCell().textContent = f.when instanceof Date ? f.when.toLocaleString('fr-FR') : '';
    });
    button.disabled = false;
    button.onclick = function() { download('resultats.zip', zip(files)); };
    window.zrArchive = function() { return zip(files); };
  });

  // The pupils' link: PLANOVIA's page of this site on the class folder.
  function httpUrl(text) {
    try {
      var u = new URL(text);
      return u.protocol === 'http:' || u.protocol === 'https:';
    } catch (e) {
      return false;
    }
  }
  function withSlash(url) { return /\/$/.test(url) ? url : url + '/'; }
  var linkForm = document.getElementById('link-form');
  var linkBox = document.getElementById('link');
  linkForm.addEventListener('submit', function(e) {
    e.preventDefault();
    linkBox.textContent = '';
    var url = linkForm.url.value.trim();
    if (!httpUrl(url)) {
      linkBox.textContent = "L'adresse doit commencer par http:// ou https:// (celle du dossier " +
          'partagé, par exemple https://nuage.lycee.fr/public.php/webdav/).';
      return;
    }
    url = withSlash(url);
    var pupils = new URL('planovia.html', location.href);
    pupils.search = '?classe=' + encodeURIComponent(url) +
        (linkForm.serie.value ? '&serie=' + linkForm.serie.value : '');
    var p = document.createElement('p');
    p.innerHTML = 'Le lien des élèves : <a id="pupils-link"></a>';
    p.querySelector('a').href = pupils.href;
    p.querySelector('a').textContent = pupils.href;
    linkBox.appendChild(p);
    var help = document.createElement('p');
    help.textContent = 'Donnez ce lien aux élèves (en favori sur chaque poste, ou sur la page ' +
        "de la classe). En l'ouvrant, l'élève tape le nom et le mot de passe du partage du " +
        'dossier de la classe : ils sont demandés une fois par séance, vérifiés auprès du ' +
        'serveur, et gardés seulement le temps de la séance (ni dans le navigateur, ni dans le ' +
        'lien). Chaque élève écrit sa fiche de résultats dans le dossier sans jamais effacer ' +
        "celle d'un autre. Si le serveur ne répond pas, les résultats restent dans le " +
        'navigateur et lui sont envoyés à son retour.';
    linkBox.appendChild(help);
    var mine = document.createElement('p');
    mine.innerHTML = '<a id="class-files"></a> <a id="class-relevo">RELEVO sur ce dossier</a>';
    mine.querySelector('#class-files').href = '?classe=' + encodeURIComponent(url);
    mine.querySelector('#class-files').textContent = 'Voir les fichiers de ce dossier';
    mine.querySelector('#class-relevo').href = 'relevo.html?classe=' + encodeURIComponent(url);
    linkBox.appendChild(mine);
  });

  // ?classe=URL: the folder's results files, listed by a PROPFIND and downloaded.
  var classe = new URLSearchParams(location.search).get('classe');
  var classeBox = document.getElementById('classe');
  if (classe === null) return;
  if (!httpUrl(classe)) {
    classeBox.textContent = "L'adresse du dossier de la classe doit commencer par http:// ou https://.";
    return;
  }
  classe = withSlash(classe);
  linkForm.url.value = classe;
  var login = document.createElement('form');
  login.id = 'classe-form';
  login.innerHTML = '<p>Dossier de la classe : <span class="where"></span></p>' +
      '<p><label>Nom <input name="user" autocomplete="off"></label> ' +
      '<label>Mot de passe <input name="password" type="password" autocomplete="off"></label> ' +
      '<button type="submit">Voir les fichiers</button></p><p class="said"></p>';
  login.querySelector('.where').textContent = classe;
  classeBox.appendChild(login);
  var said = login.querySelector('.said');
  var auth = '';
  function ask(method, url, headers) {
    headers = headers || {};
    headers['Authorization'] = auth;
    return fetch(url, {method: method, headers: headers, credentials: 'omit', cache: 'no-store',
                       redirect: 'error'});
  }
  login.addEventListener('submit', function(e) {
    e.preventDefault();
    auth = 'Basic ' + btoa(unescape(encodeURIComponent(login.user.value + ':' +
                                                       login.password.value)));
    said.textContent = 'Lecture du dossier…';
    ask('PROPFIND', classe, {'Depth': '1', 'Content-Type': 'application/xml'}).then(function(r) {
      if (r.status === 401 || r.status === 403) throw new Error('Nom ou mot de passe refusé.');
      if (r.status !== 207) throw new Error('Le serveur répond ' + r.status + '.');
      return r.text();
    }).then(function(text) {
      var xml = new DOMParser().parseFromString(text, 'application/xml');
      var base = new URL(classe).pathname, files = [];
      Array.prototype.forEach.call(xml.getElementsByTagNameNS('DAV:', 'response'), function(r) {
        var href = r.getElementsByTagNameNS('DAV:', 'href')[0];
        var path = href ? decodeURIComponent(new URL(href.textContent, classe).pathname) : '';
        var name = path.substring(decodeURIComponent(base).length);
        if (!/^[^/]+\.NOT$/i.test(name)) return;
        var size = r.getElementsByTagNameNS('DAV:', 'getcontentlength')[0];
        var when = r.getElementsByTagNameNS('DAV:', 'getlastmodified')[0];
        files.push({name: name, size: size ? Number(size.textContent) : 0,
                    when: when ? new Date(when.textContent) : null});
      });
      files.sort(function(a, b) { return a.name < b.name ? -1 : 1; });
      login.remove();
      showClass(files);
    }).catch(function(error) {
      login.password.value = '';
      said.textContent = error instanceof TypeError ?
          'Le serveur de la classe ne répond pas (ou refuse cette page : voir le guide).' :
          error.message;
    });
  });

  function fetchFile(name) {
    return ask('GET', classe + encodeURIComponent(name)).then(function(r) {
      if (r.status !== 200) throw new Error(name + ' : ' + r.status);
      return r.arrayBuffer();
    }).then(function(b) { return new Uint8Array(b); });
  }

  function showClass(files) {
    window.zrClassResults = files.map(function(f) { return f.name; });
    var table = document.createElement('table');
    table.id = 'class-files-table';
    table.innerHTML = '<thead><tr><th>Fichier du dossier de la classe</th><th>Octets</th>' +
        '<th>Écrit le</th></tr></thead><tbody></tbody>';
    var rows = table.querySelector('tbody');
    files.forEach(function(f) {
      var row = rows.insertRow();
      var link = document.createElement('a');
      link.textContent = f.name;
      link.href = '#';
      link.onclick = function(e) {
        e.preventDefault();
        fetchFile(f.name).then(function(bytes) { download(f.name, new Blob([bytes])); });
      };
      row.insertCell().appendChild(link);
      row.insertCell().textContent = f.size;
      row.insertCell().textContent = f.when ? f.when.toLocaleString('fr-FR') : '';
    });
    if (!files.length) rows.insertRow().insertCell().textContent = 'Aucun fichier de résultats.';
    classeBox.appendChild(table);
    var all = document.createElement('button');
    all.textContent = 'Télécharger tout le dossier (classe.zip)';
    all.onclick = function() {
      Promise.all(files.map(function(f) {
        return fetchFile(f.name).then(function(bytes) {
          return {name: f.name, bytes: bytes, when: f.when};
        });
      })).then(function(got) { download('classe.zip', zip(got)); });
    };
    classeBox.appendChild(all);
  }
})();
