-- PARAMS: KOD, PLASIYERMI, TERMINALNO, ESKI, YENI
-- The logged-in user changes his own password: ESKI and YENI are the digests of the old
-- and the new password, KOD the salesman's login code (PLASIYERMI) or the customer code.
-- A salesman's digest is kept in the salesman table, a customer's in the customer record,
-- in the column of his terminal, chosen here from the checked number and never from text.
-- SONUC: 0 changed, 1 the old password is wrong (also for an unknown salesman), 2 no
-- customer record, 3 a terminal without a password column. The new digest is written only
-- under the same conditions that give 0.
SELECT CASE
         WHEN :PLASIYERMI THEN
           CASE WHEN EXISTS (SELECT 1 FROM tb_plasiyer WHERE plasiyer_giris_kodu = :KOD AND sifre = :ESKI) THEN 0
                ELSE 1 END
         WHEN :TERMINALNO IS NULL OR :TERMINALNO NOT BETWEEN 1 AND 5 THEN 3
         WHEN NOT EXISTS (SELECT 1 FROM tb_carisabit WHERE cari_kod = :KOD) THEN 2
         WHEN EXISTS (SELECT 1 FROM tb_carisabit
                      WHERE cari_kod = :KOD
                        AND CASE :TERMINALNO WHEN 1 THEN sifre1 WHEN 2 THEN sifre2 WHEN 3 THEN sifre3
                                             WHEN 4 THEN sifre4 WHEN 5 THEN sifre5 END = :ESKI) THEN 0
         ELSE 1
       END AS SONUC;

UPDATE tb_plasiyer SET sifre = :YENI
WHERE :PLASIYERMI AND plasiyer_giris_kodu = :KOD AND sifre = :ESKI;

UPDATE tb_carisabit
SET sifre1 = CASE :TERMINALNO WHEN 1 THEN :YENI ELSE sifre1 END,
    sifre2 = CASE :TERMINALNO WHEN 2 THEN :YENI ELSE sifre2 END,
    sifre3 = CASE :TERMINALNO WHEN 3 THEN :YENI ELSE sifre3 END,
    sifre4 = CASE :TERMINALNO WHEN 4 THEN :YENI ELSE sifre4 END,
    sifre5 = CASE :TERMINALNO WHEN 5 THEN :YENI ELSE sifre5 END
WHERE NOT :PLASIYERMI
  AND cari_kod = :KOD
  AND CASE :TERMINALNO WHEN 1 THEN sifre1 WHEN 2 THEN sifre2 WHEN 3 THEN sifre3
                       WHEN 4 THEN sifre4 WHEN 5 THEN sifre5 END = :ESKI;
