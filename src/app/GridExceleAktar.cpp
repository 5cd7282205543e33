/*
 * Writes a Qt item model to a one-sheet xlsx file with libxlsxwriter and offers this behind a save
 * dialog. GridExceleAktar asks for a path, adds .xlsx when it is missing, and calls
 * ExcelDosyasiYaz. That function opens the workbook, has Sayfa write the title row and then the
 * rows, and closes the workbook in every case. Sayfa keeps the next sheet row in satir_, so
 * basliklar must run before satirlar. The first failed cell write stops the walk, and the file is
 * reported as not written.
 */
#include "app/GridExceleAktar.h"

#include "core/Dialogs.h"
#include "core/TurkceArayuz.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>

#include <xlsxwriter.h>

namespace {
const QString DialogBasligi = QStringLiteral("Excel'e Aktar");
const QString DosyaSuzgeci = QStringLiteral("Excel Dosyası (*.xlsx)");
const QString DosyaAdi = QStringLiteral("Liste.xlsx");
const QString Uzanti = QStringLiteral(".xlsx");
const QString YazmaHatasi =
    QStringLiteral("Excel dosyası yazılamadı:\n%1\n\nDosya başka bir programda açık olabilir ya da "
                   "klasöre yazma izniniz olmayabilir.");

// Excel refuses longer cell texts.
constexpr int EnUzunHucre = 32767;

class Sayfa {
public:
  // The three formats belong to the workbook and are freed when it is closed.
  Sayfa(lxw_workbook *kitap, lxw_worksheet *sayfa) : sayfa_(sayfa) {
    baslik_ = workbook_add_format(kitap);
    format_set_bold(baslik_);
    tarih_ = workbook_add_format(kitap);
    format_set_num_format(tarih_, "dd.mm.yyyy");
    tarihSaat_ = workbook_add_format(kitap);
    format_set_num_format(tarihSaat_, "dd.mm.yyyy hh:mm:ss");
  }

  bool basliklar(const QAbstractItemModel &model) {
    for (int sutun = 0; sutun < model.columnCount(); ++sutun) {
      const QString metin = model.headerData(sutun, Qt::Horizontal, Qt::DisplayRole).toString();
      if (!metinYaz(0, sutun, metin, baslik_))
        return false;
    }
    // Row 0 holds the titles, so data starts at row 1.
    satir_ = 1;
    return true;
  }

  // Depth first, so a group's rows follow the group row as in an expanded grid.
  bool satirlar(const QAbstractItemModel &model, const QModelIndex &ust) {
    for (int satir = 0; satir < model.rowCount(ust); ++satir) {
      for (int sutun = 0; sutun < model.columnCount(ust); ++sutun) {
        // Each cell is written from its DisplayRole value, and the value's variant type chooses
        // number, date or text.
        if (!hucre(satir_, sutun, model.index(satir, sutun, ust).data(Qt::DisplayRole)))
          return false;
      }
      ++satir_;
      // Children hang off column 0, as in a tree view, and are written directly after their
      // parent's row.
      const QModelIndex ilk = model.index(satir, 0, ust);
      if (model.hasChildren(ilk) && !satirlar(model, ilk))
        return false;
    }
    return true;
  }

private:
  bool hucre(lxw_row_t satir, int sutun, const QVariant &deger) {
    switch (deger.typeId()) {
    // An empty variant leaves the cell blank and still counts as written.
    case QMetaType::UnknownType:
      return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
      return worksheet_write_number(sayfa_, satir, lxw_col_t(sutun), deger.toDouble(), nullptr) == LXW_NO_ERROR;
    case QMetaType::QDate:
      // A plain date is written as midnight of that day with the date-only format.
      return tarihYaz(satir, sutun, QDateTime(deger.toDate(), QTime(0, 0)), tarih_);
    case QMetaType::QDateTime:
      return tarihYaz(satir, sutun, deger.toDateTime(), tarihSaat_);
    default:
      // Any other type, such as a string or a bool, is written as its text.
      return metinYaz(satir, sutun, deger.toString(), nullptr);
    }
  }

  bool metinYaz(lxw_row_t satir, int sutun, const QString &metin, lxw_format *format) {
    // The text is cut to 32767 UTF-16 units before it is encoded.
    const QByteArray utf8 = metin.left(EnUzunHucre).toUtf8();
    return worksheet_write_string(sayfa_, satir, lxw_col_t(sutun), utf8.constData(), format) == LXW_NO_ERROR;
  }

  bool tarihYaz(lxw_row_t satir, int sutun, const QDateTime &zaman, lxw_format *format) {
    // Excel's calendar starts in 1900; an earlier or empty date is written as the grid shows it.
    if (!zaman.isValid() || zaman.date().year() < 1900)
      return metinYaz(satir, sutun, zaman.isValid() ? zaman.toString() : QString(), nullptr);
    const QDate gun = zaman.date();
    const QTime saat = zaman.time();
    // Milliseconds go into the fraction of the seconds; for example, 12:30:05.250 gives 5.25
    // seconds.
    lxw_datetime deger{gun.year(),  gun.month(),   gun.day(),
                       saat.hour(), saat.minute(), saat.second() + saat.msec() / 1000.0};
    return worksheet_write_datetime(sayfa_, satir, lxw_col_t(sutun), &deger, format) == LXW_NO_ERROR;
  }

  lxw_worksheet *sayfa_;
  lxw_format *baslik_;
  lxw_format *tarih_;
  lxw_format *tarihSaat_;
  lxw_row_t satir_ = 0;
};
} // namespace

bool ExcelDosyasiYaz(const QAbstractItemModel &model, const QString &path) {
  // libxlsxwriter takes file names in UTF-8 on every platform.
  lxw_workbook *kitap = workbook_new(QDir::toNativeSeparators(path).toUtf8().constData());
  if (!kitap)
    return false;
  Sayfa sayfa(kitap, workbook_add_worksheet(kitap, nullptr));
  // The && stops at the first failure, so no rows are written when a title cell fails.
  const bool yazildi = sayfa.basliklar(model) && sayfa.satirlar(model, QModelIndex());
  // The workbook is freed by closing it, also when a cell could not be written.
  const bool kapandi = workbook_close(kitap) == LXW_NO_ERROR;
  return yazildi && kapandi;
}

void GridExceleAktar(QWidget *parent, const QAbstractItemModel &model, Dialogs &dialogs) {
  // The dialog starts at the path BelgeYolu gives for Liste.xlsx.
  QString dosya = QFileDialog::getSaveFileName(parent, DialogBasligi, BelgeYolu(DosyaAdi), DosyaSuzgeci);
  // A cancelled dialog returns an empty name, and nothing is written.
  if (dosya.isEmpty())
    return;
  // For example, "rapor" becomes "rapor.xlsx", while "Rapor.XLSX" is kept as it is.
  if (!dosya.endsWith(Uzanti, Qt::CaseInsensitive))
    dosya += Uzanti;
  if (!ExcelDosyasiYaz(model, dosya))
    dialogs.MesajGoster(YazmaHatasi.arg(QDir::toNativeSeparators(dosya)), Dikkat);
}
