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
-- toplam_satir on every row is the length of the whole list.
--
-- Speed on a large catalogue: the folded texts are kept with each part in a binary
-- collation; the exact and beginning matches seek the codes' own indexes, and a part of a
-- code or name is looked for in the narrow index of the folded texts alone. At most five
-- hundred parts come back (more than anyone reads; a broad search is narrowed by more
-- criteria): the codes beginning with the text first, then those whose manufacturer's
-- number is the text, then the others by their place in the table.
CREATE OR ALTER PROCEDURE dbo.ap_Liste
  @METIN nvarchar(4000),
  @MARKA nvarchar(4000),
  @CARIKOD nvarchar(4000),
  @ANAGRUP nvarchar(4000),
  @ALTGRUP1 nvarchar(4000),
  @ALTGRUP2 nvarchar(4000),
  @ARACMARKA nvarchar(4000),
  @ARACMODEL nvarchar(4000),
  @MUADIL nvarchar(4000),
  @TAMAMLAYICI nvarchar(4000),
  @STOKDURUM nvarchar(4000),
  @KMP int,
  @YENI int,
  @ISPLASIYER int,
  @ILK int,
  @ADET int
AS
BEGIN
  SET NOCOUNT ON;
  DECLARE @kelimeler TABLE (sira int NOT NULL PRIMARY KEY, kelime nvarchar(4000) COLLATE Latin1_General_100_BIN2 NOT NULL);
  DECLARE @kodlar TABLE (kod nvarchar(4000) NOT NULL);
  DECLARE @metin nvarchar(4000) = N'';
  DECLARE @ham nvarchar(4000) = LTRIM(RTRIM(COALESCE(@METIN, N'')));
  DECLARE @marka nvarchar(4000) = LOWER(COALESCE(@MARKA, N'') COLLATE Latin1_General_100_BIN2);
  DECLARE @anagrup nvarchar(4000) = LOWER(COALESCE(@ANAGRUP, N'') COLLATE Latin1_General_100_BIN2);
  DECLARE @altgrup1 nvarchar(4000) = LOWER(COALESCE(@ALTGRUP1, N'') COLLATE Latin1_General_100_BIN2);
  DECLARE @altgrup2 nvarchar(4000) = LOWER(COALESCE(@ALTGRUP2, N'') COLLATE Latin1_General_100_BIN2);
  DECLARE @aracmarka nvarchar(4000) = LOWER(COALESCE(@ARACMARKA, N'') COLLATE Latin1_General_100_BIN2);
  DECLARE @aracmodel nvarchar(4000) = LOWER(COALESCE(@ARACMODEL, N'') COLLATE Latin1_General_100_BIN2);
  DECLARE @muadil nvarchar(4000) = LTRIM(RTRIM(COALESCE(@MUADIL, N'')));
  DECLARE @muadil_id bigint = 0;
  DECLARE @liste bit = CASE WHEN LTRIM(RTRIM(COALESCE(@TAMAMLAYICI, N''))) <> N'' THEN 1 ELSE 0 END;
  DECLARE @durum nvarchar(4000) = LTRIM(RTRIM(COALESCE(@STOKDURUM, N'')));
  DECLARE @uzun bit;
  DECLARE @surucu int;
  DECLARE @ilk int = COALESCE(@ILK, 0);
  DECLARE @adet int = COALESCE(@ADET, 0);

  INSERT INTO @kelimeler (sira, kelime) SELECT sira, kelime FROM dbo.af_AramaKelimeleri(@METIN);
  SELECT @metin = COALESCE(STRING_AGG(kelime, N'') WITHIN GROUP (ORDER BY sira), N'') FROM @kelimeler;
  SET @uzun = CASE WHEN EXISTS (SELECT 1 FROM @kelimeler WHERE LEN(kelime) >= 3) THEN 1 ELSE 0 END;
  IF @liste = 1
    INSERT INTO @kodlar (kod) SELECT UPPER(kod) FROM dbo.af_KodListesi(@TAMAMLAYICI);
  -- The leading number of the equivalent group's text, as the other engines read it.
  IF @muadil LIKE N'[0-9]%' OR @muadil LIKE N'[+-][0-9]%'
    SET @muadil_id = TRY_CAST(LEFT(@muadil, PATINDEX(N'%[^0-9+-]%', @muadil + N'x') - 1) AS bigint);
  SET @durum = CASE @durum WHEN N'S1' THEN N'1VAR' WHEN N'S2' THEN N'2KRT' WHEN N'S3' THEN N'3YOL' WHEN N'S4' THEN N'4SU'
                           WHEN N'S5' THEN N'5YOK' WHEN N'S6' THEN N'3ARA' ELSE @durum END;
  -- What finds the parts: 1 the complementary list, 2 the equivalent group, 3 the text,
  -- 5 a text without letters or digits, 4 the criteria alone.
  SET @surucu = CASE WHEN @liste = 1 THEN 1 WHEN @muadil <> N'' THEN 2 WHEN @metin <> N'' THEN 3
                     WHEN @ham <> N'' THEN 5 ELSE 4 END;

  -- The parts that meet every criterion but the text.
  SELECT TOP (500) s.stok_id, s.stok_kodu, s.stok_adi, s.arama_kodu, s.arama_uretici,
         CASE WHEN @surucu <> 3 THEN 3
              WHEN s.arama_kodu = @metin THEN 0
              WHEN s.arama_uretici = @metin THEN 1
              WHEN LEFT(s.arama_kodu, LEN(@metin)) = @metin THEN 2
              ELSE 3 END AS sira
  INTO #bulunan
  FROM dbo.tb_stoksabit AS s
  WHERE (@marka = N'' OR LOWER(s.marka COLLATE Latin1_General_100_BIN2) = @marka)
    AND (@anagrup = N'' OR LOWER(s.grup_kodu COLLATE Latin1_General_100_BIN2) LIKE @anagrup)
    AND (@altgrup1 = N'' OR LOWER(s.kod_1 COLLATE Latin1_General_100_BIN2) = @altgrup1)
    AND (@altgrup2 = N'' OR LOWER(s.kod_2 COLLATE Latin1_General_100_BIN2) = @altgrup2)
    AND (@durum = N'' OR s.stok_durum = @durum)
    AND (COALESCE(@YENI, 0) = 0 OR s.yeni_urun = N'E')
    AND (COALESCE(@ISPLASIYER, 0) <> 0 OR s.webde_goster = N'E')
    AND (COALESCE(@KMP, 0) = 0 OR EXISTS (SELECT 1 FROM dbo.TB_KAMPANYA AS k WHERE k.STOK_KODU = s.stok_kodu))
    AND ((@aracmarka = N'' AND @aracmodel = N'')
         OR EXISTS (SELECT 1 FROM dbo.TB_STOKARAC AS sa INNER JOIN dbo.TB_ARAC AS a ON a.ARAC_ID = sa.ARAC_ID
                    WHERE sa.STOK_KODU = s.stok_kodu
                      AND (@aracmarka = N'' OR LOWER(a.MARKA COLLATE Latin1_General_100_BIN2) = @aracmarka)
                      AND (@aracmodel = N'' OR LOWER(a.MODEL COLLATE Latin1_General_100_BIN2) = @aracmodel)))
    AND (@muadil = N''
         OR EXISTS (SELECT 1 FROM dbo.tb_muadil_urundetay AS d WHERE d.stok_kodu = s.stok_kodu AND d.muadil_id = @muadil_id))
    AND (@liste = 0 OR UPPER(s.stok_kodu) IN (SELECT kod FROM @kodlar))
    AND (@surucu <> 5
         OR CHARINDEX(@ham COLLATE Latin1_General_100_BIN2,
                      CONCAT_WS(N' ', s.stok_kodu, s.stok_adi, s.uretici_kodu, s.oem_kodu)) > 0)
    -- The text: every word in the codes or the name; words all shorter than three
    -- characters are taken run together, and a run shorter than three characters is the
    -- beginning of a stock code or a whole manufacturer's number.
    AND (@metin = N''
         OR (@uzun = 1
             AND NOT EXISTS (SELECT 1 FROM @kelimeler AS k
                             WHERE CHARINDEX(k.kelime, CONCAT(s.arama_kodu, N' ', s.arama_uretici, N' ', s.arama_oem)) = 0
                               AND CHARINDEX(k.kelime, s.arama_adi) = 0))
         OR (@uzun = 0 AND LEN(@metin) >= 3
             AND (CHARINDEX(@metin, CONCAT(s.arama_kodu, N' ', s.arama_uretici, N' ', s.arama_oem)) > 0
                  OR CHARINDEX(@metin, s.arama_adi) > 0))
         OR (@uzun = 0 AND LEN(@metin) < 3 AND @surucu = 3
             AND (LEFT(s.arama_kodu, LEN(@metin)) = @metin OR s.arama_uretici = @metin)))
  ORDER BY CASE WHEN @surucu <> 3 THEN 2
                WHEN LEFT(s.arama_kodu, LEN(@metin)) = @metin THEN 0
                WHEN s.arama_uretici = @metin THEN 1
                ELSE 2 END,
           CASE WHEN @surucu = 3 AND LEFT(s.arama_kodu, LEN(@metin)) = @metin THEN s.arama_kodu END,
           s.stok_id;

  -- The list's order: exact code matches, codes beginning with the text, the rest by name.
  SELECT b.stok_id,
         ROW_NUMBER() OVER (ORDER BY b.sira,
                                     CASE WHEN b.sira < 3 THEN b.stok_kodu COLLATE Latin1_General_100_BIN2 END,
                                     b.stok_adi COLLATE Latin1_General_100_BIN2,
                                     LOWER(b.stok_kodu COLLATE Latin1_General_100_BIN2)) AS n,
         COUNT(*) OVER () AS toplam
  INTO #sirali
  FROM #bulunan AS b;

  -- The customer's price and discounts, as VW_SATIS gives them, with the part's summary,
  -- for the rows of the window only.
  SELECT s.stok_kodu AS stok_kodu,
         s.stok_adi AS stok_adi,
         s.uretici_kodu AS uretici_kodu,
         s.marka AS Marka,
         COALESCE(z.arac_marka, N'') AS arac_marka,
         COALESCE(z.resim, 0) AS IMG,
         CASE WHEN z.muadil_id IS NOT NULL THEN 1 ELSE 0 END AS muadil,
         COALESCE(CAST(z.muadil_id AS nvarchar(20)), N'') AS muadil_kod,
         COALESCE(z.tamamlayici, 0) AS tamamlayici,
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
         COALESCE(dv.DOVIZ_ACIKLAMA, N'') AS DOVIZ_ACIKLAMA,
         f.liste_fiat AS liste_fiat,
         f.oran1 AS oran1,
         f.oran2 AS oran2,
         f.oran3 AS oran3,
         f.oran4 AS oran4,
         f.oran5 AS ORAN5,
         f.oran6 AS ORAN6,
         f.carpan * f.liste_fiat AS netmaliyet,
         f.carpan * f.liste_fiat * (1 + s.kdv_orani / 100) AS KDVNETMALIYET,
         f.carpan * f.liste_fiat * (1 + s.kdv_orani / 100) * COALESCE(NULLIF(c.kl_carpan, 0), 1) AS sizin_fiat,
         s.raf_kodu AS raf_kodu,
         s.satis_fiat2 AS SATIS_FIAT2,
         k.toplam AS toplam_satir
  FROM #sirali AS k
  INNER JOIN dbo.tb_stoksabit AS s ON s.stok_id = k.stok_id
  LEFT JOIN dbo.vw_stokozet AS z ON z.stok_id = k.stok_id
  LEFT JOIN dbo.tb_carisabit AS c ON c.cari_kod = COALESCE(@CARIKOD, N'')
  LEFT JOIN dbo.TB_CARIISKONTO AS g ON g.CARI_KOD = COALESCE(@CARIKOD, N'') AND g.MARKA = N''
  LEFT JOIN dbo.TB_CARIISKONTO AS i ON i.CARI_KOD = COALESCE(@CARIKOD, N'') AND i.MARKA = s.marka
  LEFT JOIN dbo.TB_DOVIZ AS dv ON dv.DOVIZ_ID = s.doviz_tipi
  CROSS APPLY (SELECT r.kampanya, r.liste_fiat, r.oran1, r.oran2, r.oran3, r.oran4, r.oran5, r.oran6,
                      (1 - r.oran1 / 100) * (1 - r.oran2 / 100) * (1 - r.oran3 / 100) * (1 - r.oran4 / 100)
                        * (1 - r.oran5 / 100) * (1 - r.oran6 / 100) AS carpan
               FROM (SELECT COALESCE(z.kampanya, 0) AS kampanya,
                            CASE WHEN z.kampanya = 1 THEN z.kampanya_fiat ELSE s.satis_fiat1 END AS liste_fiat,
                            CAST(CASE WHEN z.kampanya = 1 THEN 0 ELSE COALESCE(i.ORAN1, g.ORAN1, 0) END AS float) AS oran1,
                            CAST(CASE WHEN z.kampanya = 1 THEN 0 ELSE COALESCE(i.ORAN2, g.ORAN2, 0) END AS float) AS oran2,
                            CAST(CASE WHEN z.kampanya = 1 THEN 0 ELSE COALESCE(i.ORAN3, g.ORAN3, 0) END AS float) AS oran3,
                            CAST(CASE WHEN z.kampanya = 1 THEN 0 ELSE COALESCE(i.ORAN4, g.ORAN4, 0) END AS float) AS oran4,
                            CAST(CASE WHEN z.kampanya = 1 THEN 0 ELSE COALESCE(i.ORAN5, g.ORAN5, 0) END AS float) AS oran5,
                            CAST(CASE z.kampanya WHEN 1 THEN 0 WHEN 2 THEN z.kampanya_iskonto
                                                 ELSE COALESCE(i.ORAN6, g.ORAN6, 0) END AS float) AS oran6) AS r) AS f
  WHERE k.n > @ilk AND (@adet <= 0 OR k.n <= @ilk + @adet)
  ORDER BY k.n;
END;
