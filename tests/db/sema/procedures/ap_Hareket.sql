-- PARAMS: KOD, MIKTAR, ACIKLAMA
-- Stock goes out first; a quantity the movement table refuses fails only afterwards,
-- so a failure shows whether the first change was undone.
UPDATE tb_urun SET adet = adet - :MIKTAR WHERE kod = :KOD;
INSERT INTO tb_hareket(kod, miktar, aciklama) VALUES (:KOD, :MIKTAR, :ACIKLAMA);
SELECT kod, adet FROM tb_urun WHERE kod = :KOD;
-- OUTPUT
SELECT COUNT(*) AS HAREKET, SUM(miktar) AS TOPLAM, MAX(aciklama) AS ACIKLAMA
FROM tb_hareket WHERE kod = :KOD;
