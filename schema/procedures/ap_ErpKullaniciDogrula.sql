-- PARAMS: KULLANICI, OZET
-- SONUC 0 when OZET is the ERP user's password digest, 1 otherwise (also for an unknown
-- user).
SELECT CASE WHEN EXISTS (SELECT 1 FROM TBLERPKULLANICI
                         WHERE UPPER(KULLANICI) = UPPER(:KULLANICI) AND SIFRE_OZET = :OZET) THEN 0 ELSE 1 END AS SONUC
