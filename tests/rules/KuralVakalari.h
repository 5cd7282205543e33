#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The shared domain rules' cases, input -> expected output, one table per rule. Every
// engine's implementation of a rule must give these same answers, so the tables are kept
// here once and read by each engine's tests.

// Folding: the same input through af_EngChange's folding and the search's folding.
struct KatlamaVakasi {
  const char *vaka;
  QString girdi;
  QString engChange;
  QString aramaNormal;
};

inline const QList<KatlamaVakasi> KatlamaVakalari = {
    {"Türkçe harfler", "şŞıİğĞüÜöÖçÇ", "SSIIGGUUOOCC", "SSIIGGUUOOCC"},
    {"kod sayfası harfleri", "þÞýÝðÐ", "SSIIGG", "SSIIGG"},
    {"noktalı ve noktasız i", "iIıİ", "IIII", "IIII"},
    {"başka aksanlar", "Citroën Škoda", "CITROËN ŠKODA", "CITROENSKODA"},
    {"ayraçlar", "4 513-208.771/A_b", "4 513-208.771/A_B", "4513208771AB"},
    {"tırnak", "O'Neil", "O'NEIL", "ONEIL"},
    // Upper-cased as a whole text ß grows into SS; one letter at a time it cannot.
    {"ß", "Straße", "STRASSE", "STRAßE"},
    {"boş", "", "", ""},
};

// The search's folding of a list of codes.
struct ListeVakasi {
  const char *vaka;
  QString girdi;
  QString beklenen;
};

inline const QList<ListeVakasi> ListeVakalari = {
    {"virgül ve noktalı virgül", "4513-208 771; 3X7.615,8812208", "4513208771 3X7615 8812208"},
    {"boş kodlar düşer", " ; ,, -;A", "A"},
    {"tek kod", "ab-1", "AB1"},
    {"boş", "", ""},
};

// The search-word dictionary every search case below reads, as its rows stand in the
// table: the right word, then its wrong spellings.
inline const QList<QPair<QString, QString>> SozlukSatirlari = {
    {"BALATA", "balate, blata"},
    {"amortisör", "amortizor;amortsör  amrtisör"},
    {"", "bos"},       // no right word: the row counts for nothing
    {"FREN", "blata"}, // a wrong word keeps the first right word it was given
    {"ŞAFT", ""},
};

// A search text's words, separated by blanks in `beklenen`.
struct KelimeVakasi {
  const char *vaka;
  QString metin;
  QString beklenen;
};

inline const QList<KelimeVakasi> KelimeVakalari = {
    {"sözlük düzeltir", "blata arka", "BALATA ARKA"},
    {"yanlış sözcük katlanır", "Amortizor", "AMORTISOR"},
    {"noktalı virgülden sonraki", "AMORTSÖR", "AMORTISOR"},
    {"boşluklardan sonraki", "amrtisor", "AMORTISOR"},
    {"doğru sözcüğü olmayan satır", "bos", "BOS"},
    {"ilk doğru sözcük kalır", "BLATA", "BALATA"},
    {"fazla boşluklar", "  şaft   kafası\tiç ", "SAFT KAFASI IC"},
    {"ayraçlar sözcük değildir", "- . /", ""},
    {"ayraçlar sözcüğün içinde düşer", "4513-208.77", "451320877"},
    {"boş", "", ""},
};

// Whether a part's folded codes and name hold a search's words.
struct UyumVakasi {
  const char *vaka;
  QStringList kelimeler;
  QString kodlar;
  QString ad;
  bool beklenen;
};

inline const QList<UyumVakasi> UyumVakalari = {
    {"addaki sözcük", {"BALATA"}, "KVB100 4513208771", "ONBALATA", true},
    {"koddaki sözcük", {"4513"}, "KVB100 4513208771", "ONBALATA", true},
    {"her sözcük bulunmalı", {"BALATA", "ARKA"}, "KVB100", "ONBALATA", false},
    {"kısa sözcük de bulunmalı", {"KAFASI", "IC"}, "ANK201", "SAFTKAFASI", false},
    {"kısa sözcük bulunur", {"KAFASI", "IC"}, "ANK201", "SAFTKAFASIIC", true},
    {"hepsi kısa: birlikte aranır", {"AN", "K"}, "ANK200", "SAFT", true},
    {"hepsi kısa: ayrı ayrı yetmez", {"AN", "K"}, "AN K", "SAFT", false},
    {"kod ile ad birleşmez", {"BALATA"}, "BAL", "ATA", false},
    {"sözcük yok", {}, "", "", true},
};

// The stock-state filter's values.
inline const QList<QPair<QString, QString>> StokDurumuVakalari = {
    {"S1", "1VAR"},   {"S2", "2KRT"}, {"S3", "3YOL"},   {"S4", "4SU"}, {"S5", "5YOK"}, {"S6", "3ARA"},
    {" S3 ", "3YOL"}, {"s1", "s1"},   {"1VAR", "1VAR"}, {"S7", "S7"},  {"", ""},
};

// The index's tags: prefix, value -> tag.
struct EtiketVakasi {
  const char *vaka;
  QString onek;
  QString deger;
  QString beklenen;
};

inline const QList<EtiketVakasi> EtiketVakalari = {
    {"marka", "M", "BOSCH", "MCO"},
    {"katlanmış değer aynı etiketi verir", "M", "bosch", "MCO"},
    {"Türkçe harfli değer", "A", "Şahin", "AOQ"},
    {"araç ve model", "B", "FIAT|DOBLO", "BBX"},
    {"stok durumu", "D", "1VAR", "DDW"},
    {"boş değer", "M", "", ""},
    {"katlanınca boş kalan değer", "M", "-.-", ""},
};

// The catalogue search's plan, with the dictionary above.
struct PlanVakasi {
  const char *vaka;
  // the criteria
  QString metin, marka, anaGrup, altGrup1, aracMarka, aracModel, stokDurum;
  bool kampanya, yeni;
  // the plan
  QString planMetni, ifade;
  bool kisa;
  QString durum;
};

inline const QList<PlanVakasi> PlanVakalari = {
    {"boş arama", "", "", "", "", "", "", "", false, false, "", "", false, ""},
    {"uzun ve kısa sözcük", "ön balata", "", "", "", "", "", "", false, false, //
     "ONBALATA", R"({kod ad}:"BALATA")", true, ""},
    {"sözlük düzeltir", "blata arka", "", "", "", "", "", "", false, false, //
     "BALATAARKA", R"({kod ad}:"BALATA" AND {kod ad}:"ARKA")", false, ""},
    {"hepsi kısa: birlikte yeter", "ab c", "", "", "", "", "", "", false, false, //
     "ABC", R"({kod ad}:"ABC")", false, ""},
    {"kısa metin dizine sorulmaz", "an", "BOSCH", "", "", "", "", "", false, false, "AN", "", false, ""},
    {"kriterler", "", "BOSCH", "FR%", "", "", "", "S1", true, true, //
     "", R"(etiket:"MCO" AND etiket:"GFR" AND etiket:"DDW" AND etiket:"KMP" AND etiket:"YEN")", false, "1VAR"},
    {"metin ve kriter", "balata", "bosch", "", "", "", "", "", false, false, //
     "BALATA", R"({kod ad}:"BALATA" AND etiket:"MCO")", false, ""},
    {"alt grup", "", "", "", "01", "", "", "", false, false, "", R"(etiket:"SU3")", false, ""},
    {"stok durumu kodu", "", "", "", "", "", "", "S6", false, false, "", R"(etiket:"D8U")", false, "3ARA"},
    {"tek harfli ana grup etiket olmaz", "", "", "F%", "", "", "", "", false, false, "", "", false, ""},
    {"ana grup deseni etiket olmaz", "", "", "F_R%", "", "", "", "", false, false, "", "", false, ""},
    {"araç markası", "", "", "", "", "FIAT", "", "", false, false, "", R"(etiket:"A5G")", false, ""},
    {"araç markası ve modeli", "", "", "", "", "FIAT", "DOBLO", "", false, false, "", R"(etiket:"BBX")", false, ""},
    {"markasız model etiket olmaz", "", "", "", "", "", "DOBLO", "", false, false, "", "", false, ""},
    // Folding drops the quote: nothing typed can close the index's phrase.
    {"tırnak ve işleç metinde kalır", R"(balata" OR x)", "", "", "", "", "", "", false, false, //
     "BALATAORX", R"({kod ad}:"BALATA")", true, ""},
};

// The debt-aging walk. Movements oldest first, their due dates in days from today.
struct YaslandirmaVakasi {
  const char *vaka;
  QList<QPair<int, double>> hareketler; // due date, debit
  double bakiye;
  int altGun, ustGun;
  double beklenen;
};

inline const QList<YaslandirmaVakasi> YaslandirmaVakalari = {
    {"alt sınırın günü sayılmaz", {{-30, 100}}, 100, 30, 360, 0},
    {"alt sınırdan bir gün sonra", {{-31, 100}}, 100, 30, 360, 100},
    {"üst sınırın günü sayılır", {{-360, 100}}, 100, 30, 360, 100},
    {"üst sınırı aşan", {{-361, 100}}, 100, 30, 360, 0},
    {"vadesi gelmemiş", {{10, 100}}, 100, 0, 360, 0},
    // The balance 150 is the debits 50 and 80 and 20 of the debit 100.
    {"üç borç, hepsi", {{-90, 100}, {-45, 80}, {-10, 50}}, 150, 0, 360, 150},
    {"üç borç, 30 günden fazla", {{-90, 100}, {-45, 80}, {-10, 50}}, 150, 30, 360, 100},
    {"üç borç, 30 ile 60 gün arası", {{-90, 100}, {-45, 80}, {-10, 50}}, 150, 30, 60, 80},
    {"ödeme satırı yürüyüşü kesmez", {{-90, 100}, {-60, 0}, {-10, 50}}, 120, 60, 360, 70},
    {"eksi borç sayılmaz", {{-90, 100}, {-40, -30}}, 70, 0, 360, 70},
    // 50.00 covers the balance 50.004 to the cent: the older debit stays closed.
    {"kuruşa yuvarlanır", {{-90, 100}, {-40, 50}}, 50.004, 60, 360, 0},
    {"bakiye hareketlerden büyük", {{-90, 50}}, 80, 30, 360, 80},
    {"bakiye sıfır", {{-90, 100}}, 0, 0, 360, 0},
    {"bakiye eksi", {{-90, 100}}, -50, 0, 360, 0},
    {"hareket yok", {}, 100, 0, 360, 0},
};

// The stock codes of a quoted list.
struct KodListesiVakasi {
  const char *vaka;
  QString metin;
  QStringList beklenen;
};

inline const QList<KodListesiVakasi> KodListesiVakalari = {
    {"iki kod", "('A1','B2')", {"A1", "B2"}},
    {"boşluklu ve boş kod", "( 'A 1' , '' )", {"A 1", ""}},
    {"çift tırnak koddaki tırnaktır", "('O''NEIL-1')", {"O'NEIL-1"}},
    {"kapanmayan tırnak listeyi bitirir", "('A1','B2", {"A1"}},
    {"tırnaksız yazılan sayılmaz", "A1,B2", {}},
    {"tırnak dışındaki SQL yok sayılır", "('A1') OR 1=1; DELETE FROM tb_stoksabit --", {"A1"}},
    {"tırnağı kaçırma denemesi kodda kalır", "('A1'' OR ''1''=''1')", {"A1' OR '1'='1"}},
    {"boş", "", {}},
};

// The money rule's lines: quantity, gross unit price, six line and three general
// discounts, VAT rate -> gross, after line discounts, after all nine, VAT.
struct ParaVakasi {
  const char *vaka;
  double miktar, fiyat;
  std::array<double, 6> iskonto;
  std::array<double, 3> genel;
  double kdvOrani;
  double brut, satirNet, net, kdv;
};

inline const QList<ParaVakasi> ParaVakalari = {
    {"yarım kuruş yukarı", 1, 0.125, {}, {}, 20, 0.13, 0.13, 0.13, 0.03},
    // 1.005 is 1.00499999999999989... in binary: rounding the real loses the half kuruş.
    {"ikilikte kaybolan yarım", 1, 1.005, {}, {}, 20, 1.01, 1.01, 1.01, 0.20},
    {"eksi tutar sıfırdan uzağa", -1, 0.125, {}, {}, 20, -0.13, -0.13, -0.13, -0.03},
    {"birim fiyatı kuruştan ince", 5, 139.566, {}, {}, 20, 697.83, 697.83, 697.83, 139.57},
    {"altı satır iskontosu zincirde", 3, 100, {10, 5, 0, 0, 0, 2}, {}, 20, 300, 251.37, 251.37, 50.27},
    {"genel iskontolar satırınkilerden sonra", 1, 100, {}, {10, 5, 0}, 20, 100, 100, 85.50, 17.10},
    {"KDV yuvarlanmış net üzerinden", 1, 33.33, {}, {}, 18, 33.33, 33.33, 33.33, 6.00},
    // 0.09999999 × 0.05 = 0.0049999995: kept to 8 places it is 0.005, which is a kuruş.
    {"zincir sekiz basamakta yuvarlanır", 0.09999999, 0.05, {}, {}, 20, 0.01, 0.01, 0.01, 0},
    {"iskonto tamamı", 2, 50, {100, 0, 0, 0, 0, 0}, {}, 20, 100, 0, 0, 0},
    {"satır ve genel iskonto birlikte", 7, 9.99, {33.33, 0, 0, 0, 0, 0}, {12.5, 0, 0}, 8, 69.93, 46.62, 40.79, 3.26},
    {"büyük miktar", 1000, 12.3456, {}, {}, 20, 12345.60, 12345.60, 12345.60, 2469.12},
};

// A document of the money rule: its lines (quantity, price, VAT rate; no line discounts)
// under three general discounts -> its totals.
struct BelgeVakasi {
  const char *vaka;
  QList<std::array<double, 3>> satirlar; // quantity, price, VAT rate
  std::array<double, 3> genel;
  double brut, genelIskonto, net, kdv;
  std::array<double, 3> genelParcalari;
  QList<QPair<double, double>> kdvOranlari; // rate, VAT
};

inline const QList<BelgeVakasi> BelgeVakalari = {
    // Each line's general discount is 0.15; split over the rates, 10 % of 3.15 rounds to
    // 0.32 and 5 % of the rest to 0.14: the last rated part gives back the kuruş.
    {"genel iskonto parçaları toplama eşit",
     {{1, 1.05, 20}, {1, 1.05, 20}, {1, 1.05, 20}},
     {10, 5, 0},
     3.15,
     0.45,
     2.70,
     0.54,
     {0.32, 0.13, 0},
     {{20, 0.54}}},
    {"karışık KDV oranları",
     {{1, 100, 20}, {1, 50, 10}, {1, 30, 20}},
     {0, 0, 0},
     180,
     0,
     180,
     31,
     {0, 0, 0},
     {{10, 5}, {20, 26}}},
    // Each line's VAT 0.015 rounds to 0.02: the grand total is the lines' VAT added, 0.36,
    // not the VAT of the total (0.045).
    {"KDV satır satır yuvarlanır",
     {{1, 0.10, 15}, {1, 0.10, 15}, {1, 0.10, 15}},
     {0, 0, 0},
     0.30,
     0,
     0.30,
     0.06,
     {0, 0, 0},
     {{15, 0.06}}},
};
