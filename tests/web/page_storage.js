// What a page of the tests keeps in the browser's storage, read back from IndexedDB itself, as a
// reload would find it: file path -> bytes (as an array).
async function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/classe');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const files = {};
      const cursor = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = e => {
        const c = e.target.result;
        if (!c) return resolve(files);
        if (c.value.contents) files[c.key] = Array.from(c.value.contents);
        c.continue();
      };
    };
  }));
}

module.exports = {storedFiles};
