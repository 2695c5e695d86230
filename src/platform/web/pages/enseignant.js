// The teacher's page: the results files (*.NOT) the programs left in this browser's storage,
// listed and downloaded one by one or all in one ZIP archive (stored, no compression). It reads
// the storage's database directly: no program needs to run.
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
        if (c.value.contents && /\.NOT$/i.test(name))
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
})();
