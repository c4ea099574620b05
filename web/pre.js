// Runs inside the module before main. Saves live on IndexedDB: /save is mounted and loaded
// before main runs, and written back after each frame in which the save store wrote (a second
// write-back asked for while one runs follows it).
Module.preRun = [].concat(Module.preRun || []);
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('escape-saves');
  FS.syncfs(true, function (err) {
    if (err) console.error('escape: the saves could not be loaded', err);
    removeRunDependency('escape-saves');
  });
});

Module.escapeSaves = { asked: 0, written: 0, running: false };
function escapeWriteBack() {
  var saves = Module.escapeSaves;
  var target = saves.asked;
  saves.running = true;
  FS.syncfs(false, function (err) {
    if (err) console.error('escape: the saves could not be written back', err);
    saves.running = false;
    saves.written = target;
    if (saves.asked !== target) escapeWriteBack();
  });
}
Module.escapeSavesWritten = function () {
  Module.escapeSaves.asked++;
  if (!Module.escapeSaves.running) escapeWriteBack();
};

// The automation driver: one script line in, what it printed out (ends with "error: ..." when
// the command failed).
Module.escapeCommand = function (line) {
  return Module.ccall('escape_command', 'string', ['string'], [line]);
};
