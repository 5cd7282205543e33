-- PARAMS: METIN text, MARKA text, CARIKOD text, ANAGRUP text, ALTGRUP1 text, ALTGRUP2 text, ARACMARKA text, ARACMODEL text, MUADIL text, TAMAMLAYICI text, STOKDURUM text, KMP integer, YENI integer, ISPLASIYER integer, ILK integer, ADET integer
-- The catalogue search: every given criterion must hold, and the customer's prices come
-- with each row. The text, corrected by the search-word dictionary, is found in any part
-- of a part's codes (its own, the manufacturer's, the OEM numbers) or name, with letters
-- folded and blanks, dots and dashes ignored; a text shorter than three characters is the
-- beginning of a stock code. Exact code matches come first, then codes beginning with
-- the text, then the rest by name. ANAGRUP is a main group's code followed by "%",
-- STOKDURUM "S1".."S6" a stock state of the first stock point (a blank: none), MUADIL an
-- equivalent group's id, TAMAMLAYICI a list of quoted stock codes, read as data.
-- Salesmen (ISPLASIYER) also see the parts withdrawn from dealer sale. Codes, brands,
-- groups and vehicles are compared without regard to the case of their ASCII letters. A
-- text without a letter or digit ("%", "_", "-") is looked for as it is typed, in the
-- codes and names.
--
-- ILK and ADET ask for a window of the ordered list (the rows after the first ILK, ADET of
-- them; without ADET all of them), so that a screen prices only the rows it shows;
-- toplam_satir on every row is the length of the whole list. The windows of one search
-- put together are the whole list, in its order.
--
-- Speed on a large catalogue: the trigram index finds the parts holding the text's
-- longest word and carrying the criteria's tags (af_AramaSorgusu), the codes' own index
-- the exact and beginning matches; every criterion is then checked on the part itself,
-- and at most five hundred parts come back (more than anyone reads; a broad search is
-- narrowed by more criteria): the codes beginning with the text first, then those whose
-- manufacturer's number is the text, then the others (by their place in the table),
-- each way of finding them stopping at five hundred. It is one statement: it runs without
-- a transaction and never waits. The criteria are worked out once (p) and read everywhere
-- from there.
WITH
p AS MATERIALIZED (
  SELECT q.metin AS metin,
         q.metin || chr(1114111) AS metin_sonu,
         q.kelimeler AS kelimeler,
         q.etiketler AS etiketler,
         q.durum AS durum,
         -- The index reads the longest word; the others are checked on the rows it gives.
         (SELECT '%' || w.kelime || '%' FROM unnest(q.ara) AS w(kelime) ORDER BY length(w.kelime) DESC LIMIT 1)
           AS desen,
         ARRAY(SELECT '%' || w.kelime || '%' FROM unnest(q.ara) AS w(kelime)) AS desenler,
         a.marka, a.anagrup, a.altgrup1, a.altgrup2, a.aracmarka, a.aracmodel, a.kmp, a.yeni, a.plasiyer,
         a.muadil, COALESCE(substring(a.muadil FROM '^[+-]?[0-9]+')::bigint, 0) AS muadil_id, a.kodlar,
         -- What finds the parts: 1 the complementary list, 2 the equivalent group, 3 the
         -- text, 4 the index's tags, or the whole catalogue when there are none.
         CASE WHEN a.kodlar IS NOT NULL THEN 1
              WHEN a.muadil <> '' THEN 2
              WHEN q.metin <> '' THEN 3
              WHEN a.ham <> '' THEN 5
              ELSE 4 END AS surucu,
         -- The text as typed when folding leaves nothing of it: read as plain characters.
         CASE WHEN q.metin = '' THEN a.ham ELSE '' END AS ham,
         COALESCE(a.ilk, 0) AS ilk, COALESCE(a.adet, 0) AS adet,
         -- Whether the parts found must be checked against the text: when the text does not
         -- find them, or when it has words too short for the index.
         q.metin <> '' AND (a.kodlar IS NOT NULL OR a.muadil <> '' OR q.kisa) AS metin_kontrol
  FROM (SELECT COALESCE(:MARKA, '') AS marka, COALESCE(:ANAGRUP, '') AS anagrup,
               COALESCE(:ALTGRUP1, '') AS altgrup1, COALESCE(:ALTGRUP2, '') AS altgrup2,
               COALESCE(:ARACMARKA, '') AS aracmarka, COALESCE(:ARACMODEL, '') AS aracmodel,
               COALESCE(:KMP, 0) <> 0 AS kmp, COALESCE(:YENI, 0) <> 0 AS yeni,
               COALESCE(:ISPLASIYER, 0) <> 0 AS plasiyer, btrim(COALESCE(:MUADIL, '')) AS muadil,
               CASE WHEN btrim(COALESCE(:TAMAMLAYICI, '')) <> ''
                    THEN ARRAY(SELECT json_array_elements_text(af_KodListesi(:TAMAMLAYICI)::json)) END AS kodlar,
               btrim(COALESCE(:METIN, '')) AS ham, :ILK AS ilk, :ADET AS adet) a
  CROSS JOIN LATERAL af_AramaSorgusu(:METIN, :MARKA, :ANAGRUP, :ALTGRUP1, :ARACMARKA, :ARACMODEL, :STOKDURUM,
                                     COALESCE(:KMP, 0), COALESCE(:YENI, 0)) AS q
),
-- The customer's multiplier for his own sale price, and his discounts for the brands
-- without a row of their own.
cari AS MATERIALIZED (
  SELECT COALESCE(NULLIF(c.kl_carpan, 0), 1) AS carpan,
         g.ORAN1 AS oran1, g.ORAN2 AS oran2, g.ORAN3 AS oran3, g.ORAN4 AS oran4, g.ORAN5 AS oran5, g.ORAN6 AS oran6
  FROM (SELECT COALESCE(:CARIKOD, '') AS kod) k
  LEFT JOIN tb_carisabit c ON c.cari_kod = k.kod
  LEFT JOIN TB_CARIISKONTO g ON g.CARI_KOD = k.kod AND g.MARKA = ''
),
-- The parts that meet every criterion, with what the ways of finding them compare.
uygun AS NOT MATERIALIZED (
  SELECT s.stok_id AS stok_id, s.arama_kodu AS arama_kodu, s.arama_uretici AS arama_uretici,
         s.stok_kodu AS stok_kodu, p.metin AS metin, p.metin_sonu AS metin_sonu, p.surucu AS surucu,
         p.desen AS desen, p.desenler AS desenler, p.etiketler AS etiketler, p.kodlar AS kodlar,
         p.muadil_id AS muadil_id,
         s.arama_kodu >= p.metin AND s.arama_kodu < p.metin_sonu AS basi
  FROM p CROSS JOIN tb_stoksabit s
  WHERE (p.marka = '' OR lower(s.marka COLLATE "C") = lower(p.marka COLLATE "C"))
    AND (p.anagrup = '' OR lower(s.grup_kodu COLLATE "C") LIKE lower(p.anagrup COLLATE "C") ESCAPE '')
    AND (p.altgrup1 = '' OR lower(s.kod_1 COLLATE "C") = lower(p.altgrup1 COLLATE "C"))
    AND (p.altgrup2 = '' OR lower(s.kod_2 COLLATE "C") = lower(p.altgrup2 COLLATE "C"))
    AND (p.durum = '' OR s.stok_durum = p.durum)
    AND (NOT p.yeni OR s.yeni_urun = 'E')
    AND (p.plasiyer OR s.webde_goster = 'E')
    AND (NOT p.kmp OR EXISTS (SELECT 1 FROM TB_KAMPANYA c WHERE c.STOK_KODU = s.stok_kodu))
    AND (p.aracmarka = '' AND p.aracmodel = ''
         OR EXISTS (SELECT 1 FROM TB_STOKARAC sa JOIN TB_ARAC a ON a.ARAC_ID = sa.ARAC_ID
                    WHERE sa.STOK_KODU = s.stok_kodu
                      AND (p.aracmarka = '' OR lower(a.MARKA COLLATE "C") = lower(p.aracmarka COLLATE "C"))
                      AND (p.aracmodel = '' OR lower(a.MODEL COLLATE "C") = lower(p.aracmodel COLLATE "C"))))
    AND (p.muadil = ''
         OR EXISTS (SELECT 1 FROM tb_muadil_urundetay d
                    WHERE d.stok_kodu = s.stok_kodu AND d.muadil_id = p.muadil_id))
    AND (p.kodlar IS NULL OR upper(s.stok_kodu) = ANY (ARRAY(SELECT upper(k) FROM unnest(p.kodlar) AS k)))
    AND (p.ham = ''
         OR strpos(concat_ws(' ', s.stok_kodu, s.stok_adi, s.uretici_kodu, s.oem_kodu), p.ham) > 0)
    AND (NOT p.metin_kontrol
         OR af_AramaUyar(p.kelimeler, s.arama_kodu || ' ' || s.arama_uretici || ' ' || s.arama_oem, s.arama_adi))
),
-- A part the text finds more than once comes from the first way that finds it (dal).
-- Each way is switched on or off as a whole by a condition on p alone, which is worked
-- out once, before the way reads any part.
bulunan AS (
  SELECT b.stok_id AS stok_id,
         CASE WHEN b.surucu <> 3 THEN 3
              WHEN b.arama_kodu = b.metin THEN 0
              WHEN b.arama_uretici = b.metin THEN 1
              WHEN b.basi THEN 2
              ELSE 3 END AS sira
  FROM (
    (SELECT u.*, 0 AS dal FROM uygun u
     WHERE (SELECT p.surucu FROM p) = 3 AND u.arama_kodu >= u.metin AND u.arama_kodu < u.metin_sonu
     ORDER BY u.arama_kodu, u.stok_id LIMIT 500)
    UNION ALL
    (SELECT u.*, 1 FROM uygun u
     WHERE (SELECT p.surucu FROM p) = 3 AND u.arama_uretici = u.metin AND NOT u.basi
     ORDER BY u.stok_id LIMIT 500)
    UNION ALL
    -- The text's ways take the parts in the order the trigram index gives them (their place
    -- in the table), so that they stop at five hundred without reading every part holding
    -- the word; a text found in no part costs one look into the index.
    (SELECT u.*, 2 FROM uygun u JOIN tb_stokarama f ON f.stok_id = u.stok_id
     WHERE (SELECT p.surucu IN (3, 4) AND p.desen IS NOT NULL AND cardinality(p.etiketler) = 0 FROM p)
       AND (f.kod || ' ' || f.ad) LIKE u.desen AND (f.kod || ' ' || f.ad) LIKE ALL (u.desenler)
       AND (u.surucu = 4 OR NOT u.basi AND u.arama_uretici <> u.metin)
     OFFSET 0 LIMIT 500)
    UNION ALL
    (SELECT u.*, 2 FROM uygun u JOIN tb_stokarama f ON f.stok_id = u.stok_id
     WHERE (SELECT p.surucu IN (3, 4) AND p.desen IS NOT NULL AND cardinality(p.etiketler) > 0 FROM p)
       AND (f.kod || ' ' || f.ad) LIKE u.desen AND (f.kod || ' ' || f.ad) LIKE ALL (u.desenler)
       AND f.etiket @> u.etiketler
       AND (u.surucu = 4 OR NOT u.basi AND u.arama_uretici <> u.metin)
     OFFSET 0 LIMIT 500)
    UNION ALL
    (SELECT u.*, 2 FROM uygun u JOIN tb_stokarama f ON f.stok_id = u.stok_id
     WHERE (SELECT p.surucu = 4 AND p.desen IS NULL AND cardinality(p.etiketler) > 0 FROM p)
       AND f.etiket @> u.etiketler
     ORDER BY u.stok_id LIMIT 500)
    UNION ALL
    (SELECT u.*, 2 FROM uygun u
     WHERE (SELECT p.surucu = 4 AND p.desen IS NULL AND cardinality(p.etiketler) = 0 FROM p)
     ORDER BY u.stok_id LIMIT 500)
    UNION ALL
    (SELECT u.*, 2 FROM uygun u
     WHERE (SELECT p.surucu IN (1, 2, 5) FROM p)
     ORDER BY u.stok_id LIMIT 500)
  ) b
  ORDER BY b.dal, CASE WHEN b.dal = 0 THEN b.arama_kodu END, b.stok_id
  LIMIT 500
),
-- The list's order: exact code matches, codes beginning with the text, the rest by name.
sirali AS MATERIALIZED (
  SELECT b.stok_id AS stok_id,
         row_number() OVER (ORDER BY b.sira, CASE WHEN b.sira < 3 THEN s.stok_kodu COLLATE "C" END,
                                     s.stok_adi COLLATE "C", lower(s.stok_kodu COLLATE "C")) AS n,
         count(*) OVER () AS toplam
  FROM bulunan b
  JOIN tb_stoksabit s ON s.stok_id = b.stok_id
),
-- The customer's price and discounts, as VW_SATIS gives them, with the part's summary,
-- for the rows of the window only.
fiyat AS MATERIALIZED (
  SELECT k.n AS n,
         k.toplam AS toplam,
         k.stok_id AS stok_id,
         z.arac_marka AS arac_marka,
         z.resim AS resim,
         z.muadil_id AS muadil_id,
         z.tamamlayici AS tamamlayici,
         COALESCE(z.kampanya, 0) AS kampanya,
         CASE WHEN z.kampanya = 1 THEN z.kampanya_fiat ELSE s.satis_fiat1 END AS liste_fiat,
         CASE WHEN z.kampanya = 1 THEN 0 ELSE COALESCE(i.ORAN1, c.oran1, 0) END::double precision AS oran1,
         CASE WHEN z.kampanya = 1 THEN 0 ELSE COALESCE(i.ORAN2, c.oran2, 0) END::double precision AS oran2,
         CASE WHEN z.kampanya = 1 THEN 0 ELSE COALESCE(i.ORAN3, c.oran3, 0) END::double precision AS oran3,
         CASE WHEN z.kampanya = 1 THEN 0 ELSE COALESCE(i.ORAN4, c.oran4, 0) END::double precision AS oran4,
         CASE WHEN z.kampanya = 1 THEN 0 ELSE COALESCE(i.ORAN5, c.oran5, 0) END::double precision AS oran5,
         CASE z.kampanya WHEN 1 THEN 0 WHEN 2 THEN z.kampanya_iskonto ELSE COALESCE(i.ORAN6, c.oran6, 0)
         END::double precision AS oran6
  FROM sirali k
  CROSS JOIN cari c
  CROSS JOIN p
  JOIN tb_stoksabit s ON s.stok_id = k.stok_id
  LEFT JOIN tb_stokozet z ON z.stok_id = k.stok_id
  LEFT JOIN TB_CARIISKONTO i ON i.CARI_KOD = COALESCE(:CARIKOD, '') AND i.MARKA = s.marka
  WHERE k.n > p.ilk AND (p.adet <= 0 OR k.n <= p.ilk + p.adet)
)
-- The result columns keep the letter case the embedded procedure gives them (quoted names).
SELECT s.stok_kodu AS stok_kodu,
       s.stok_adi AS stok_adi,
       s.uretici_kodu AS uretici_kodu,
       s.marka AS "Marka",
       COALESCE(f.arac_marka, '') AS arac_marka,
       COALESCE(f.resim, 0) AS "IMG",
       CASE WHEN f.muadil_id IS NOT NULL THEN 1 ELSE 0 END AS muadil,
       COALESCE(CAST(f.muadil_id AS text), '') AS muadil_kod,
       COALESCE(f.tamamlayici, 0) AS tamamlayici,
       s.kdv_orani AS "KDV_ORANI",
       s.olcu_br1 AS olcu_br1,
       s.br1_payda AS br1_payda,
       s.br2_payda AS "BR2_PAYDA",
       s.stok_durum AS stok_durum,
       s.stok_durum1 AS stok_durum1,
       s.stok_durum2 AS stok_durum2,
       s.stok_bakiye AS stok_bakiye,
       s.stok_bakiye1 AS stok_bakiye1,
       s.stok_bakiye2 AS stok_bakiye2,
       f.kampanya AS "KAMPANYA",
       s.dov_fiat AS "DOV_FIAT",
       COALESCE(dv.DOVIZ_ACIKLAMA, '') AS "DOVIZ_ACIKLAMA",
       f.liste_fiat AS liste_fiat,
       f.oran1 AS oran1,
       f.oran2 AS oran2,
       f.oran3 AS oran3,
       f.oran4 AS oran4,
       f.oran5 AS "ORAN5",
       f.oran6 AS "ORAN6",
       ((1 - f.oran1 / 100) * (1 - f.oran2 / 100) * (1 - f.oran3 / 100) * (1 - f.oran4 / 100)
        * (1 - f.oran5 / 100) * (1 - f.oran6 / 100)) * f.liste_fiat AS netmaliyet,
       ((1 - f.oran1 / 100) * (1 - f.oran2 / 100) * (1 - f.oran3 / 100) * (1 - f.oran4 / 100)
        * (1 - f.oran5 / 100) * (1 - f.oran6 / 100)) * f.liste_fiat * (1 + s.kdv_orani / 100) AS "KDVNETMALIYET",
       ((1 - f.oran1 / 100) * (1 - f.oran2 / 100) * (1 - f.oran3 / 100) * (1 - f.oran4 / 100)
        * (1 - f.oran5 / 100) * (1 - f.oran6 / 100)) * f.liste_fiat * (1 + s.kdv_orani / 100) * c.carpan
         AS sizin_fiat,
       s.raf_kodu AS raf_kodu,
       s.satis_fiat2 AS "SATIS_FIAT2",
       f.toplam AS toplam_satir
FROM fiyat f
CROSS JOIN cari c
JOIN tb_stoksabit s ON s.stok_id = f.stok_id
LEFT JOIN TB_DOVIZ dv ON dv.DOVIZ_ID = s.doviz_tipi
ORDER BY f.n
