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
-- Speed: the codes and the folded codes are seeks of their own indexes per number; an OEM
-- number is looked for only for the numbers nothing else found, in the narrow index of the
-- folded texts (as the search looks for a part of a code), at most twenty-two parts each.
CREATE OR ALTER PROCEDURE dbo.ap_HizliSiparis
  @CARIKOD nvarchar(50),
  @KODLAR nvarchar(max)
AS
BEGIN
  SET NOCOUNT ON;
  DECLARE @girdi TABLE (
    sira int NOT NULL PRIMARY KEY,
    kod nvarchar(4000) NOT NULL,
    normal nvarchar(4000) COLLATE Latin1_General_100_BIN2 NOT NULL
  );
  DECLARE @bulunan TABLE (sira int NOT NULL, eslesme int NOT NULL, stok_id int NOT NULL);

  -- A list that is not a JSON array of texts finds nothing rather than failing halfway.
  IF ISJSON(COALESCE(@KODLAR, N'[]')) = 1
    INSERT INTO @girdi (sira, kod, normal)
    SELECT CAST(j.[key] AS int), LTRIM(RTRIM(COALESCE(j.value, N''))), dbo.af_AramaNormal(j.value)
    FROM OPENJSON(COALESCE(@KODLAR, N'[]')) AS j;

  INSERT INTO @bulunan (sira, eslesme, stok_id)
  SELECT g.sira, 0, s.stok_id
  FROM @girdi AS g
  INNER JOIN dbo.tb_stoksabit AS s ON UPPER(s.stok_kodu) = UPPER(g.kod)
  UNION ALL
  SELECT g.sira, 1, s.stok_id
  FROM @girdi AS g
  INNER JOIN dbo.tb_stoksabit AS s ON s.arama_kodu = g.normal
  WHERE g.normal <> N''
  UNION ALL
  SELECT g.sira, 2, s.stok_id
  FROM @girdi AS g
  INNER JOIN dbo.tb_stoksabit AS s ON s.arama_uretici = g.normal
  WHERE g.normal <> N'';

  -- The OEM list must hold the number as one whole number. Texts shorter than three
  -- characters are no OEM number.
  INSERT INTO @bulunan (sira, eslesme, stok_id)
  SELECT g.sira, 3, m.stok_id
  FROM @girdi AS g
  CROSS APPLY (SELECT TOP (22) s.stok_id
               FROM dbo.tb_stoksabit AS s
               WHERE CHARINDEX(CONCAT(N' ', g.normal, N' '), CONCAT(N' ', s.arama_oem, N' ')) > 0
               ORDER BY s.stok_id) AS m
  WHERE LEN(g.normal) >= 3
    AND g.sira NOT IN (SELECT b.sira FROM @bulunan AS b);

  WITH
  -- A number's parts of the first way that found any, in the order of their codes.
  secilen AS (
    SELECT b.sira AS sira, b.eslesme AS eslesme, b.stok_id AS stok_id,
           ROW_NUMBER() OVER (PARTITION BY b.sira
                              ORDER BY b.eslesme, s.stok_kodu COLLATE Latin1_General_100_BIN2) AS n,
           MIN(b.eslesme) OVER (PARTITION BY b.sira) AS ilk
    FROM @bulunan AS b
    INNER JOIN dbo.tb_stoksabit AS s ON s.stok_id = b.stok_id
  ),
  -- The customer's discounts for the brands without a row of their own; no row for a
  -- customer the catalogue does not price (VW_SATIS has none for him either).
  cari AS (
    SELECT c.cari_kod AS kod, g.ORAN1 AS oran1, g.ORAN2 AS oran2, g.ORAN3 AS oran3, g.ORAN4 AS oran4,
           g.ORAN5 AS oran5, g.ORAN6 AS oran6
    FROM dbo.tb_carisabit AS c
    LEFT JOIN dbo.TB_CARIISKONTO AS g ON g.CARI_KOD = c.cari_kod AND g.MARKA = N''
    WHERE c.cari_kod = @CARIKOD
  ),
  -- The price and the six discounts as VW_SATIS gives them, for the parts found only.
  fiyat AS (
    SELECT e.sira AS sira, e.eslesme AS eslesme, e.n AS n, e.stok_id AS stok_id,
           CAST(CASE WHEN c.kod IS NULL THEN 0 WHEN k.KAMPANYA_TIPI = 1 THEN k.NET_FIAT ELSE s.satis_fiat1 END
                AS float) AS liste_fiat,
           CAST(CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0 ELSE COALESCE(i.ORAN1, c.oran1, 0) END AS float) AS oran1,
           CAST(CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0 ELSE COALESCE(i.ORAN2, c.oran2, 0) END AS float) AS oran2,
           CAST(CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0 ELSE COALESCE(i.ORAN3, c.oran3, 0) END AS float) AS oran3,
           CAST(CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0 ELSE COALESCE(i.ORAN4, c.oran4, 0) END AS float) AS oran4,
           CAST(CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0 ELSE COALESCE(i.ORAN5, c.oran5, 0) END AS float) AS oran5,
           CAST(CASE k.KAMPANYA_TIPI WHEN 1 THEN 0 WHEN 2 THEN k.ISKONTO ELSE COALESCE(i.ORAN6, c.oran6, 0) END
                AS float) AS oran6
    FROM secilen AS e
    INNER JOIN dbo.tb_stoksabit AS s ON s.stok_id = e.stok_id
    LEFT JOIN cari AS c ON 1 = 1
    LEFT JOIN dbo.TB_KAMPANYA AS k ON k.STOK_KODU = s.stok_kodu
    LEFT JOIN dbo.TB_CARIISKONTO AS i ON i.CARI_KOD = c.kod AND i.MARKA = s.marka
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
         dbo.af_IskontoKisiti(s.stok_kodu) AS KISIT,
         s.webde_goster AS webde_goster,
         f.liste_fiat AS LISTE_FIAT,
         ((1 - f.oran1 / 100) * (1 - f.oran2 / 100) * (1 - f.oran3 / 100) * (1 - f.oran4 / 100)
          * (1 - f.oran5 / 100) * (1 - f.oran6 / 100)) * f.liste_fiat AS NETMALIYET,
         ((1 - f.oran1 / 100) * (1 - f.oran2 / 100) * (1 - f.oran3 / 100) * (1 - f.oran4 / 100)
          * (1 - f.oran5 / 100) * (1 - f.oran6 / 100)) * f.liste_fiat * (1 + s.kdv_orani / 100) AS KDVNETMALIYET,
         f.oran1 AS ORAN1, f.oran2 AS ORAN2, f.oran3 AS ORAN3, f.oran4 AS ORAN4, f.oran5 AS ORAN5,
         f.oran6 AS ORAN6, s.kdv_orani AS KDV_ORANI,
         COALESCE(b.miktar, 0) AS sepet_miktar,
         COALESCE(b.cep_isk, 0) AS sepet_cep_isk
  FROM fiyat AS f
  INNER JOIN dbo.tb_stoksabit AS s ON s.stok_id = f.stok_id
  -- The customer's line of the part, the first one should there be two.
  OUTER APPLY (SELECT TOP (1) x.miktar, x.cep_isk
               FROM dbo.tb_sepet AS x
               WHERE x.cari_kodu = @CARIKOD AND x.stok_kodu = s.stok_kodu
               ORDER BY x.inckeyno) AS b
  ORDER BY f.sira, f.n;
END;
