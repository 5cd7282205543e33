-- PARAMS: GIRISKODU, PASS, TERMINALNO, ISPLASIYER, ISKONTROL
-- SONUC: 0 success, 2 a definitions problem (terminal number outside 1..5, account
-- switched off), 7 wrong password. An unknown user code, and a missing password even where
-- no digest is stored, answer 7 exactly like a wrong password, and nothing of the account
-- is returned unless the password is right, so the login never tells which codes exist.
-- Passwords are compared as stored digests. The ERP user and password reach an office
-- user only. OTURUM, the server's session token, stays empty: the embedded database is
-- one workstation's own.
SELECT
  CASE
    WHEN :TERMINALNO NOT BETWEEN 1 AND 5 THEN 2
    WHEN c.cari_kod IS NULL OR :PASS IS NULL
      OR (CASE :TERMINALNO WHEN 1 THEN c.sifre1 WHEN 2 THEN c.sifre2 WHEN 3 THEN c.sifre3
                           WHEN 4 THEN c.sifre4 ELSE c.sifre5 END) IS NOT :PASS THEN 7
    WHEN c.b2b_aktif <> 'E' THEN 2
    ELSE 0
  END AS SONUC,
  CASE WHEN c.cari_kod IS NOT NULL AND :PASS IS NOT NULL
        AND (CASE :TERMINALNO WHEN 1 THEN c.sifre1 WHEN 2 THEN c.sifre2 WHEN 3 THEN c.sifre3
                              WHEN 4 THEN c.sifre4 WHEN 5 THEN c.sifre5 END) IS :PASS
       THEN c.cari_durumu END AS CARIDURUM,
  NULL AS NETSISADI, NULL AS NETSISFIFRE, NULL AS KULLANICITIPI, NULL AS PLSKISIT, NULL AS PLSKODU, NULL AS OTURUM
FROM (SELECT 1) AS tek
LEFT JOIN tb_carisabit c ON c.cari_kod = :GIRISKODU
WHERE NOT :ISPLASIYER
UNION ALL
SELECT
  CASE
    WHEN p.plasiyer_giris_kodu IS NULL OR :PASS IS NULL OR p.sifre IS NOT :PASS THEN 7
    WHEN p.aktif <> 'E' THEN 2
    ELSE 0
  END AS SONUC,
  NULL AS CARIDURUM,
  CASE WHEN :PASS IS NOT NULL AND p.sifre IS :PASS AND p.KULLANICITIPI = 2 THEN p.NETSISADI END AS NETSISADI,
  CASE WHEN :PASS IS NOT NULL AND p.sifre IS :PASS AND p.KULLANICITIPI = 2 THEN p.NETSISFIFRE END AS NETSISFIFRE,
  CASE WHEN :PASS IS NOT NULL AND p.sifre IS :PASS THEN p.KULLANICITIPI END AS KULLANICITIPI,
  CASE WHEN :PASS IS NOT NULL AND p.sifre IS :PASS THEN p.PLSKISIT END AS PLSKISIT,
  CASE WHEN :PASS IS NOT NULL AND p.sifre IS :PASS THEN p.PLSKODU END AS PLSKODU,
  NULL AS OTURUM
FROM (SELECT 1) AS tek
LEFT JOIN tb_plasiyer p ON p.plasiyer_giris_kodu = :GIRISKODU
WHERE :ISPLASIYER
