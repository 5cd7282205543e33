-- PARAMS: METIN, MARKA, CARIKOD, ANAGRUP, ALTGRUP1, ALTGRUP2, ARACMARKA, ARACMODEL, MUADIL, TAMAMLAYICI, STOKDURUM, KMP, YENI, ISPLASIYER, ILK, ADET
-- The catalogue search: every given criterion must hold, and the customer's prices come
-- with each row. The text, corrected by the search-word dictionary, is found in any part
-- of a part's codes (its own, the manufacturer's, the OEM numbers) or name, with letters
-- folded and blanks, dots and dashes ignored; a text shorter than three characters is the
-- beginning of a stock code. Exact code matches come first, then codes beginning with
-- the text, then the rest by name. ANAGRUP is a main group's code followed by "%",
-- STOKDURUM "S1".."S6" a stock state of the first stock point (a blank: none), MUADIL an
-- equivalent group's id, TAMAMLAYICI a list of quoted stock codes, read as data.
-- Salesmen (ISPLASIYER) also see the parts withdrawn from dealer sale. A text without
-- a letter or digit ("%", "_", "-") is looked for as it is typed, in the codes and names.
--
-- ILK and ADET ask for a window of the ordered list (the rows after the first ILK, ADET of
-- them; without ADET all of them), so that a screen prices only the rows it shows;
-- toplam_satir on every row is the length of the whole list. The windows of one search
-- put together are the whole list, in its order.
--
-- Speed on a large catalogue: the search index answers the text and the criteria
-- together (af_AramaSorgusu), the codes' own index the exact and beginning matches; every
-- criterion is then checked on the part itself, and at most five hundred parts come back
-- (more than anyone reads; a broad search is narrowed by more criteria), so every search
-- stops early. It is one statement: it runs without a transaction and
-- never waits. The criteria are worked out once (p) and read everywhere from there.
WITH
p AS MATERIALIZED (
  SELECT json_extract(a.arama, '$.metin') AS metin,
         json_extract(a.arama, '$.metin') || char(1114111) AS metin_sonu,
         json_extract(a.arama, '$.ifade') AS ifade,
         json_extract(a.arama, '$.durum') AS durum,
         a.marka, a.anagrup, a.altgrup1, a.altgrup2, a.aracmarka, a.aracmodel, a.kmp, a.yeni, a.plasiyer,
         a.muadil, CAST(a.muadil AS INTEGER) AS muadil_id, a.kodlar,
         -- What finds the parts: 1 the complementary list, 2 the equivalent group, 3 the
         -- text, 4 the index's tags, or the whole catalogue when there are none.
         CASE WHEN a.kodlar IS NOT NULL THEN 1
              WHEN a.muadil <> '' THEN 2
              WHEN json_extract(a.arama, '$.metin') <> '' THEN 3
              WHEN a.ham <> '' THEN 5
              ELSE 4 END AS surucu,
         -- The text as typed when folding leaves nothing of it: read as plain characters.
         CASE WHEN json_extract(a.arama, '$.metin') = '' THEN a.ham ELSE '' END AS ham,
         IFNULL(a.ilk, 0) AS ilk, IFNULL(a.adet, 0) AS adet,
         -- Whether the parts found must be checked against the text: when the text does not
         -- find them, or when it has words too short for the index.
         json_extract(a.arama, '$.metin') <> ''
           AND (a.kodlar IS NOT NULL OR a.muadil <> '' OR json_extract(a.arama, '$.kisa')) AS metin_kontrol
  FROM (SELECT af_AramaSorgusu(:METIN, :MARKA, :ANAGRUP, :ALTGRUP1, :ARACMARKA, :ARACMODEL, :STOKDURUM,
                               IFNULL(:KMP, 0), IFNULL(:YENI, 0)) AS arama,
               IFNULL(:MARKA, '') AS marka, IFNULL(:ANAGRUP, '') AS anagrup, IFNULL(:ALTGRUP1, '') AS altgrup1,
               IFNULL(:ALTGRUP2, '') AS altgrup2, IFNULL(:ARACMARKA, '') AS aracmarka,
               IFNULL(:ARACMODEL, '') AS aracmodel, IFNULL(:KMP, 0) <> 0 AS kmp, IFNULL(:YENI, 0) <> 0 AS yeni,
               IFNULL(:ISPLASIYER, 0) <> 0 AS plasiyer, TRIM(IFNULL(:MUADIL, '')) AS muadil,
               CASE WHEN TRIM(IFNULL(:TAMAMLAYICI, '')) <> '' THEN af_KodListesi(:TAMAMLAYICI) END AS kodlar,
               TRIM(IFNULL(:METIN, '')) AS ham, CAST(:ILK AS INTEGER) AS ilk, CAST(:ADET AS INTEGER) AS adet) a
),
-- The customer's multiplier for his own sale price, and his discounts for the brands
-- without a row of their own.
cari AS MATERIALIZED (
  SELECT IFNULL(NULLIF(c.kl_carpan, 0), 1) AS carpan,
         g.ORAN1 AS oran1, g.ORAN2 AS oran2, g.ORAN3 AS oran3, g.ORAN4 AS oran4, g.ORAN5 AS oran5, g.ORAN6 AS oran6
  FROM (SELECT IFNULL(:CARIKOD, '') AS kod) k
  LEFT JOIN tb_carisabit c ON c.cari_kod = k.kod
  LEFT JOIN TB_CARIISKONTO g ON g.CARI_KOD = k.kod AND g.MARKA = ''
),
bulunan AS MATERIALIZED (
  SELECT s.stok_id AS stok_id, s.stok_kodu AS stok_kodu, s.stok_adi AS stok_adi,
         CASE WHEN p.surucu <> 3 THEN 3
              WHEN s.arama_kodu = p.metin THEN 0
              WHEN s.arama_uretici = p.metin THEN 1
              WHEN s.arama_kodu > p.metin AND s.arama_kodu < p.metin_sonu THEN 2
              ELSE 3 END AS sira
  FROM (
    -- 0: codes beginning with the text, 1: manufacturer's numbers equal to it, 2: the index.
    SELECT s.stok_id AS stok_id, 0 AS dal
    FROM p CROSS JOIN tb_stoksabit s
    WHERE p.surucu = 3 AND s.arama_kodu >= p.metin AND s.arama_kodu < p.metin_sonu
    UNION ALL
    SELECT s.stok_id, 1
    FROM p CROSS JOIN tb_stoksabit s
    WHERE p.surucu = 3 AND s.arama_uretici = p.metin
    UNION ALL
    SELECT f.rowid, 2
    FROM p CROSS JOIN tb_stokarama f
    WHERE p.surucu IN (3, 4) AND p.ifade <> '' AND f.tb_stokarama MATCH p.ifade
    UNION ALL
    SELECT s.stok_id, 2
    FROM p CROSS JOIN json_each(p.kodlar) j CROSS JOIN tb_stoksabit s
    WHERE p.surucu = 1 AND s.stok_kodu = j.value
    UNION ALL
    SELECT s.stok_id, 2
    FROM p CROSS JOIN tb_muadil_urundetay d CROSS JOIN tb_stoksabit s
    WHERE p.surucu = 2 AND d.muadil_id = p.muadil_id AND s.stok_kodu = d.stok_kodu
    UNION ALL
    SELECT s.stok_id, 2
    FROM p CROSS JOIN tb_stoksabit s
    WHERE p.surucu = 4 AND p.ifade = '' OR p.surucu = 5
  ) k
  CROSS JOIN p
  CROSS JOIN tb_stoksabit s ON s.stok_id = k.stok_id
  WHERE (p.marka = '' OR s.marka = p.marka)
    AND (p.anagrup = '' OR s.grup_kodu LIKE p.anagrup)
    AND (p.altgrup1 = '' OR s.kod_1 = p.altgrup1)
    AND (p.altgrup2 = '' OR s.kod_2 = p.altgrup2)
    AND (p.durum = '' OR s.stok_durum = p.durum)
    AND (NOT p.yeni OR s.yeni_urun = 'E')
    AND (p.plasiyer OR s.webde_goster = 'E')
    AND (NOT p.kmp OR EXISTS (SELECT 1 FROM TB_KAMPANYA c WHERE c.STOK_KODU = s.stok_kodu))
    AND (p.aracmarka = '' AND p.aracmodel = ''
         OR EXISTS (SELECT 1 FROM TB_STOKARAC sa JOIN TB_ARAC a ON a.ARAC_ID = sa.ARAC_ID
                    WHERE sa.STOK_KODU = s.stok_kodu
                      AND (p.aracmarka = '' OR a.MARKA = p.aracmarka)
                      AND (p.aracmodel = '' OR a.MODEL = p.aracmodel)))
    AND (p.muadil = ''
         OR EXISTS (SELECT 1 FROM tb_muadil_urundetay d
                    WHERE d.stok_kodu = s.stok_kodu AND d.muadil_id = p.muadil_id))
    AND (p.kodlar IS NULL OR s.stok_kodu IN (SELECT j.value FROM json_each(p.kodlar) j))
    AND (p.ham = ''
         OR instr(s.stok_kodu || ' ' || s.stok_adi || ' ' || IFNULL(s.uretici_kodu, '') || ' '
                  || IFNULL(s.oem_kodu, ''), p.ham) > 0)
    AND (NOT p.metin_kontrol
         OR af_AramaUyar(:METIN, s.arama_kodu || ' ' || s.arama_uretici || ' ' || s.arama_oem, s.arama_adi))
    -- A part the text finds more than once comes from the first branch that finds it.
    AND (p.surucu <> 3
         OR k.dal = CASE WHEN s.arama_kodu >= p.metin AND s.arama_kodu < p.metin_sonu THEN 0
                         WHEN s.arama_uretici = p.metin THEN 1
                         ELSE 2 END)
  LIMIT 500
),
-- The customer's price and discounts, as VW_SATIS gives them, with the part's summary,
-- for the rows of the window only; the sorting reads the found parts' codes and names
-- alone.
fiyat AS MATERIALIZED (
  SELECT k.sira AS sira,
         (SELECT count(*) FROM bulunan) AS toplam,
         k.stok_id AS stok_id,
         z.arac_marka AS arac_marka,
         z.resim AS resim,
         z.muadil_id AS muadil_id,
         z.tamamlayici AS tamamlayici,
         IFNULL(z.kampanya, 0) AS kampanya,
         CASE WHEN z.kampanya = 1 THEN z.kampanya_fiat ELSE s.satis_fiat1 END AS liste_fiat,
         CASE WHEN z.kampanya = 1 THEN 0.0 ELSE COALESCE(i.ORAN1, c.oran1, 0.0) END AS oran1,
         CASE WHEN z.kampanya = 1 THEN 0.0 ELSE COALESCE(i.ORAN2, c.oran2, 0.0) END AS oran2,
         CASE WHEN z.kampanya = 1 THEN 0.0 ELSE COALESCE(i.ORAN3, c.oran3, 0.0) END AS oran3,
         CASE WHEN z.kampanya = 1 THEN 0.0 ELSE COALESCE(i.ORAN4, c.oran4, 0.0) END AS oran4,
         CASE WHEN z.kampanya = 1 THEN 0.0 ELSE COALESCE(i.ORAN5, c.oran5, 0.0) END AS oran5,
         CASE z.kampanya WHEN 1 THEN 0.0 WHEN 2 THEN z.kampanya_iskonto ELSE COALESCE(i.ORAN6, c.oran6, 0.0) END AS oran6
  -- The window: exact code matches, codes beginning with the text, the rest by name.
  FROM (SELECT b.stok_id AS stok_id, b.sira AS sira FROM bulunan b
        ORDER BY b.sira, CASE WHEN b.sira < 3 THEN b.stok_kodu END, b.stok_adi, b.stok_kodu
        LIMIT (SELECT CASE WHEN p.adet > 0 THEN p.adet ELSE -1 END FROM p) OFFSET (SELECT p.ilk FROM p)) k
  CROSS JOIN cari c
  CROSS JOIN tb_stoksabit s ON s.stok_id = k.stok_id
  LEFT JOIN tb_stokozet z ON z.stok_id = k.stok_id
  LEFT JOIN TB_CARIISKONTO i ON i.CARI_KOD = IFNULL(:CARIKOD, '') AND i.MARKA = s.marka
)
SELECT s.stok_kodu AS stok_kodu,
       s.stok_adi AS stok_adi,
       s.uretici_kodu AS uretici_kodu,
       s.marka AS Marka,
       IFNULL(f.arac_marka, '') AS arac_marka,
       IFNULL(f.resim, 0) AS IMG,
       f.muadil_id IS NOT NULL AS muadil,
       IFNULL(CAST(f.muadil_id AS TEXT), '') AS muadil_kod,
       IFNULL(f.tamamlayici, 0) AS tamamlayici,
       s.kdv_orani AS KDV_ORANI,
       s.olcu_br1 AS olcu_br1,
       s.br1_payda AS br1_payda,
       s.br2_payda AS BR2_PAYDA,
       s.stok_durum AS stok_durum,
       s.stok_durum1 AS stok_durum1,
       s.stok_durum2 AS stok_durum2,
       s.stok_bakiye AS stok_bakiye,
       s.stok_bakiye1 AS stok_bakiye1,
       s.stok_bakiye2 AS stok_bakiye2,
       f.kampanya AS KAMPANYA,
       s.dov_fiat AS DOV_FIAT,
       IFNULL(dv.DOVIZ_ACIKLAMA, '') AS DOVIZ_ACIKLAMA,
       f.liste_fiat AS liste_fiat,
       f.oran1 AS oran1,
       f.oran2 AS oran2,
       f.oran3 AS oran3,
       f.oran4 AS oran4,
       f.oran5 AS ORAN5,
       f.oran6 AS ORAN6,
       ((1 - f.oran1 / 100) * (1 - f.oran2 / 100) * (1 - f.oran3 / 100) * (1 - f.oran4 / 100)
        * (1 - f.oran5 / 100) * (1 - f.oran6 / 100)) * f.liste_fiat AS netmaliyet,
       ((1 - f.oran1 / 100) * (1 - f.oran2 / 100) * (1 - f.oran3 / 100) * (1 - f.oran4 / 100)
        * (1 - f.oran5 / 100) * (1 - f.oran6 / 100)) * f.liste_fiat * (1 + s.kdv_orani / 100) AS KDVNETMALIYET,
       ((1 - f.oran1 / 100) * (1 - f.oran2 / 100) * (1 - f.oran3 / 100) * (1 - f.oran4 / 100)
        * (1 - f.oran5 / 100) * (1 - f.oran6 / 100)) * f.liste_fiat * (1 + s.kdv_orani / 100) * c.carpan
         AS sizin_fiat,
       s.raf_kodu AS raf_kodu,
       s.satis_fiat2 AS SATIS_FIAT2,
       f.toplam AS toplam_satir
FROM fiyat f
CROSS JOIN cari c
CROSS JOIN tb_stoksabit s ON s.stok_id = f.stok_id
LEFT JOIN TB_DOVIZ dv ON dv.DOVIZ_ID = s.doviz_tipi
ORDER BY f.sira, CASE WHEN f.sira < 3 THEN s.stok_kodu END, s.stok_adi, s.stok_kodu
