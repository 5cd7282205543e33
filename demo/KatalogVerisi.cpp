/*
 * Holds the fixed word lists the demo catalogue is built from. Each list is a function-local
 * constant, built on the first call and then handed out by const reference for the rest of the
 * run. Suppliers carry a currency id that points into the currency list. Product groups nest their
 * sub-groups with part names, units, price bounds and minimum order quantities, and vehicle makes
 * list their models. Callers may read the lists in any order, and every call gives the same
 * contents in the same order.
 */
#include "demo/KatalogVerisi.h"

namespace KatalogVerisi {

namespace {
// Splits a UTF-8 literal on '|' so that a sub-group's or a make's names fit in one literal. A
// literal with no '|', such as the single spark-plug cable name, gives a one-element list.
QStringList adlar(const char *liste) { return QString::fromUtf8(liste).split(u'|'); }

// Reads the literal as UTF-8, so the dotted and undotted I, Ö, Ü, Ş, Ç and Ğ in the names reach
// the QString as the letters written in the source.
QString metin(const char *s) { return QString::fromUtf8(s); }
} // namespace

// Twelve suppliers, each given as brand, stock-code prefix, part-number pattern, currency id and
// price factor, in the field order of Tedarikci. A currency id of 1 or 2 matches an id in
// dovizler(). The factors run from 0.75 to 1.40, with the distributor's own brand at 1.00. In a
// pattern such as 'EG-9999/A', each 9 stands for a digit and the final A for a letter, while 'E',
// 'G', '-' and '/' stay as written.
const QList<Tedarikci> &tedarikciler() {
  // KVB is the distributor's own brand, the one a dealer sees in the supplier box.
  static const QList<Tedarikci> liste = {
      {metin("KVB"), metin("KVB"), metin("KVB 99-9999"), 0, 1.00},
      {metin("ANKORA"), metin("ANK"), metin("9 999 999 999"), 0, 1.10},
      {metin("BORVEX"), metin("BRV"), metin("BR.99.999"), 1, 1.25},
      {metin("DELFA"), metin("DLF"), metin("99.9999-9999.9"), 2, 1.40},
      {metin("EGEMAX"), metin("EGM"), metin("EG-9999/A"), 0, 0.85},
      {metin("FIRSAN"), metin("FRS"), metin("99999"), 0, 0.90},
      {metin("GÜRTEK"), metin("GRT"), metin("GT 9999 A"), 0, 0.95},
      {metin("KORALP"), metin("KRL"), metin("99-9999-99"), 0, 1.05},
      {metin("MAVİPAR"), metin("MVP"), metin("MV9999"), 0, 0.80},
      {metin("NOVAKS"), metin("NVK"), metin("9999 999 999"), 2, 1.35},
      {metin("ÖZPAR"), metin("OZP"), metin("OZ/999-99"), 0, 0.75},
      {metin("TREXA"), metin("TRX"), metin("TX 99999"), 1, 1.20},
  };
  return liste;
}

const QList<AnaGrup> &gruplar() {
  // Twelve main groups with codes 01 to 12; each sub-group code repeats its main group's code and
  // adds two digits, as 0101 under 01. A sub-group row reads code, name, part names, unit, the two
  // price bounds enAzFiyat and enCokFiyat, box quantity and aracaOzel. For brake discs the bounds
  // are 600 and 3200 and the box is 2, and spark plugs, 0601, are the only sub-group with
  // aracaOzel false, with a box of 4. The last value of each main group is setOlur: true for 01,
  // 02, 04, 05, 08 and 11, and false for the other six.
  static const QList<AnaGrup> liste = {
      {metin("01"),
       metin("FREN SİSTEMİ"),
       {{metin("0101"), metin("FREN BALATASI"),
         adlar("FREN BALATASI ÖN|FREN BALATASI ARKA|FREN BALATASI ÖN FİŞLİ|FREN BALATASI ARKA FİŞSİZ"), metin("TAKIM"),
         350, 1800, 1, true},
        {metin("0102"), metin("FREN DİSKİ"), adlar("FREN DİSKİ ÖN|FREN DİSKİ ARKA|FREN DİSKİ ÖN HAVALI"), metin("ADET"),
         600, 3200, 2, true},
        {metin("0103"), metin("FREN PABUCU"), adlar("FREN PABUCU BALATALI ARKA|FREN KAMPANASI ARKA|EL FRENİ TELİ"),
         metin("TAKIM"), 300, 1500, 1, true},
        {metin("0104"), metin("FREN MERKEZİ"),
         adlar("FREN ANA MERKEZİ|FREN MERKEZİ ARKA|ABS SENSÖRÜ ÖN|ABS SENSÖRÜ ARKA"), metin("ADET"), 250, 2400, 1,
         true}},
       true},
      {metin("02"),
       metin("DEBRİYAJ"),
       {{metin("0201"), metin("DEBRİYAJ SETİ"),
         adlar("DEBRİYAJ SETİ|DEBRİYAJ SETİ RULMANLI|DEBRİYAJ SETİ BASKI BALATA"), metin("SET"), 2500, 9000, 1, true},
        {metin("0202"), metin("DEBRİYAJ BASKISI"), adlar("DEBRİYAJ BASKISI|DEBRİYAJ BALATASI|DEBRİYAJ RULMANI"),
         metin("ADET"), 600, 4000, 1, true},
        {metin("0203"), metin("VOLANT"), adlar("VOLANT ÇİFT KÜTLELİ|VOLANT DİŞLİSİ"), metin("ADET"), 1500, 14000, 1,
         true}},
       true},
      {metin("03"),
       metin("FİLTRE"),
       {{metin("0301"), metin("YAĞ FİLTRESİ"), adlar("YAĞ FİLTRESİ|YAĞ FİLTRESİ KARTUŞ"), metin("ADET"), 90, 450, 1,
         true},
        {metin("0302"), metin("HAVA FİLTRESİ"), adlar("HAVA FİLTRESİ|HAVA FİLTRESİ YUVARLAK"), metin("ADET"), 120, 600,
         1, true},
        {metin("0303"), metin("POLEN FİLTRESİ"), adlar("POLEN FİLTRESİ|POLEN FİLTRESİ KARBONLU"), metin("ADET"), 100,
         500, 1, true},
        {metin("0304"), metin("YAKIT FİLTRESİ"), adlar("YAKIT FİLTRESİ|MAZOT FİLTRESİ|BENZİN FİLTRESİ"), metin("ADET"),
         110, 900, 1, true}},
       false},
      {metin("04"),
       metin("SÜSPANSİYON"),
       {{metin("0401"), metin("AMORTİSÖR"),
         adlar("AMORTİSÖR ÖN SAĞ|AMORTİSÖR ÖN SOL|AMORTİSÖR ARKA|AMORTİSÖR TAKOZU ÖN"), metin("ADET"), 700, 4200, 1,
         true},
        {metin("0402"), metin("ROTİL"), adlar("ROTİL SAĞ|ROTİL SOL|ROTİL ALT"), metin("ADET"), 150, 700, 1, true},
        {metin("0403"), metin("SALINCAK"), adlar("SALINCAK ÖN SAĞ|SALINCAK ÖN SOL|SALINCAK BURCU"), metin("ADET"), 90,
         2600, 1, true},
        {metin("0404"), metin("Z ROT"), adlar("Z ROT ÖN|Z ROT ARKA|VİRAJ DEMİR LASTİĞİ"), metin("ADET"), 60, 650, 2,
         true}},
       true},
      {metin("05"),
       metin("MOTOR"),
       {{metin("0501"), metin("TRİGER SETİ"),
         adlar("TRİGER SETİ|TRİGER SETİ DEVİRDAİMLİ|TRİGER KAYIŞI|TRİGER GERGİ RULMANI"), metin("SET"), 450, 6500, 1,
         true},
        {metin("0502"), metin("SU POMPASI"), adlar("SU POMPASI|DEVİRDAİM POMPASI"), metin("ADET"), 500, 2800, 1, true},
        {metin("0503"), metin("CONTA"), adlar("SİLİNDİR KAPAK CONTASI|KARTER CONTASI|ÜST TAKIM CONTA|EKSANTRİK KEÇESİ"),
         metin("ADET"), 40, 1600, 1, true},
        {metin("0504"), metin("MOTOR TAKOZU"), adlar("MOTOR TAKOZU SAĞ|MOTOR TAKOZU SOL|ŞANZIMAN TAKOZU"),
         metin("ADET"), 250, 1900, 1, true}},
       true},
      {metin("06"),
       metin("ATEŞLEME"),
       {{metin("0601"), metin("BUJİ"), adlar("BUJİ|BUJİ İRİDYUM|KIZDIRMA BUJİSİ"), metin("ADET"), 60, 650, 4, false},
        {metin("0602"), metin("ATEŞLEME BOBİNİ"), adlar("ATEŞLEME BOBİNİ|ATEŞLEME MODÜLÜ"), metin("ADET"), 450, 3200, 1,
         true},
        {metin("0603"), metin("BUJİ KABLOSU"), adlar("BUJİ KABLOSU TAKIMI"), metin("TAKIM"), 250, 1100, 1, true}},
       false},
      {metin("07"),
       metin("SOĞUTMA"),
       {{metin("0701"), metin("RADYATÖR"), adlar("MOTOR SU RADYATÖRÜ|KALORİFER RADYATÖRÜ|KLİMA RADYATÖRÜ"),
         metin("ADET"), 900, 5200, 1, true},
        {metin("0702"), metin("TERMOSTAT"), adlar("TERMOSTAT|TERMOSTAT GÖVDESİ"), metin("ADET"), 150, 1200, 1, true},
        {metin("0703"), metin("FAN MOTORU"), adlar("FAN MOTORU|FAN MÜŞÜRÜ"), metin("ADET"), 180, 3600, 1, true}},
       false},
      {metin("08"),
       metin("AKTARMA ORGANLARI"),
       {{metin("0801"), metin("ŞAFT"), adlar("ŞAFT KAFASI DIŞ|ŞAFT KAFASI İÇ|AKS ŞAFTI KOMPLE ÖN SAĞ"), metin("ADET"),
         700, 6800, 1, true},
        {metin("0802"), metin("AKS KÖRÜĞÜ"), adlar("AKS KÖRÜĞÜ DIŞ|AKS KÖRÜĞÜ İÇ"), metin("TAKIM"), 90, 450, 1, true},
        {metin("0803"), metin("TEKER RULMANI"), adlar("TEKER RULMANI ÖN|TEKER RULMANI ARKA|BOYUNA RULMAN"),
         metin("ADET"), 350, 2200, 1, true}},
       true},
      {metin("09"),
       metin("ELEKTRİK"),
       {{metin("0901"), metin("MARŞ MOTORU"), adlar("MARŞ MOTORU|MARŞ OTOMATİĞİ"), metin("ADET"), 600, 7500, 1, true},
        {metin("0902"), metin("ALTERNATÖR"), adlar("ALTERNATÖR|ALTERNATÖR KASNAĞI|KONJEKTÖR"), metin("ADET"), 400, 9500,
         1, true},
        {metin("0903"), metin("SENSÖR"), adlar("OKSİJEN SENSÖRÜ|KRANK SENSÖRÜ|EKSANTRİK SENSÖRÜ|HARARET MÜŞÜRÜ"),
         metin("ADET"), 120, 2900, 1, true}},
       false},
      {metin("10"),
       metin("AYDINLATMA"),
       {{metin("1001"), metin("FAR"), adlar("FAR SAĞ|FAR SOL|SİS FARI"), metin("ADET"), 800, 9000, 1, true},
        {metin("1002"), metin("STOP LAMBASI"), adlar("STOP LAMBASI SAĞ|STOP LAMBASI SOL"), metin("ADET"), 450, 3800, 1,
         true},
        {metin("1003"), metin("SİNYAL"), adlar("SİNYAL LAMBASI ÖN|AYNA SİNYALİ"), metin("ADET"), 90, 700, 1, true}},
       false},
      {metin("11"),
       metin("DİREKSİYON"),
       {{metin("1101"), metin("ROT BAŞI"), adlar("ROT BAŞI SAĞ|ROT BAŞI SOL|ROT MİLİ"), metin("ADET"), 150, 900, 1,
         true},
        {metin("1102"), metin("DİREKSİYON KUTUSU"), adlar("DİREKSİYON KUTUSU|DİREKSİYON POMPASI|DİREKSİYON KÖRÜĞÜ"),
         metin("ADET"), 90, 16000, 1, true}},
       true},
      {metin("12"),
       metin("KAYIŞ VE KASNAK"),
       {{metin("1201"), metin("V KAYIŞI"), adlar("V KAYIŞI|KANALLI KAYIŞ"), metin("ADET"), 80, 600, 1, true},
        {metin("1202"), metin("GERGİ"), adlar("GERGİ RULMANI|GERGİ KÜTÜĞÜ KOMPLE|KASNAK RULMANI"), metin("ADET"), 200,
         2400, 1, true}},
       false},
  };
  return liste;
}

const QList<AracMarkasi> &araclar() {
  // Twelve vehicle makes, each with its models as a '|'-separated list split by adlar and the
  // pattern of its OEM numbers. Two makes share the pattern '9999.A9', so a pattern alone does not
  // identify a make.
  static const QList<AracMarkasi> liste = {
      {metin("CITROEN"), adlar("BERLINGO|C-ELYSEE|C3|C4"), metin("9999.A9")},
      {metin("DACIA"), adlar("DUSTER|LOGAN|SANDERO"), metin("999999999R")},
      {metin("FIAT"), adlar("DOBLO|EGEA|FIORINO|LINEA|PUNTO"), metin("99999999")},
      {metin("FORD"), adlar("COURIER|FIESTA|FOCUS|TRANSIT|TRANSIT CONNECT"), metin("AA99-9999-AA")},
      {metin("HONDA"), adlar("CITY|CIVIC|CR-V"), metin("99999-AAA-A99")},
      {metin("HYUNDAI"), adlar("ACCENT|ELANTRA|I20|TUCSON"), metin("99999-9A999")},
      {metin("MERCEDES-BENZ"), adlar("C SERİSİ|SPRINTER|VITO"), metin("A 999 999 99 99")},
      {metin("OPEL"), adlar("ASTRA|CORSA|INSIGNIA|VECTRA"), metin("99 999 999")},
      {metin("PEUGEOT"), adlar("206|301|308|PARTNER"), metin("9999.A9")},
      {metin("RENAULT"), adlar("CLIO|FLUENCE|KANGOO|MEGANE|SYMBOL"), metin("99 99 999 999")},
      {metin("TOYOTA"), adlar("AURIS|COROLLA|HILUX|YARIS"), metin("99999-99999")},
      {metin("VOLKSWAGEN"), adlar("CADDY|GOLF|PASSAT|POLO|TRANSPORTER"), metin("9A9 999 999 A")},
  };
  return liste;
}

const QList<Doviz> &dovizler() {
  // Only ids 1 and 2 are listed, so a supplier whose dovizId is 0 has no entry here, in line with
  // the header's rule that such a brand is bought in TL. A supplier with dovizId 2 is matched to
  // the entry whose kur is 44.1180.
  static const QList<Doviz> liste = {
      {1, metin("USD"), 38.4215},
      {2, metin("EURO"), 44.1180},
  };
  return liste;
}

const QStringList &stokNotlari() {
  // Six free-text stock notes in Turkish, kept as full sentences with their own punctuation, in
  // the same fixed order on every call.
  static const QStringList liste = {
      metin("Montajda yeni bağlantı cıvataları kullanılmalıdır."),
      metin("Çift olarak değiştirilmesi tavsiye edilir."),
      metin("Orijinal parça ile birebir ölçüdedir; şase numarası ile kontrol ediniz."),
      metin("Motor koduna göre farklı uygulamalar vardır, sipariş öncesi teyit ediniz."),
      metin("Kutu içinde montaj aparatı bulunmaktadır."),
      metin("İthal ürün; tedarik süresi 2-3 haftadır."),
  };
  return liste;
}

// Ten entries, each a correct word and its misspellings held as one comma-and-space separated
// string rather than a list, so any splitting is up to the reader; for BALATA the string holds
// three variants.
const QList<RobotKelimesi> &robotKelimeleri() {
  // Kept as the dictionary window stores them: upper case, Turkish letters folded.
  static const QList<RobotKelimesi> liste = {
      {metin("BALATA"), metin("BALATE, BLATA, BALTA")},
      {metin("AMORTISOR"), metin("AMURTISOR, AMORTIZOR, AMORTISER")},
      {metin("DEBRIYAJ"), metin("DEBRAYAJ, DEBREYAJ, DEBRIAJ")},
      {metin("FILTRE"), metin("FILITRE, FILTIRE, FLTRE")},
      {metin("TRIGER"), metin("TIRIGER, TRIGGER")},
      {metin("RULMAN"), metin("ROLMAN, RULMON")},
      {metin("SAFT"), metin("SHAFT, SAFD")},
      {metin("RADYATOR"), metin("RADYOTOR, RADIATOR")},
      {metin("ALTERNATOR"), metin("ALTARNATOR, ALTENATOR")},
      {metin("BUJI"), metin("BUCI, BOJI")},
  };
  return liste;
}

} // namespace KatalogVerisi
