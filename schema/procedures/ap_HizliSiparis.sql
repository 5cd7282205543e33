-- PARAMS: CARIKOD, KODLAR
-- The quick order's matching: for each part number of a list (KODLAR, a JSON array of
-- texts), the parts it stands for, priced for the customer (CARIKOD) as the add-to-basket
-- dialog prices them (as VW_SATIS does), with what his basket already holds of each part.
-- The six discounts and the VAT rate come too: the program works out a line's amounts from
-- them by the money rule, as the basket does, for whatever quantity the line is given.
--
-- A number is looked for, in this order, as a stock code as it is typed (letter case
-- aside), then folded the search's way (blanks, dots, dashes, Turkish letters and letter
-- case ignored) as a stock code, a manufacturer's number and one of the OEM numbers; the
-- first way that finds anything gives the number's parts, at most twenty-one of them (more
-- than twenty only tells that there are more). sira is the number's place in the list (from
-- 0), eslesme the way it was found (0 to 3). Parts withdrawn from dealer sale come too
-- (webde_goster), so that the program can tell a dealer so instead of finding nothing.
--
-- Speed: every way is an index lookup per number (the codes' own indexes; the OEM numbers
-- through the search's trigram index, for the numbers nothing else found), so a list of a
-- thousand numbers costs a thousand lookups, whatever the catalogue's size.
WITH
girdi AS MATERIALIZED (
  SELECT CAST(j.key AS INTEGER) AS sira, TRIM(CAST(j.value AS TEXT)) AS kod, af_AramaNormal(j.value) AS normal
  FROM json_each(:KODLAR) j
),
kesin AS MATERIALIZED (
  SELECT g.sira AS sira, 0 AS eslesme, s.stok_id AS stok_id
  FROM girdi g CROSS JOIN tb_stoksabit s ON s.stok_kodu = g.kod
  UNION ALL
  SELECT g.sira, 1, s.stok_id
  FROM girdi g CROSS JOIN tb_stoksabit s ON s.arama_kodu = g.normal
  WHERE g.normal <> ''
  UNION ALL
  SELECT g.sira, 2, s.stok_id
  FROM girdi g CROSS JOIN tb_stoksabit s ON s.arama_uretici = g.normal
  WHERE g.normal <> ''
),
-- The trigram index finds the parts whose codes hold the number; the OEM list must hold it
-- as one whole number. Texts shorter than three characters are no OEM number.
oem AS MATERIALIZED (
  SELECT g.sira AS sira, 3 AS eslesme, s.stok_id AS stok_id
  FROM girdi g
  CROSS JOIN tb_stokarama f ON f.tb_stokarama MATCH ('kod : "' || g.normal || '"')
  CROSS JOIN tb_stoksabit s ON s.stok_id = f.rowid
  WHERE length(g.normal) >= 3
    AND g.sira NOT IN (SELECT k.sira FROM kesin k)
    AND instr(' ' || s.arama_oem || ' ', ' ' || g.normal || ' ') > 0
),
bulunan AS MATERIALIZED (
  SELECT sira, eslesme, stok_id FROM kesin
  UNION ALL
  SELECT sira, eslesme, stok_id FROM oem
),
-- A number's parts of the first way that found any, in the order of their codes.
secilen AS MATERIALIZED (
  SELECT b.sira AS sira, b.eslesme AS eslesme, b.stok_id AS stok_id,
         row_number() OVER (PARTITION BY b.sira ORDER BY b.eslesme, s.stok_kodu) AS n,
         MIN(b.eslesme) OVER (PARTITION BY b.sira) AS ilk
  FROM bulunan b
  CROSS JOIN tb_stoksabit s ON s.stok_id = b.stok_id
),
-- The customer's discounts for the brands without a row of their own; no row for a customer
-- the catalogue does not price (VW_SATIS has none for him either).
cari AS MATERIALIZED (
  SELECT c.cari_kod AS kod, g.ORAN1 AS oran1, g.ORAN2 AS oran2, g.ORAN3 AS oran3, g.ORAN4 AS oran4,
         g.ORAN5 AS oran5, g.ORAN6 AS oran6
  FROM tb_carisabit c
  LEFT JOIN TB_CARIISKONTO g ON g.CARI_KOD = c.cari_kod AND g.MARKA = ''
  WHERE c.cari_kod = :CARIKOD
),
-- The price and the six discounts as VW_SATIS gives them, for the parts found only.
fiyat AS MATERIALIZED (
  SELECT e.sira AS sira, e.eslesme AS eslesme, e.n AS n, e.stok_id AS stok_id,
         CASE WHEN c.kod IS NULL THEN 0.0 WHEN k.KAMPANYA_TIPI = 1 THEN k.NET_FIAT ELSE s.satis_fiat1 END
           AS liste_fiat,
         CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0.0 ELSE COALESCE(i.ORAN1, c.oran1, 0.0) END AS oran1,
         CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0.0 ELSE COALESCE(i.ORAN2, c.oran2, 0.0) END AS oran2,
         CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0.0 ELSE COALESCE(i.ORAN3, c.oran3, 0.0) END AS oran3,
         CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0.0 ELSE COALESCE(i.ORAN4, c.oran4, 0.0) END AS oran4,
         CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0.0 ELSE COALESCE(i.ORAN5, c.oran5, 0.0) END AS oran5,
         CASE k.KAMPANYA_TIPI WHEN 1 THEN 0.0 WHEN 2 THEN k.ISKONTO ELSE COALESCE(i.ORAN6, c.oran6, 0.0) END AS oran6
  FROM secilen e
  CROSS JOIN tb_stoksabit s ON s.stok_id = e.stok_id
  LEFT JOIN cari c ON 1 = 1
  LEFT JOIN TB_KAMPANYA k ON k.STOK_KODU = s.stok_kodu
  LEFT JOIN TB_CARIISKONTO i ON i.CARI_KOD = c.kod AND i.MARKA = s.marka
  WHERE e.eslesme = e.ilk AND e.n <= 21
)
SELECT f.sira AS sira,
       f.eslesme AS eslesme,
       s.stok_kodu AS stok_kodu,
       s.stok_adi AS stok_adi,
       s.marka AS marka,
       s.uretici_kodu AS uretici_kodu,
       s.stok_durum AS stok_durum,
       s.olcu_br1 AS olcu_br1,
       s.br1_payda AS br1_payda,
       af_IskontoKisiti(s.stok_kodu) AS KISIT,
       s.webde_goster AS webde_goster,
       f.liste_fiat AS LISTE_FIAT,
       ((1 - f.oran1 / 100) * (1 - f.oran2 / 100) * (1 - f.oran3 / 100) * (1 - f.oran4 / 100)
        * (1 - f.oran5 / 100) * (1 - f.oran6 / 100)) * f.liste_fiat AS NETMALIYET,
       ((1 - f.oran1 / 100) * (1 - f.oran2 / 100) * (1 - f.oran3 / 100) * (1 - f.oran4 / 100)
        * (1 - f.oran5 / 100) * (1 - f.oran6 / 100)) * f.liste_fiat * (1 + s.kdv_orani / 100) AS KDVNETMALIYET,
       f.oran1 AS ORAN1, f.oran2 AS ORAN2, f.oran3 AS ORAN3, f.oran4 AS ORAN4, f.oran5 AS ORAN5, f.oran6 AS ORAN6,
       s.kdv_orani AS KDV_ORANI,
       IFNULL(b.miktar, 0.0) AS sepet_miktar,
       IFNULL(b.cep_isk, 0.0) AS sepet_cep_isk
FROM fiyat f
CROSS JOIN tb_stoksabit s ON s.stok_id = f.stok_id
-- The customer's line of the part, the first one should there be two.
LEFT JOIN tb_sepet b ON b.inckeyno = (SELECT MIN(x.inckeyno) FROM tb_sepet x
                                      WHERE x.cari_kodu = :CARIKOD AND x.stok_kodu = s.stok_kodu)
ORDER BY f.sira, f.n
