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
-- Speed on a large catalogue: af_KatalogBul finds the parts through the indexes (the
-- codes' own for the codes beginning with the text and the manufacturer's number, the
-- trigram and tag indexes for the rest), at most five hundred of them (more than anyone
-- reads; a broad search is narrowed by more criteria), orders the list and gives the
-- window; only the window's rows are priced here. It is one statement: it runs without a
-- transaction and never waits. The customer's own rows are read by their key: his
-- multiplier once, his discounts once per row of the window.
WITH
-- The customer's multiplier for his own sale price, and his discounts for the brands
-- without a row of their own.
cari AS MATERIALIZED (
  SELECT COALESCE(NULLIF(c.kl_carpan, 0), 1) AS carpan,
         g.ORAN1 AS oran1, g.ORAN2 AS oran2, g.ORAN3 AS oran3, g.ORAN4 AS oran4, g.ORAN5 AS oran5, g.ORAN6 AS oran6
  FROM (SELECT COALESCE(:CARIKOD, '') AS kod) k
  LEFT JOIN tb_carisabit c ON c.cari_kod = k.kod
  LEFT JOIN TB_CARIISKONTO g ON g.CARI_KOD = k.kod AND g.MARKA = ''
)
-- The result columns keep the letter case the embedded procedure gives them (quoted names).
SELECT s.stok_kodu AS stok_kodu,
       s.stok_adi AS stok_adi,
       s.uretici_kodu AS uretici_kodu,
       s.marka AS "Marka",
       COALESCE(z.arac_marka, '') AS arac_marka,
       COALESCE(z.resim, 0) AS "IMG",
       CASE WHEN z.muadil_id IS NOT NULL THEN 1 ELSE 0 END AS muadil,
       COALESCE(CAST(z.muadil_id AS text), '') AS muadil_kod,
       COALESCE(z.tamamlayici, 0) AS tamamlayici,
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
       COALESCE(z.kampanya, 0) AS "KAMPANYA",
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
       b.liste_boyu AS toplam_satir
FROM af_KatalogBul(:METIN, :MARKA, :ANAGRUP, :ALTGRUP1, :ALTGRUP2, :ARACMARKA, :ARACMODEL, :MUADIL, :TAMAMLAYICI,
                   :STOKDURUM, :KMP, :YENI, :ISPLASIYER, :ILK, :ADET) b
CROSS JOIN cari c
JOIN tb_stoksabit s ON s.stok_id = b.stok
LEFT JOIN tb_stokozet z ON z.stok_id = b.stok
LEFT JOIN TB_CARIISKONTO i ON i.CARI_KOD = COALESCE(:CARIKOD, '') AND i.MARKA = s.marka
LEFT JOIN TB_DOVIZ dv ON dv.DOVIZ_ID = s.doviz_tipi
-- The customer's price and discounts, as VW_SATIS gives them.
CROSS JOIN LATERAL (
  SELECT CASE WHEN z.kampanya = 1 THEN z.kampanya_fiat ELSE s.satis_fiat1 END AS liste_fiat,
         CASE WHEN z.kampanya = 1 THEN 0 ELSE COALESCE(i.ORAN1, c.oran1, 0) END::double precision AS oran1,
         CASE WHEN z.kampanya = 1 THEN 0 ELSE COALESCE(i.ORAN2, c.oran2, 0) END::double precision AS oran2,
         CASE WHEN z.kampanya = 1 THEN 0 ELSE COALESCE(i.ORAN3, c.oran3, 0) END::double precision AS oran3,
         CASE WHEN z.kampanya = 1 THEN 0 ELSE COALESCE(i.ORAN4, c.oran4, 0) END::double precision AS oran4,
         CASE WHEN z.kampanya = 1 THEN 0 ELSE COALESCE(i.ORAN5, c.oran5, 0) END::double precision AS oran5,
         CASE z.kampanya WHEN 1 THEN 0 WHEN 2 THEN z.kampanya_iskonto ELSE COALESCE(i.ORAN6, c.oran6, 0)
         END::double precision AS oran6) f
ORDER BY b.sira_no
