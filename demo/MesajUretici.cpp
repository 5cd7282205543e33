/*
 * Writes the demo's notices, banners, scrolling texts and one customer request into their tables,
 * drawing the pictures at run time instead of reading image files. Each of the four writers first
 * asks bos whether its table is empty and returns at once if it is not. Running doldur again
 * therefore leaves filled tables as they are and fills only the empty ones. Pictures come from
 * resim as encoded JPEG or PNG bytes that are bound straight into a parameter.
 */
#include "demo/MesajUretici.h"

#include "core/Saat.h"
#include "db/Statement.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace {

// Counts the table's rows. The table name is appended to the SQL text rather than bound, so only
// fixed names from this file may be passed.
bool bos(Connection &db, const QString &tablo) {
  return Statement(db, QStringLiteral("SELECT COUNT(*) AS adet FROM ") + tablo)
             .open()
             .first()
             .integer(QStringLiteral("adet")) == 0;
}

// A drawn advertisement: a two-colour band with a row of circles, as the bytes of a JPEG or
// PNG file. No lettering: the provisioning tool runs without the fonts of a desktop session.
QByteArray resim(int genislik, int yukseklik, int sira, const QColor &bas, const QColor &son, const char *bicim) {
  QImage gorsel(genislik, yukseklik, QImage::Format_RGB32);
  QPainter boya(&gorsel);
  boya.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gecis(0, 0, genislik, yukseklik);
  gecis.setColorAt(0, bas);
  gecis.setColorAt(1, son);
  boya.fillRect(gorsel.rect(), gecis);
  boya.setPen(Qt::NoPen);
  boya.setBrush(QColor(255, 255, 255, 90));
  // The circle diameter is two thirds of the height, centres sit 1.5 diameters apart, and one more
  // circle is drawn than sira. For the 400×300 advertisement with sira 2, the diameter is 200 and
  // the centres fall at x 150, 450 and 750, so the third circle lies outside the picture.
  const int cap = yukseklik * 2 / 3;
  for (int i = 0; i <= sira; ++i)
    boya.drawEllipse(QPoint(yukseklik / 2 + i * (cap + cap / 2), yukseklik / 2), cap / 2, cap / 2);
  // Painting must end before the image is saved so that every stroke is in what gets encoded.
  boya.end();
  QByteArray baytlar;
  QBuffer tampon(&baytlar);
  tampon.open(QIODevice::WriteOnly);
  // Encodes in the format named by bicim into the buffer, which writes into baytlar.
  gorsel.save(&tampon, bicim);
  return baytlar;
}

void reklamlar(Connection &db) {
  if (!bos(db, QStringLiteral("tb_reklam")))
    return;
  struct Reklam {
    const char *yeri, *tip, *grup, *kisit;
    QString aciklama;
    bool resimli;
  };
  const Reklam liste[] = {
      {"A", "M", "G", "", QStringLiteral("Hoş geldiniz! Bu ay tüm fren balatalarında %10 ek iskonto."), false},
      {"P", "M", "G", "", QStringLiteral("Yeni sezon filtre kampanyası başladı. Ayrıntılar için temsilcinizi arayın."),
       false},
      {"P", "M", "K", "BAYI", QStringLiteral("Bayilerimize özel: 50.000 TL üzeri siparişlerde kargo bizden."), false},
      {"P", "M", "P", "", QStringLiteral("Plasiyerlerimizin dikkatine: ay sonu hedef toplantısı Cuma 17:00'de."),
       false},
      {"P", "R", "G", "", QString(), true},
  };
  // Both bounds sit at 00:00, one 30 days before today and the other 90 days after it.
  const QDateTime baslama(Saat::bugun().addDays(-30), QTime(0, 0));
  const QDateTime bitis(Saat::bugun().addDays(90), QTime(0, 0));
  for (const Reklam &r : liste) {
    Statement st(db, QStringList{QStringLiteral("INSERT INTO tb_reklam (yeri, tip, aciklama, resim, BASLAMA_ZAMANI,"),
                                 QStringLiteral(" BITIS_ZAMANI, gosterilecek_grup, KISIT)"),
                                 QStringLiteral("VALUES (:yeri, :tip, :aciklama, :resim, :baslama, :bitis, :grup, "
                                                ":kisit)")});
    st.text(QStringLiteral("yeri"), QLatin1String(r.yeri))
        .text(QStringLiteral("tip"), QLatin1String(r.tip))
        .text(QStringLiteral("aciklama"), r.aciklama)
        .dateTime(QStringLiteral("baslama"), baslama)
        .dateTime(QStringLiteral("bitis"), bitis)
        .text(QStringLiteral("grup"), QLatin1String(r.grup))
        .text(QStringLiteral("kisit"), QLatin1String(r.kisit));
    // Only the picture notice gets image bytes; the text notices bind a null of type QByteArray
    // instead of leaving the parameter unbound.
    if (r.resimli)
      st.bytes(QStringLiteral("resim"), resim(400, 300, 2, QColor(0, 70, 140), QColor(0, 150, 200), "JPG"));
    else
      st.null(QStringLiteral("resim"), QMetaType::QByteArray);
    st.execute();
  }
}

void bannerlar(Connection &db) {
  if (!bos(db, QStringLiteral("tb_banner")))
    return;
  struct Banner {
    const char *yeri;
    QString aramaText, marka, link;
    const char *isLink;
    QColor bas, son;
  };
  const Banner liste[] = {
      {"U", QString(), QStringLiteral("BORVEX"), QString(), "A", QColor(150, 20, 20), QColor(230, 90, 40)},
      {"U", QStringLiteral("FİLTRE"), QString(), QString(), "A", QColor(20, 90, 40), QColor(90, 180, 60)},
      {"U", QString(), QString(), QStringLiteral("https://www.example.com/"), "W", QColor(30, 30, 90),
       QColor(80, 90, 200)},
      {"A", QString(), QStringLiteral("DELFA"), QString(), "A", QColor(60, 60, 60), QColor(140, 140, 140)},
      {"A", QStringLiteral("DEBRİYAJ SETİ"), QString(), QString(), "A", QColor(120, 60, 0), QColor(220, 150, 30)},
  };
  // Each banner is drawn with one more circle than the one before, which tells the five pictures
  // apart.
  int sira = 0;
  for (const Banner &b : liste) {
    // Rows with yeri U get a 900×90 JPEG and the others a 900×54 PNG. For the first banner, with
    // sira 0, the 90-pixel picture has one circle of diameter 60 centred at x 45.
    const bool ust = QLatin1String(b.yeri) == QLatin1String("U");
    Statement(db, QStringList{QStringLiteral("INSERT INTO tb_banner (YERI, RESIM, ARAMATEXT, MARKA, LINK, ISLINK)"),
                              QStringLiteral("VALUES (:yeri, :resim, :aramaText, :marka, :link, :isLink)")})
        .text(QStringLiteral("yeri"), QLatin1String(b.yeri))
        .bytes(QStringLiteral("resim"),
               ust ? resim(900, 90, sira, b.bas, b.son, "JPG") : resim(900, 54, sira, b.bas, b.son, "PNG"))
        .text(QStringLiteral("aramaText"), b.aramaText)
        .text(QStringLiteral("marka"), b.marka)
        .text(QStringLiteral("link"), b.link)
        .text(QStringLiteral("isLink"), QLatin1String(b.isLink))
        .execute();
    ++sira;
  }
}

void yuruyenYazilar(Connection &db) {
  if (!bos(db, QStringLiteral("tb_YuruyenYazi")))
    return;
  struct Yazi {
    QString yazi;
    int sure;
    const char *grup, *kisit;
  };
  const Yazi liste[] = {
      {QStringLiteral("Siparişleriniz saat 16:00'ya kadar aynı gün sevk edilir."), 20, "G", ""},
      {QStringLiteral("Yeni ürünlerimizi 'Yeni Ürün' seçeneğiyle listeleyebilirsiniz."), 15, "G", ""},
      {QStringLiteral("Bayi toplantımız ayın son Cumartesi günü yapılacaktır."), 25, "K", "BAYI"},
      {QStringLiteral("Servis noktalarımıza özel işçilik desteği devam ediyor."), 25, "K", "SERVIS"},
      {QStringLiteral("Plasiyer ziyaret raporları Pazartesi gününe kadar girilmelidir."), 20, "P", ""},
  };
  // Each text carries its own duration in sure. The rows with grup K name their audience in KISIT,
  // and the others leave it empty.
  for (const Yazi &y : liste)
    Statement(db, QStringLiteral("INSERT INTO tb_YuruyenYazi (yazi, sure, gosterilecek_grup, KISIT) "
                                 "VALUES (:yazi, :sure, :grup, :kisit)"))
        .text(QStringLiteral("yazi"), y.yazi)
        .integer(QStringLiteral("sure"), y.sure)
        .text(QStringLiteral("grup"), QLatin1String(y.grup))
        .text(QStringLiteral("kisit"), QLatin1String(y.kisit))
        .execute();
}

void istekler(Connection &db) {
  if (!bos(db, QStringLiteral("TB_ISTEKSIKAYET")))
    return;
  // A single sample request from BAYI01, written with that code as both the customer and the
  // recording id.
  Statement(db,
            QStringLiteral("INSERT INTO TB_ISTEKSIKAYET(CARI_KOD,KAYITID,MESSAGE) VALUES(:CARIKOD,:KAYITID,:MESSAGE)"))
      .text(QStringLiteral("CARIKOD"), QStringLiteral("BAYI01"))
      .text(QStringLiteral("KAYITID"), QStringLiteral("BAYI01"))
      .text(QStringLiteral("MESSAGE"), QStringLiteral("Katalogda araç modeline göre arama daha hızlı olabilir."))
      .execute();
}

} // namespace

// The four writers are independent; each checks only its own table, so one filled table does not
// stop the others.
void MesajUretici::doldur(Connection &db) {
  reklamlar(db);
  bannerlar(db);
  yuruyenYazilar(db);
  istekler(db);
}
