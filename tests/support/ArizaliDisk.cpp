/*
 * Wraps the engine's default SQLite VFS in a copy under its own name whose xOpen opens each file
 * through the default layer and then routes every file call through forwarding functions. While
 * the shared flag is set, reads, writes, truncation, sync, size queries, shared-memory mapping and
 * memory-mapped fetches return I/O error codes without reaching the real file; locking, file
 * control, sector size, device flags, barrier and unmapping still pass through. The constructor
 * registers the copy as the default VFS. The destructor clears the flag, unregisters the copy and
 * makes the original the default again. All state is global.
 */
#include "support/ArizaliDisk.h"

#include <atomic>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// Atomic because the test sets it while the engine may read it from whichever thread does the I/O.
std::atomic<bool> gBozuk{false};
// The default VFS found at construction; every open and every forwarded call ends up in it.
sqlite3_vfs *gAsil = nullptr;
sqlite3_vfs gArizali;

// The file of the engine's own layer lives right behind ours, in the memory the engine
// gives for both.
struct Dosya {
  // Must stay the first member, so that the engine's sqlite3_file pointer can be cast to Dosya.
  sqlite3_file base;
  // Points into the same allocation, just past this struct (see ac).
  sqlite3_file *asil;
};

sqlite3_file *asil(sqlite3_file *f) { return reinterpret_cast<Dosya *>(f)->asil; }
const sqlite3_io_methods &yontem(sqlite3_file *f) { return *asil(f)->pMethods; }

int kapat(sqlite3_file *f) { return yontem(f).xClose(asil(f)); }
int oku(sqlite3_file *f, void *tampon, int adet, sqlite3_int64 yer) {
  return gBozuk ? SQLITE_IOERR_READ : yontem(f).xRead(asil(f), tampon, adet, yer);
}
int yaz(sqlite3_file *f, const void *tampon, int adet, sqlite3_int64 yer) {
  return gBozuk ? SQLITE_IOERR_WRITE : yontem(f).xWrite(asil(f), tampon, adet, yer);
}
int kes(sqlite3_file *f, sqlite3_int64 boy) {
  return gBozuk ? SQLITE_IOERR_TRUNCATE : yontem(f).xTruncate(asil(f), boy);
}
int esle(sqlite3_file *f, int bayrak) { return gBozuk ? SQLITE_IOERR_FSYNC : yontem(f).xSync(asil(f), bayrak); }
int boyut(sqlite3_file *f, sqlite3_int64 *boy) {
  return gBozuk ? SQLITE_IOERR_FSTAT : yontem(f).xFileSize(asil(f), boy);
}
// Lock calls are never failed; only the calls that test gBozuk are.
int kilitle(sqlite3_file *f, int tur) { return yontem(f).xLock(asil(f), tur); }
int kilitAc(sqlite3_file *f, int tur) { return yontem(f).xUnlock(asil(f), tur); }
int kilitVar(sqlite3_file *f, int *var) { return yontem(f).xCheckReservedLock(asil(f), var); }
int denetim(sqlite3_file *f, int islem, void *arg) { return yontem(f).xFileControl(asil(f), islem, arg); }
int sektor(sqlite3_file *f) { return yontem(f).xSectorSize(asil(f)); }
int ozellik(sqlite3_file *f) { return yontem(f).xDeviceCharacteristics(asil(f)); }
int paylasim(sqlite3_file *f, int sayfa, int boy, int genislet, void volatile **p) {
  return gBozuk ? SQLITE_IOERR_SHMMAP : yontem(f).xShmMap(asil(f), sayfa, boy, genislet, p);
}
int paylasimKilidi(sqlite3_file *f, int yer, int adet, int bayrak) {
  return yontem(f).xShmLock(asil(f), yer, adet, bayrak);
}
void bariyer(sqlite3_file *f) { yontem(f).xShmBarrier(asil(f)); }
int paylasimBirak(sqlite3_file *f, int sil) { return yontem(f).xShmUnmap(asil(f), sil); }
int getir(sqlite3_file *f, sqlite3_int64 yer, int adet, void **p) {
  // The out pointer is cleared as well, so the engine is not left holding a page from a fetch it
  // was refused.
  if (gBozuk) {
    *p = nullptr;
    return SQLITE_IOERR_READ;
  }
  return yontem(f).xFetch(asil(f), yer, adet, p);
}
int birak(sqlite3_file *f, sqlite3_int64 yer, void *p) { return yontem(f).xUnfetch(asil(f), yer, p); }

// Version 3 declares every member up to xFetch and xUnfetch present; the order follows the fields
// of sqlite3_io_methods.
const sqlite3_io_methods gYontemler = {3,       kapat,         oku,     yaz,      kes,
                                       esle,    boyut,         kilitle, kilitAc,  kilitVar,
                                       denetim, sektor,        ozellik, paylasim, paylasimKilidi,
                                       bariyer, paylasimBirak, getir,   birak};

int ac(sqlite3_vfs *, sqlite3_filename ad, sqlite3_file *f, int bayrak, int *cikis) {
  auto *dosya = reinterpret_cast<Dosya *>(f);
  // szOsFile was enlarged by sizeof(Dosya), so the bytes after this struct hold the default
  // layer's file.
  dosya->asil = reinterpret_cast<sqlite3_file *>(dosya + 1);
  // Stays null unless the inner open succeeds with methods set, so the engine never calls kapat on
  // a file the default layer did not open.
  dosya->base.pMethods = nullptr;
  const int sonuc = gAsil->xOpen(gAsil, ad, dosya->asil, bayrak, cikis);
  if (sonuc == SQLITE_OK && dosya->asil->pMethods)
    dosya->base.pMethods = &gYontemler;
  return sonuc;
}

} // namespace

ArizaliDisk::ArizaliDisk() {
  gAsil = sqlite3_vfs_find(nullptr);
  // A null name asks for the default VFS.
  if (!gAsil || gAsil->iVersion < 1)
    throw std::runtime_error("no default SQLite VFS");
  // The struct copy keeps the original's other methods and pAppData, so deleting and checking
  // files are never failed.
  gArizali = *gAsil;
  gArizali.zName = "arizali-disk";
  gArizali.szOsFile = int(sizeof(Dosya)) + gAsil->szOsFile;
  gArizali.xOpen = ac;
  // Cleared because the copy would otherwise carry the original's link; registering relinks it.
  gArizali.pNext = nullptr;
  gBozuk = false;
  // The second argument makes it the default, so connections opened afterwards use it.
  sqlite3_vfs_register(&gArizali, 1);
}

ArizaliDisk::~ArizaliDisk() {
  gBozuk = false;
  sqlite3_vfs_unregister(&gArizali);
  // Registering the original again with makeDflt set restores it as the default.
  sqlite3_vfs_register(gAsil, 1);
}

// Flips the flag only; files already open start or stop failing on their next call.
void ArizaliDisk::bozuk(bool bozuk) { gBozuk = bozuk; }
